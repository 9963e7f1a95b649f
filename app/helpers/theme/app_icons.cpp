/*
 * Turns an icon name and a set name into what is needed to draw the icon: a font family and a code
 * point in that font. The outline and line sets come from tables compiled in here, while the two
 * Material sets share one list that is read from the asset bundle on first use. family() and
 * glyph() choose the set by the same rules, so a caller should pass both the same set name;
 * otherwise the code point is looked up for one font and drawn in another. Unknown names give 0
 * and a logged warning rather than a failure.
 */
#include "app_icons.h"

#include "app_fonts.h"
#include "helpers/assets/asset_bundle.h"

#include <QFile>
#include <QHash>

#include <QJSEngine>

AppIcons::AppIcons(QObject* parent) : QObject(parent) {}

// The single shared object, built by the lambda on the first call and kept in a function-local
// static, whose initialisation C++ runs once even when threads race for it. It has no QObject
// parent, and nothing here deletes it, so the pointer stays usable until the process ends. As a
// QObject it belongs to the thread that makes the first call.
AppIcons* AppIcons::instance() {
  static AppIcons* icons = [] {
    auto* created = new AppIcons;
    // Without explicit C++ ownership a QML engine may take charge of an object handed to it and
    // delete it along with itself or through garbage collection. The static pointer would then
    // dangle for C++ callers and for a second engine. This is set before the pointer leaves the
    // lambda, so no engine sees the object earlier.
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return icons;
}

// Has the signature of the factory function Qt looks for on a QML singleton. Both engine arguments
// are ignored: each engine receives the same object that C++ gets from instance(), not one of its
// own.
AppIcons* AppIcons::create(QQmlEngine*, QJSEngine*) { return instance(); }

// The outline set as a map from icon name to code point, used by glyph() as its lookup table. To
// add an icon, its constant in OutlineIcons and its entry here must both exist: a constant without
// an entry compiles, but glyph() will not find it by name. The key is a separate string literal,
// so the compiler does not check that it matches the constant beside it.
QVariantMap AppIcons::outline() {
  // Built once, on the first call. The cast stores a plain int in the QVariant, which glyph()
  // reads back with toInt(). The order of the entries has no effect, because QVariantMap sorts by
  // key: "layoutDashboard" is listed after "x", yet iteration meets it between "info" and "link".
  // If a key were listed twice, the later entry would replace the earlier one.
  static const QVariantMap map{
      {QStringLiteral("activity"), int(OutlineIcons::activity)},
      {QStringLiteral("airplay"), int(OutlineIcons::airplay)},
      {QStringLiteral("arrowDown"), int(OutlineIcons::arrowDown)},
      {QStringLiteral("arrowRight"), int(OutlineIcons::arrowRight)},
      {QStringLiteral("arrowUp"), int(OutlineIcons::arrowUp)},
      {QStringLiteral("bell"), int(OutlineIcons::bell)},
      {QStringLiteral("calendar"), int(OutlineIcons::calendar)},
      {QStringLiteral("check"), int(OutlineIcons::check)},
      {QStringLiteral("chevronDown"), int(OutlineIcons::chevronDown)},
      {QStringLiteral("chevronLeft"), int(OutlineIcons::chevronLeft)},
      {QStringLiteral("chevronRight"), int(OutlineIcons::chevronRight)},
      {QStringLiteral("chevronsLeft"), int(OutlineIcons::chevronsLeft)},
      {QStringLiteral("chevronsRight"), int(OutlineIcons::chevronsRight)},
      {QStringLiteral("circleX"), int(OutlineIcons::circleX)},
      {QStringLiteral("cloudRain"), int(OutlineIcons::cloudRain)},
      {QStringLiteral("contact"), int(OutlineIcons::contact)},
      {QStringLiteral("database"), int(OutlineIcons::database)},
      {QStringLiteral("download"), int(OutlineIcons::download)},
      {QStringLiteral("ellipsis"), int(OutlineIcons::ellipsis)},
      {QStringLiteral("ellipsisVertical"), int(OutlineIcons::ellipsisVertical)},
      {QStringLiteral("eye"), int(OutlineIcons::eye)},
      {QStringLiteral("eyeOff"), int(OutlineIcons::eyeOff)},
      {QStringLiteral("file"), int(OutlineIcons::file)},
      {QStringLiteral("frown"), int(OutlineIcons::frown)},
      {QStringLiteral("gripVertical"), int(OutlineIcons::gripVertical)},
      {QStringLiteral("heart"), int(OutlineIcons::heart)},
      {QStringLiteral("house"), int(OutlineIcons::house)},
      {QStringLiteral("image"), int(OutlineIcons::image)},
      {QStringLiteral("info"), int(OutlineIcons::info)},
      {QStringLiteral("link"), int(OutlineIcons::link)},
      {QStringLiteral("link2"), int(OutlineIcons::link2)},
      {QStringLiteral("list"), int(OutlineIcons::list)},
      {QStringLiteral("lock"), int(OutlineIcons::lock)},
      {QStringLiteral("logOut"), int(OutlineIcons::logOut)},
      {QStringLiteral("mail"), int(OutlineIcons::mail)},
      {QStringLiteral("maximize"), int(OutlineIcons::maximize)},
      {QStringLiteral("minimize"), int(OutlineIcons::minimize)},
      {QStringLiteral("moon"), int(OutlineIcons::moon)},
      {QStringLiteral("package"), int(OutlineIcons::package)},
      {QStringLiteral("paperclip"), int(OutlineIcons::paperclip)},
      {QStringLiteral("phoneCall"), int(OutlineIcons::phoneCall)},
      {QStringLiteral("plus"), int(OutlineIcons::plus)},
      {QStringLiteral("search"), int(OutlineIcons::search)},
      {QStringLiteral("send"), int(OutlineIcons::send)},
      {QStringLiteral("settings"), int(OutlineIcons::settings)},
      {QStringLiteral("squarePen"), int(OutlineIcons::squarePen)},
      {QStringLiteral("sun"), int(OutlineIcons::sun)},
      {QStringLiteral("table"), int(OutlineIcons::table)},
      {QStringLiteral("trash2"), int(OutlineIcons::trash2)},
      {QStringLiteral("triangleAlert"), int(OutlineIcons::triangleAlert)},
      {QStringLiteral("upload"), int(OutlineIcons::upload)},
      {QStringLiteral("user"), int(OutlineIcons::user)},
      {QStringLiteral("userCheck"), int(OutlineIcons::userCheck)},
      {QStringLiteral("userMinus"), int(OutlineIcons::userMinus)},
      {QStringLiteral("users"), int(OutlineIcons::users)},
      {QStringLiteral("video"), int(OutlineIcons::video)},
      {QStringLiteral("x"), int(OutlineIcons::x)},
      {QStringLiteral("layoutDashboard"), int(OutlineIcons::layoutDashboard)},
      {QStringLiteral("wallet"), int(OutlineIcons::wallet)},
      {QStringLiteral("personStanding"), int(OutlineIcons::personStanding)},
      {QStringLiteral("circleCheck"), int(OutlineIcons::circleCheck)},
      {QStringLiteral("handMetal"), int(OutlineIcons::handMetal)},
      {QStringLiteral("listPlus"), int(OutlineIcons::listPlus)},
      {QStringLiteral("clock3"), int(OutlineIcons::clock3)},
      {QStringLiteral("accessibility"), int(OutlineIcons::accessibility)},
      {QStringLiteral("calendarCheck"), int(OutlineIcons::calendarCheck)},
      {QStringLiteral("heartCrack"), int(OutlineIcons::heartCrack)},
      {QStringLiteral("angry"), int(OutlineIcons::angry)},
      {QStringLiteral("annoyed"), int(OutlineIcons::annoyed)},
      {QStringLiteral("cog"), int(OutlineIcons::cog)},
      {QStringLiteral("fileImage"), int(OutlineIcons::fileImage)},
      {QStringLiteral("folderUp"), int(OutlineIcons::folderUp)},
      {QStringLiteral("userCog"), int(OutlineIcons::userCog)},
      {QStringLiteral("airVent"), int(OutlineIcons::airVent)},
      {QStringLiteral("handHelping"), int(OutlineIcons::handHelping)},
      {QStringLiteral("arrowUpWideNarrow"), int(OutlineIcons::arrowUpWideNarrow)},
      {QStringLiteral("arrowUpZA"), int(OutlineIcons::arrowUpZA)},
      {QStringLiteral("arrowDownToLine"), int(OutlineIcons::arrowDownToLine)},
      {QStringLiteral("userRound"), int(OutlineIcons::userRound)},
      {QStringLiteral("userRoundCheck"), int(OutlineIcons::userRoundCheck)},
      {QStringLiteral("userRoundMinus"), int(OutlineIcons::userRoundMinus)},
      {QStringLiteral("userRoundPlus"), int(OutlineIcons::userRoundPlus)},
      {QStringLiteral("disc3"), int(OutlineIcons::disc3)},
      {QStringLiteral("listTodo"), int(OutlineIcons::listTodo)},
      {QStringLiteral("arrowsUpFromLine"), int(OutlineIcons::arrowsUpFromLine)},
      {QStringLiteral("computer"), int(OutlineIcons::computer)},
      {QStringLiteral("shoppingBasket"), int(OutlineIcons::shoppingBasket)},
      {QStringLiteral("draftingCompass"), int(OutlineIcons::draftingCompass)},
      {QStringLiteral("messageCircleQuestion"), int(OutlineIcons::messageCircleQuestion)},
      {QStringLiteral("aArrowDown"), int(OutlineIcons::aArrowDown)},
      {QStringLiteral("aArrowUp"), int(OutlineIcons::aArrowUp)},
      {QStringLiteral("aLargeSmall"), int(OutlineIcons::aLargeSmall)},
      {QStringLiteral("ambulance"), int(OutlineIcons::ambulance)},
      {QStringLiteral("images"), int(OutlineIcons::images)},
      {QStringLiteral("tableCellsMerge"), int(OutlineIcons::tableCellsMerge)},
      {QStringLiteral("tableCellsSplit"), int(OutlineIcons::tableCellsSplit)},
      {QStringLiteral("bicepsFlexed"), int(OutlineIcons::bicepsFlexed)},
      {QStringLiteral("userPen"), int(OutlineIcons::userPen)},
  };
  // Returned by value, but QVariantMap is implicitly shared, so this costs a reference count and
  // not a copy of the table. A caller that modifies its map detaches it and leaves the static one
  // as it was.
  return map;
}

// The line set, with the same shape and the same rule for additions as outline(). Its keys carry
// the style as part of the name, so one motif can appear more than once: "heartFill" and
// "heartLine" are separate entries. A name has to be asked for in its own set: "pencilLine" is
// found here, while in the outline set it gives 0.
QVariantMap AppIcons::line() {
  static const QVariantMap map{
      {QStringLiteral("accountBoxFill"), int(LineIcons::accountBoxFill)},
      {QStringLiteral("addBoxFill"), int(LineIcons::addBoxFill)},
      {QStringLiteral("addLine"), int(LineIcons::addLine)},
      {QStringLiteral("alertFill"), int(LineIcons::alertFill)},
      {QStringLiteral("alertLine"), int(LineIcons::alertLine)},
      {QStringLiteral("alignCenter"), int(LineIcons::alignCenter)},
      {QStringLiteral("alignJustify"), int(LineIcons::alignJustify)},
      {QStringLiteral("alignLeft"), int(LineIcons::alignLeft)},
      {QStringLiteral("alignRight"), int(LineIcons::alignRight)},
      {QStringLiteral("appleLine"), int(LineIcons::appleLine)},
      {QStringLiteral("arrowDownFill"), int(LineIcons::arrowDownFill)},
      {QStringLiteral("arrowDownLine"), int(LineIcons::arrowDownLine)},
      {QStringLiteral("arrowDownSFill"), int(LineIcons::arrowDownSFill)},
      {QStringLiteral("arrowGoBackLine"), int(LineIcons::arrowGoBackLine)},
      {QStringLiteral("arrowGoForwardLine"), int(LineIcons::arrowGoForwardLine)},
      {QStringLiteral("arrowLeftFill"), int(LineIcons::arrowLeftFill)},
      {QStringLiteral("arrowRightFill"), int(LineIcons::arrowRightFill)},
      {QStringLiteral("arrowRightSLine"), int(LineIcons::arrowRightSLine)},
      {QStringLiteral("arrowUpCircleFill"), int(LineIcons::arrowUpCircleFill)},
      {QStringLiteral("arrowUpCircleLine"), int(LineIcons::arrowUpCircleLine)},
      {QStringLiteral("arrowUpFill"), int(LineIcons::arrowUpFill)},
      {QStringLiteral("arrowUpLine"), int(LineIcons::arrowUpLine)},
      {QStringLiteral("articleLine"), int(LineIcons::articleLine)},
      {QStringLiteral("atLine"), int(LineIcons::atLine)},
      {QStringLiteral("bankFill"), int(LineIcons::bankFill)},
      {QStringLiteral("bitCoinLine"), int(LineIcons::bitCoinLine)},
      {QStringLiteral("bold"), int(LineIcons::bold)},
      {QStringLiteral("briefcase4Line"), int(LineIcons::briefcase4Line)},
      {QStringLiteral("building2Line"), int(LineIcons::building2Line)},
      {QStringLiteral("building3Line"), int(LineIcons::building3Line)},
      {QStringLiteral("buildingFill"), int(LineIcons::buildingFill)},
      {QStringLiteral("checkDoubleLine"), int(LineIcons::checkDoubleLine)},
      {QStringLiteral("checkLine"), int(LineIcons::checkLine)},
      {QStringLiteral("closeCircleLine"), int(LineIcons::closeCircleLine)},
      {QStringLiteral("closeLine"), int(LineIcons::closeLine)},
      {QStringLiteral("dashboard2Line"), int(LineIcons::dashboard2Line)},
      {QStringLiteral("deleteBin2Line"), int(LineIcons::deleteBin2Line)},
      {QStringLiteral("deleteBin5Line"), int(LineIcons::deleteBin5Line)},
      {QStringLiteral("deleteBin6Line"), int(LineIcons::deleteBin6Line)},
      {QStringLiteral("deleteBinLine"), int(LineIcons::deleteBinLine)},
      {QStringLiteral("discussLine"), int(LineIcons::discussLine)},
      {QStringLiteral("donutChartLine"), int(LineIcons::donutChartLine)},
      {QStringLiteral("download2Line"), int(LineIcons::download2Line)},
      {QStringLiteral("downloadLine"), int(LineIcons::downloadLine)},
      {QStringLiteral("driveLine"), int(LineIcons::driveLine)},
      {QStringLiteral("dropboxLine"), int(LineIcons::dropboxLine)},
      {QStringLiteral("editBoxLine"), int(LineIcons::editBoxLine)},
      {QStringLiteral("exchangeDollarLine"), int(LineIcons::exchangeDollarLine)},
      {QStringLiteral("facebookCircleFill"), int(LineIcons::facebookCircleFill)},
      {QStringLiteral("file2Line"), int(LineIcons::file2Line)},
      {QStringLiteral("fileAddLine"), int(LineIcons::fileAddLine)},
      {QStringLiteral("fileList3Line"), int(LineIcons::fileList3Line)},
      {QStringLiteral("filePdfLine"), int(LineIcons::filePdfLine)},
      {QStringLiteral("fileZipLine"), int(LineIcons::fileZipLine)},
      {QStringLiteral("folder2Line"), int(LineIcons::folder2Line)},
      {QStringLiteral("folder5Line"), int(LineIcons::folder5Line)},
      {QStringLiteral("foldersLine"), int(LineIcons::foldersLine)},
      {QStringLiteral("githubFill"), int(LineIcons::githubFill)},
      {QStringLiteral("googleFill"), int(LineIcons::googleFill)},
      {QStringLiteral("governmentFill"), int(LineIcons::governmentFill)},
      {QStringLiteral("gridFill"), int(LineIcons::gridFill)},
      {QStringLiteral("groupLine"), int(LineIcons::groupLine)},
      {QStringLiteral("h1"), int(LineIcons::h1)},
      {QStringLiteral("h2"), int(LineIcons::h2)},
      {QStringLiteral("heartFill"), int(LineIcons::heartFill)},
      {QStringLiteral("heartLine"), int(LineIcons::heartLine)},
      {QStringLiteral("home4Line"), int(LineIcons::home4Line)},
      {QStringLiteral("home5Line"), int(LineIcons::home5Line)},
      {QStringLiteral("homeFill"), int(LineIcons::homeFill)},
      {QStringLiteral("hospitalFill"), int(LineIcons::hospitalFill)},
      {QStringLiteral("inboxArchiveFill"), int(LineIcons::inboxArchiveFill)},
      {QStringLiteral("inboxArchiveLine"), int(LineIcons::inboxArchiveLine)},
      {QStringLiteral("inboxFill"), int(LineIcons::inboxFill)},
      {QStringLiteral("inboxLine"), int(LineIcons::inboxLine)},
      {QStringLiteral("inboxUnarchiveFill"), int(LineIcons::inboxUnarchiveFill)},
      {QStringLiteral("informationLine"), int(LineIcons::informationLine)},
      {QStringLiteral("italic"), int(LineIcons::italic)},
      {QStringLiteral("lifebuoyLine"), int(LineIcons::lifebuoyLine)},
      {QStringLiteral("lineChartLine"), int(LineIcons::lineChartLine)},
      {QStringLiteral("linkM"), int(LineIcons::linkM)},
      {QStringLiteral("listOrdered"), int(LineIcons::listOrdered)},
      {QStringLiteral("listUnordered"), int(LineIcons::listUnordered)},
      {QStringLiteral("loginBoxLine"), int(LineIcons::loginBoxLine)},
      {QStringLiteral("logoutCircleLine"), int(LineIcons::logoutCircleLine)},
      {QStringLiteral("mailAddFill"), int(LineIcons::mailAddFill)},
      {QStringLiteral("mailCheckFill"), int(LineIcons::mailCheckFill)},
      {QStringLiteral("mailCloseFill"), int(LineIcons::mailCloseFill)},
      {QStringLiteral("mailDownloadFill"), int(LineIcons::mailDownloadFill)},
      {QStringLiteral("mailFill"), int(LineIcons::mailFill)},
      {QStringLiteral("mailForbidFill"), int(LineIcons::mailForbidFill)},
      {QStringLiteral("mailLockFill"), int(LineIcons::mailLockFill)},
      {QStringLiteral("mailSendLine"), int(LineIcons::mailSendLine)},
      {QStringLiteral("mailSettingsFill"), int(LineIcons::mailSettingsFill)},
      {QStringLiteral("mailStarFill"), int(LineIcons::mailStarFill)},
      {QStringLiteral("mailUnreadFill"), int(LineIcons::mailUnreadFill)},
      {QStringLiteral("mailVolumeFill"), int(LineIcons::mailVolumeFill)},
      {QStringLiteral("messengerLine"), int(LineIcons::messengerLine)},
      {QStringLiteral("moneyDollarCircleLine"), int(LineIcons::moneyDollarCircleLine)},
      {QStringLiteral("moreLine"), int(LineIcons::moreLine)},
      {QStringLiteral("paragraph"), int(LineIcons::paragraph)},
      {QStringLiteral("paypalLine"), int(LineIcons::paypalLine)},
      {QStringLiteral("pencilLine"), int(LineIcons::pencilLine)},
      {QStringLiteral("priceTag3Line"), int(LineIcons::priceTag3Line)},
      {QStringLiteral("printerLine"), int(LineIcons::printerLine)},
      {QStringLiteral("pulseLine"), int(LineIcons::pulseLine)},
      {QStringLiteral("questionMark"), int(LineIcons::questionMark)},
      {QStringLiteral("refreshLine"), int(LineIcons::refreshLine)},
      {QStringLiteral("replyLine"), int(LineIcons::replyLine)},
      {QStringLiteral("sendPlane2Line"), int(LineIcons::sendPlane2Line)},
      {QStringLiteral("settings5Line"), int(LineIcons::settings5Line)},
      {QStringLiteral("shareForward2Fill"), int(LineIcons::shareForward2Fill)},
      {QStringLiteral("shareLine"), int(LineIcons::shareLine)},
      {QStringLiteral("shoppingBasketLine"), int(LineIcons::shoppingBasketLine)},
      {QStringLiteral("shoppingCart2Line"), int(LineIcons::shoppingCart2Line)},
      {QStringLiteral("spam2Line"), int(LineIcons::spam2Line)},
      {QStringLiteral("starFill"), int(LineIcons::starFill)},
      {QStringLiteral("starHalfLine"), int(LineIcons::starHalfLine)},
      {QStringLiteral("starLine"), int(LineIcons::starLine)},
      {QStringLiteral("storeFill"), int(LineIcons::storeFill)},
      {QStringLiteral("subtractLine"), int(LineIcons::subtractLine)},
      {QStringLiteral("timeLine"), int(LineIcons::timeLine)},
      {QStringLiteral("twitterFill"), int(LineIcons::twitterFill)},
      {QStringLiteral("underline"), int(LineIcons::underline)},
      {QStringLiteral("uploadLine"), int(LineIcons::uploadLine)},
      {QStringLiteral("user3Line"), int(LineIcons::user3Line)},
      {QStringLiteral("userAddLine"), int(LineIcons::userAddLine)},
      {QStringLiteral("userVoiceLine"), int(LineIcons::userVoiceLine)},
      {QStringLiteral("vipDiamondLine"), int(LineIcons::vipDiamondLine)},
      {QStringLiteral("wallet3Fill"), int(LineIcons::wallet3Fill)},
      {QStringLiteral("wallet3Line"), int(LineIcons::wallet3Line)},
      {QStringLiteral("cornerRightDownLine"), int(LineIcons::cornerRightDownLine)},
      {QStringLiteral("cornerRightUpLine"), int(LineIcons::cornerRightUpLine)},
      {QStringLiteral("edgeNewFill"), int(LineIcons::edgeNewFill)},
      {QStringLiteral("homeOfficeFill"), int(LineIcons::homeOfficeFill)},
      {QStringLiteral("schoolFill"), int(LineIcons::schoolFill)},
      {QStringLiteral("aiGenerate"), int(LineIcons::aiGenerate)},
      {QStringLiteral("tentFill"), int(LineIcons::tentFill)},
      {QStringLiteral("aiGenerate2"), int(LineIcons::aiGenerate2)},
      {QStringLiteral("multiImageFill"), int(LineIcons::multiImageFill)},
  };
  return map;
}

namespace {
/// The Material icons' code points by name, from the bundled list ("name
/// hex" per line), read once.
const QHash<QString, int>& materialCodes() {
  // The lambda's result is kept for the life of the process, whatever it is. The asset bundle
  // therefore has to be able to resolve the path before the first Material lookup: if the file
  // cannot be opened at that moment, the empty table stays and later calls do not try again.
  static const QHash<QString, int> codes = [] {
    QHash<QString, int> read;
    QFile file(AssetBundle::path(QStringLiteral("assets/fonts/material-icons.codepoints")));
    // Failing to open the list is not fatal. The warning here is logged once, the table is empty,
    // and from then on glyph() returns 0 for each Material name, with a warning of its own each
    // time.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
      qWarning("The Material icons' code points could not be read");
      return read;
    }
    while (!file.atEnd()) {
      // trimmed() removes the line ending and outer blanks, which would otherwise cling to the hex
      // digits. The split keeps empty parts, so a blank line gives one part and two spaces between
      // name and code give three; neither has the two parts the next check asks for, and the line
      // is skipped.
      const QList<QByteArray> parts = file.readLine().trimmed().split(' ');
      bool ok = false;
      // The conversion runs only for lines with exactly two parts, so for the others ok keeps its
      // false from above. For example, a code of "e000" is read in base 16 as 14 * 4096 = 57344,
      // while a second part that is not hexadecimal sets ok to false.
      const int code = parts.size() == 2 ? parts.at(1).toInt(&ok, 16) : 0;
      // Malformed lines are dropped without a warning and the rest of the list is still read. A
      // name that occurs twice keeps its last code.
      if (ok) read.insert(QString::fromLatin1(parts.at(0)), code);
    }
    return read;
  }();
  return codes;
}
}  // namespace

// Decides for both family() and glyph() whether a set name takes the Material path. The comparison
// is exact and case-sensitive, so "Material" is not recognised and is treated as outline by both.
// A further Material variant would have to be added here and also told apart in family().
bool AppIcons::isMaterialSet(const QString& set) {
  return set == QLatin1String("material") || set == QLatin1String("materialOutlined");
}

// Compares the set name with "line" and the two Material names and treats anything else, an empty
// string included, as the outline set. For "line" and outline it only returns a name and registers
// nothing, so those fonts must already have been added by AppFonts::load() for the family to be
// found.
QString AppIcons::family(const QString& set) {
  if (set == QLatin1String("line")) return AppFonts::lineFamily();
  if (isMaterialSet(set)) {
    // Makes sure the returned name refers to a registered font even when AppFonts::load() was not
    // called. After the first time this is only a check of a flag. Programs that draw text should
    // still call load() at the start, so that no font is added here once texts are on screen;
    // app_fonts.cpp explains what goes wrong then.
    AppFonts::loadMaterial();
    // Only "material" and "materialOutlined" get this far, so comparing with one of them is enough
    // to choose between the filled and the outlined family.
    return AppFonts::materialFamily(set == QLatin1String("materialOutlined"));
  }
  return AppFonts::outlineFamily();
}

// Gives the code point for a name, or 0 when the set has no such icon, so callers should treat 0
// as nothing to draw. Material names go through the list read from file, the others through the
// compiled-in maps. The Material branch returns early, which leaves just "line" and the outline
// default for the code below it.
int AppIcons::glyph(const QString& name, const QString& set) {
  if (isMaterialSet(set)) {
    // The lookup itself does not need the fonts, but a caller may ask for the glyph before the
    // family, or without it. Registering them here means the code point can be drawn whichever of
    // the two calls comes first.
    AppFonts::loadMaterial();
    // Both Material sets use this one table, so a name has the same code point filled or outlined
    // and only the family differs. value() gives 0 for an absent name, which is why 0 serves as
    // the sign of a missing icon in the next check.
    const int code = materialCodes().value(name);
    if (code == 0) qWarning("No Material icon named \"%s\"", qUtf8Printable(name));
    return code;
  }
  // line() and outline() return temporaries. Binding the result to a const reference keeps it
  // alive until the function ends, so the iterator found below stays valid. Calling constFind()
  // directly on the returned map would leave an iterator into a temporary that is already gone.
  const QVariantMap& codes = set == QLatin1String("line") ? line() : outline();
  const auto found = codes.constFind(name);
  if (found == codes.constEnd()) {
    // The message prints the set name as the caller passed it. A misspelt set such as "lines" is
    // searched in the outline map, yet the warning speaks of the "lines" set, which helps to spot
    // the misspelling. It is logged on each failed lookup, not once per name.
    qWarning("No glyph named \"%s\" in the %s set", qUtf8Printable(name), qUtf8Printable(set));
    return 0;
  }
  return found->toInt();
}
