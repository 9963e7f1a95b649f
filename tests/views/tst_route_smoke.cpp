// Every route of the table opens in the real root view without a QML warning,
// and what it shows fits, as a user first sees it: signed in against the
// development gateway's sample world (the demo user, and a business member
// for the business pages; the sign-in pages signed out), each page waited
// for until its loads are in, so that the checks meet its rows, cards,
// charts and tiles. At the ends and the default of the window's widths (390,
// 1280 and 1920) every route is checked whole: in the four languages no text
// is cut without an ellipsis or drawn outside its parent; in English a screen
// reader can name every control and the kit's texts and glyphs stand out
// from what is under them in the light theme, in Kiswahili in the dark one,
// and in the system mode (drawn as the desktop's setting says) in Spanish
// with the desktop dark and in French with it light; in Kiswahili, Spanish
// and French the application's own pages, and at 1280 the dialogs they build,
// show and say no text of the English table where the language has its own.
// Beside the condensed menu at 1920, and at the middle widths (700, 1000 and
// 1440), each route's texts are checked in one language a width, the routes
// dealt out among the languages in a fixed order: every run checks the same,
// and each route meets each of these widths in one of the languages.
//
// Every control is within reach: at 390 and 1280 wide and 720 high, each
// route scrolled to its end as a user scrolls it (the page, then each list in
// sight inside it) shows its last control whole, leaves no control cut at the
// bottom of what shows it, and cuts no list's rows above empty page. The walk
// meets what a page shows once loaded with the sample data, without a press:
// a dialog, a menu, an expanded section, a wizard's later step or a list's
// further page it does not open.
//
// A page whose load failed shows its kind's failed state (the scaffold's, or
// the failure standing in place of a list): one page of each kind is checked
// so, against a gateway that fails every call.
#include "app_constant.h"
#include "controller/apps/courses/course_controller.h"
#include "controller/controller_registry.h"
#include "dev_gateway.h"
#include "helpers/assets/asset_bundle.h"
#include "helpers/services/auth_service.h"
#include "helpers/services/localizations/language.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/theme/theme_customizer.h"
#include "helpers/utils/json_utils.h"
#include "helpers/utils/message_hub.h"
#include "helpers/widgets/date_picking.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "route/routes_name.h"
#include "support/accessibility_check.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QAccessible>
#include <QColor>
#include <QDebug>
#include <QJsonObject>
#include <QMetaProperty>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>
#include <QTest>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>

namespace {

const char* const kLanguages[] = {"en", "sw", "es", "fr"};
// The widths every route is checked at in full: the default window, the
// smallest window class and the largest class.
const QList<int> kFullWidths = {1280, 390, 1920};
// The middle classes (sm, md and xl), each route at one of them a language.
const QList<int> kMiddleWidths = {700, 1000, 1440};

/// What a pass over the routes checks on each page.
enum SmokeCheck { TextFit = 1, Names = 2, Contrast = 4, EnglishLeft = 8, DialogsEnglishLeft = 16 };

/// NORVIA_SMOKE_WIDTHS (say "1280,390") keeps the rows of those widths alone,
/// so that CTest runs the widths side by side as tests of their own; unset,
/// every row runs. A window size ("390x720") names the rows of the walk to
/// the pages' ends at that size.
QStringList smokeSizesWanted() {
  return qEnvironmentVariable("NORVIA_SMOKE_WIDTHS").split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QList<int> smokeWidthsWanted() {
  QList<int> widths;
  for (const QString& width : smokeSizesWanted())
    if (width.toInt() > 0) widths.append(width.toInt());
  return widths;
}

bool smokeWidthWanted(int width) {
  const QStringList only = smokeSizesWanted();
  return only.isEmpty() || only.contains(QString::number(width));
}

bool smokeSizeWanted(int width, int height) {
  const QStringList only = smokeSizesWanted();
  return only.isEmpty() || only.contains(QStringLiteral("%1x%2").arg(width).arg(height));
}

/// Who is signed in to see a route: the business pages (and the choice of a
/// business account) are a business member's, every other page the demo
/// user's.
bool smokeForBusiness(const RouteEntry& entry) {
  return entry.businessOnly || entry.path == RoutesName::selectAccount();
}

/// The address a user reaches a route by in the sample world: a page that
/// shows a record named in its route opens on one of the sample records, as
/// its list opens it (the sample world keeps their ids fixed).
QString smokeAddress(const RouteEntry& entry) {
  const QString& path = entry.path;
  if (path == RoutesName::dataAnalyticsDataset())
    return RoutesName::withParameters(path, {{QStringLiteral("datasetId"), QStringLiteral("market-sales")}});
  if (path == RoutesName::dataAnalyticsVersion())
    return RoutesName::withParameters(path, {{QStringLiteral("id"), QStringLiteral("market-sales-v2")}});
  if (path == RoutesName::courseTopics()) return CourseController::topicsRoute(10, QStringLiteral("Introduction to Python"));
  if (path == RoutesName::courseTopicsNotes()) return CourseController::topicNotesRoute(100, QStringLiteral("Values & types"));
  if (path == RoutesName::courseTopicsExams()) return CourseController::topicExamsRoute(100, QStringLiteral("Values & types"));
  if (path == RoutesName::taskApplicationsPredictions())
    return path + QStringLiteral("?s=") + NavigationService::encodeRouteId(1);
  return path;
}

/// A colour drawn at an opacity over another, as Qt.tint draws it.
QRgb smokeTint(QRgb base, const QColor& colour) {
  if (colour.alpha() == 255) return colour.rgb();
  if (colour.alpha() == 0) return base;
  const QColor under = QColor::fromRgba(base);
  const float a = colour.alphaF();
  QColor mixed;
  mixed.setRgbF(colour.redF() * a + under.redF() * (1 - a), colour.greenF() * a + under.greenF() * (1 - a),
                colour.blueF() * a + under.blueF() * (1 - a), a + (1 - a) * under.alphaF());
  return mixed.rgb();
}

/// The colours the gallery's and sample pages show as they are, wherever they
/// stand: each page's sample colours (its badges, buttons, links, coloured
/// texts and glyphs), in both themes.
QList<QRgb> smokeSampleInks(const QString& path) {
  const QList<QRgb> palette{0xFF275AC5u, 0xFF6C757Du, 0xFF17A497u, 0xFFD4526Eu, 0xFFFEC20Du,
                            0xFF33B2DFu, 0xFFEBEBF1u, 0xFF49526Bu};
  if (path == RoutesName::baseUiBadges()) return palette + QList<QRgb>{0xFFE91E63u, 0xFF9C27B0u};
  if (path == RoutesName::baseUiAlert()) return palette + QList<QRgb>{0xFFFF679Bu, 0xFF815AC5u};
  if (path == RoutesName::baseUiNotification()) return {0xFF49526Bu};
  if (path == RoutesName::baseUiBreadcrumb() || path == RoutesName::baseUiTabBar()) return {0xFF275AC5u};
  if (path == RoutesName::baseUiModel()) return {0xFF6C757Du};
  if (path == RoutesName::baseUiButtons() || path == RoutesName::baseUiListGroup() || path == RoutesName::baseUiLinks())
    return palette;
  if (path == RoutesName::baseUiCards()) return {0xFF275AC5u, 0xFF6C757Du, 0xFF17A497u, 0xFFFFFFFFu};
  if (path == RoutesName::baseUiTypography())
    return {0xFF6C757Du, 0xFF275AC5u, 0xFF4CAF50u, 0xFF33B2DFu, 0xFFFF9800u, 0xFF815AC5u, 0xFFD4526Eu, 0xFFFF679Bu, 0xFF9E9E9Eu};
  if (path == RoutesName::widgets())
    return {0xFF17A497u, 0xFFD4526Eu, 0xFF4CAF50u, 0xFFF44336u, 0xFF275AC5u, 0xFF33B2DFu, 0xFF6C757Du,
            0xFF2196F3u, 0xFF673AB7u, 0xFFFF9800u, 0xFFFFFFFFu};
  if (path == RoutesName::formsWizard()) return {0xFF275AC5u, 0xFF6C757Du, 0xFF17A497u};
  if (path == RoutesName::formsBasicElement()) return {0xFF275AC5u};  // the date button's glyph and text
  if (path == RoutesName::emailReadEmail() || path == RoutesName::secondDashboard() ||
      path == RoutesName::pagesWithPreloader())
    return {0xFF275AC5u, 0xFF6C757Du};
  if (path == RoutesName::baseUiUtilities()) return {0xFF275AC5u};  // the primary text at every opacity
  if (path == RoutesName::fileManager()) return {0xFF6C757Du};
  return {};
}

/// The colour pairs a route draws on purpose although they contrast less:
/// the design system's fixed pairs, and on the pages that show given colours
/// as they are, those colours on what the page puts under them. The exams'
/// "open" status is its green on the light card; the utilities and avatars
/// pages show the palette's colours, their tints and Material's text colours,
/// and the utilities' gradient boxes the text's own colour on every palette
/// colour, in both themes (the cards white and 0xFF1B1B1C).
QList<ViewHarness::ColourPair> smokeAllowedPairs(const RouteEntry& entry) {
  QList<ViewHarness::ColourPair> pairs = ViewHarness::paletteFixedPairs();
  if (entry.path == RoutesName::courseTopicsExams() || entry.path == RoutesName::todayNotesExams())
    pairs.append({0xFF17A497u, 0xFFFFFFFFu});
  for (const QRgb ink : smokeSampleInks(entry.path)) pairs.append({ink, 0});
  // The notifications page's sample toasts: their message muted white on the secondary and the primary;
  // the pagination page's muted numbers: white on the primary, the dark theme's text on its neutral surface.
  if (entry.path == RoutesName::baseUiNotification())
    pairs << ViewHarness::ColourPair{0xFFFFFFFFu, 0xFF6C757Du} << ViewHarness::ColourPair{0xFFFFFFFFu, 0xFF275AC5u};
  if (entry.path == RoutesName::baseUiPagination())
    pairs << ViewHarness::ColourPair{0xFFFFFFFFu, 0xFF275AC5u} << ViewHarness::ColourPair{0xFFD7D7D7u, 0xFF444D57u};
  const bool utilities = entry.path == RoutesName::baseUiUtilities();
  if (!utilities && entry.path != RoutesName::baseUiAvatars()) return pairs;
  const QRgb primary = 0xFF275AC5u;
  const QRgb dark = 0xFF49526Bu;
  const QList<QRgb> palette{primary,      0xFF6C757Du, 0xFF17A497u, 0xFFD4526Eu, 0xFFFEC20Du,
                            0xFF33B2DFu, 0xFFFF679Bu, 0xFF815AC5u, 0xFFEBEBF1u, dark};
  const auto at = [](QRgb colour, qreal alpha) {
    QColor faded = QColor::fromRgba(colour);
    faded.setAlphaF(float(alpha));
    return faded;
  };
  for (const QRgb card : {0xFFFFFFFFu, 0xFF1B1B1Cu}) {
    if (utilities) {
      // The soft backgrounds: each colour on its tint (the light one in the dark colour).
      for (const QRgb colour : palette)
        pairs.append({colour == 0xFFEBEBF1u ? dark : colour, smokeTint(card, at(colour, 0.2))});
      // White on primary at each opacity.
      for (const qreal alpha : {1.0, 0.75, 0.5, 0.25, 0.1}) pairs.append({0xFFFFFFFFu, smokeTint(card, at(primary, alpha))});
      // The text colours on the card.
      for (const QRgb ink : {0xFF2196F3u, 0xFF448AFFu, 0xFF9E9E9Eu, 0xFF757575u, 0xFF4CAF50u, 0xFF69F0AEu, 0xFFF44336u,
                             0xFFFF5252u, 0xFFFFFF00u, 0xFF40C4FFu, 0xFFFFFFFFu, 0xFF000000u, 0xFFBDBDBDu})
        pairs.append({ink, card});
      // The gradient boxes' labels: the text's own colour of each theme on each palette colour.
      for (const QRgb text : {0xFF1B1B1Fu, 0xFFD7D7D7u})
        for (const QRgb colour : palette) pairs.append({text, colour});
    } else {
      // The initials on their colour at alpha 40.
      for (const QRgb colour : {primary, 0xFF17A497u, 0xFF33B2DFu, 0xFFFEC20Du, 0xFF6C757Du})
        pairs.append({colour, smokeTint(card, at(colour, 40.0 / 255))});
    }
  }
  return pairs;
}

/// Fails the running test with its faults, each on a line of its own (the
/// test's message keeps only the first lines of a long list).
void smokeReport(const QStringList& faults) {
  for (const QString& fault : faults) qInfo().noquote() << "fault:" << fault;
  QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + QStringLiteral(" faults, listed above")));
}

/// The application's own pages: the sign-in pages and the left menu's. (The
/// design system's sample and gallery pages keep their English.)
bool smokeOwnPage(const RouteEntry& entry) {
  return entry.menu.has_value() || entry.path.startsWith(QLatin1String("/auth/")) ||
         entry.path == RoutesName::selectAccount();
}

/// The texts the gateways of a pass sent (every text and key of their JSON
/// answers, the plain text forms of their records' inner objects, and their
/// plain-text answers), in lower case: on a page they are the user's data,
/// not norvia's words.
class GatewayTexts {
 public:
  /// Gathers what the gateway answers from now on (on its threads).
  void watch(FakeGateway& gateway) {
    gateway.setObserver([this](const RecordedRequest&, const FakeResponse& answer) {
      QSet<QString> found;
      QJsonParseError error{};
      const QJsonDocument document = QJsonDocument::fromJson(answer.body, &error);
      if (error.error == QJsonParseError::NoError) {
        gather(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()), found);
      } else if (!answer.body.contains('<')) {
        found.insert(QString::fromUtf8(answer.body).simplified().toLower());
      }
      const std::lock_guard lock(m_mutex);
      m_texts.unite(found);
    });
  }
  /// What was gathered, the longest first; texts under three characters left out.
  [[nodiscard]] QStringList texts() const {
    QStringList texts;
    {
      const std::lock_guard lock(m_mutex);
      for (const QString& text : m_texts)
        if (text.size() >= 3) texts << text;
    }
    std::sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return texts;
  }

 private:
  static void gather(const QJsonValue& value, QSet<QString>& found) {
    if (value.isString()) {
      found.insert(value.toString().simplified().toLower());
      // A record sent as a JSON text, shown in its plain text form.
      const QJsonDocument inner = QJsonDocument::fromJson(value.toString().toUtf8());
      if (inner.isObject()) found.insert(Utils::jsonPlainText(inner.object()).simplified().toLower());
    } else if (value.isArray()) {
      for (const QJsonValue& item : value.toArray()) gather(item, found);
    } else if (value.isObject()) {
      const QJsonObject object = value.toObject();
      for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        found.insert(it.key().toLower());
        gather(it.value(), found);
        // A record a page shows in its plain text form ("{label: car, score: 0.95}").
        if (it.value().isObject()) found.insert(Utils::jsonPlainText(it.value()).simplified().toLower());
      }
    }
  }

  mutable std::mutex m_mutex;
  QSet<QString> m_texts;
};

/// The words (in lower case, two letters or more) of a text table's values.
QSet<QString> smokeTableWords(const QString& code) {
  static const QRegularExpression word(QStringLiteral("\\p{L}(?:[\\p{L}']|/\\p{L})*"));
  const QJsonObject table =
      QJsonDocument::fromJson(
          AssetBundle::load(QStringLiteral("assets/lang/") + code + QStringLiteral(".json")).value_or(QByteArray()))
          .object();
  QSet<QString> words;
  for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
    auto matches = word.globalMatch(it.value().toString());
    while (matches.hasNext()) {
      const QString found = matches.next().captured().toLower();
      if (found.size() >= 2) words.insert(found);
    }
  }
  return words;
}

/// The text with what the gateway sent taken out: a text the page cut short
/// ("Bake a cake…") where the gateway sent it whole, then every text it sent
/// where it stands as whole words (its case aside); markup is read as its
/// words, and addresses (e-mail, web) go whole.
QString smokeOwnWords(const QString& shown, const QStringList& gateway) {
  // A text the gateway sent as it is shown (its "<" drawn as written).
  if (gateway.contains(shown.simplified().toLower())) return {};
  QString text = (shown.contains(QLatin1Char('<')) && Qt::mightBeRichText(shown)
                      ? QTextDocumentFragment::fromHtml(shown).toPlainText()
                      : shown)
                     .simplified()
                     .toLower();
  static const QRegularExpression address(QStringLiteral("\\S+@\\S+|\\b\\w+://\\S+"));
  text.replace(address, QStringLiteral(" "));
  static const QRegularExpression cut(QStringLiteral("\\.\\.\\.|…"));
  for (qsizetype end = text.indexOf(cut); end >= 0; end = text.indexOf(cut, end + 1)) {
    // The longest run of whole words just before the ellipsis that the
    // gateway sent as the start of a text.
    for (qsizetype from = 0; from + 3 <= end; ++from) {
      if (from > 0 && text.at(from - 1).isLetterOrNumber()) continue;
      const QString start = text.mid(from, end - from).trimmed();
      if (start.size() < 3 ||
          std::none_of(gateway.cbegin(), gateway.cend(), [&start](const QString& sent) { return sent.startsWith(start); }))
        continue;
      text.replace(from, end - from, QString(end - from, QLatin1Char(' ')));
      break;
    }
  }
  const auto letter = [&text](qsizetype at) { return at >= 0 && at < text.size() && text.at(at).isLetter(); };
  for (const QString& sent : gateway) {
    for (qsizetype at = text.indexOf(sent); at >= 0; at = text.indexOf(sent, at + 1)) {
      if (letter(at - 1) || letter(at + sent.size())) continue;
      text.replace(at, sent.size(), QStringLiteral(" "));
    }
  }
  return text;
}

/// What of norvia's own words a page shows or says in English where its
/// language is another: every text drawn, held by a field or given to a
/// screen reader, less what the gateway sent, is read word by word against
/// the words of the English table that the current language's table does
/// not have; and a number written with the English decimal point where the
/// language's is another.
QStringList smokeEnglishLeft(const ViewHarness& view, const GatewayTexts& gateway) {
  static QString language;
  static QSet<QString> english;
  const QString code = AppNotifier::instance()->languageCode();
  if (language != code) {
    language = code;
    // The language's own words: its table's, and its month and day names
    // (the Spanish "may" is May too).
    QSet<QString> own = smokeTableWords(code);
    const QLocale locale = DatePicking::localeOf(code);
    for (const QLocale::FormatType form : {QLocale::LongFormat, QLocale::ShortFormat}) {
      for (int month = 1; month <= 12; ++month) own.insert(locale.monthName(month, form).remove(QLatin1Char('.')).toLower());
      for (int day = 1; day <= 7; ++day) own.insert(locale.dayName(day, form).remove(QLatin1Char('.')).toLower());
    }
    english = smokeTableWords(QStringLiteral("en")).subtract(own);
  }
  static const QRegularExpression word(QStringLiteral("\\p{L}(?:[\\p{L}']|/\\p{L})*"));
  static const QRegularExpression englishNumber(QStringLiteral("\\d\\.\\d"));
  // Where the language groups thousands with a point ("15.000" in Spanish),
  // a point before three digits that end the number parts them.
  static const QRegularExpression englishNumberBesideGroups(QStringLiteral("\\d\\.(?!\\d{3}(?!\\d))\\d"));
  const bool pointIsEnglish = DatePicking::localeOf(code).decimalPoint() == QLatin1String(".");
  const bool pointGroups = DatePicking::localeOf(code).groupSeparator() == QLatin1String(".");
  const QStringList sent = gateway.texts();
  QStringList left;
  QStringList texts = view.shownTexts();
  for (const QString& heard : view.heardTexts())
    if (!texts.contains(heard)) texts << heard;
  for (const QString& text : std::as_const(texts)) {
    const QString own = smokeOwnWords(text, sent);
    QStringList words;
    auto matches = word.globalMatch(own);
    while (matches.hasNext()) {
      const QString found = matches.next().captured();
      if (english.contains(found) && !words.contains(found)) words << found;
    }
    if (!words.isEmpty())
      left << QStringLiteral("English (%1) in \"%2\"").arg(words.join(QStringLiteral(", ")), text.left(80));
    if (!pointIsEnglish && own.contains(pointGroups ? englishNumberBesideGroups : englishNumber))
      left << QStringLiteral("a number in the English form in \"%1\"").arg(text.left(80));
  }
  return left;
}

/// The part of the window an item is seen through: the window, less what
/// every item above it that clips cuts away (the page, a list, a card).
QRectF smokeSeenThrough(const QQuickItem* item) {
  QRectF seen(0, 0, item->window()->width(), item->window()->height());
  for (const QQuickItem* above = item->parentItem(); above != nullptr; above = above->parentItem()) {
    if (above->clip()) seen &= above->mapRectToScene(QRectF(0, 0, above->width(), above->height()));
  }
  return seen;
}

QRectF smokeBox(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

/// The views under `item` (itself included) that a user scrolls up and down:
/// shown, dragged by hand (not a pager the page moves itself), holding more
/// than they show, outermost first.
void smokeScrollingViews(QQuickItem* item, QList<QQuickItem*>& views) {
  if (!item->isVisible() || item->width() <= 0 || item->height() <= 0) return;
  // Flickable.HorizontalFlick: a view that moves sideways alone.
  if (item->inherits("QQuickFlickable") && item->property("interactive").toBool() &&
      item->property("flickableDirection").toInt() != 1 &&
      item->property("contentHeight").toReal() + item->property("topMargin").toReal() +
              item->property("bottomMargin").toReal() > item->height() + 0.5)
    views << item;
  for (QQuickItem* child : item->childItems()) smokeScrollingViews(child, views);
}

/// Scrolls the page to its end as a user does: the page's view to the end of
/// its content, then each list or body in sight inside it to its own end,
/// round after round while what builds in sight moves an end. False when it
/// never comes to rest.
bool smokeScrollToTheEnd(const ViewHarness& view, QQuickItem* page) {
  for (int round = 0; round < 30; ++round) {
    QList<QQuickItem*> views;
    smokeScrollingViews(page, views);
    bool moved = false;
    for (QQuickItem* scrolled : std::as_const(views)) {
      // A view a user cannot see he does not scroll.
      if (scrolled != page && !smokeBox(scrolled).intersects(smokeSeenThrough(scrolled))) continue;
      const qreal top = scrolled->property("originY").toReal() - scrolled->property("topMargin").toReal();
      const qreal end = std::max(top, scrolled->property("originY").toReal() + scrolled->property("contentHeight").toReal() +
                                          scrolled->property("bottomMargin").toReal() - scrolled->height());
      if (std::abs(scrolled->property("contentY").toReal() - end) <= 0.5) continue;
      scrolled->setProperty("contentY", end);
      moved = true;
    }
    (void)view.waitForFrame();
    if (!moved) return true;
  }
  return false;
}

/// The controls of the page's own content a user can reach: shown, enabled
/// and taken by Tab (buttons, fields, links, check boxes, tappable cards).
void smokeControls(QQuickItem* item, QList<QQuickItem*>& controls) {
  if (!item->isVisible() || !item->isEnabled() || item->opacity() <= 0) return;
  if (item->activeFocusOnTab() && item->width() > 0 && item->height() > 0) controls << item;
  for (QQuickItem* child : item->childItems()) smokeControls(child, controls);
}

/// An item named for a fault: its name (or its nearest named holder's), its
/// type and its text or spoken name, and where it stands against what shows it.
QString smokeDescribe(QQuickItem* item) {
  QString name = item->objectName();
  for (const QQuickItem* at = item->parentItem(); name.isEmpty() && at != nullptr; at = at->parentItem())
    if (!at->objectName().isEmpty()) name = QStringLiteral("in ") + at->objectName();
  QString text = item->property("text").toString();
  if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item); text.isEmpty() && accessible)
    text = accessible->text(QAccessible::Name);
  const QRectF box = smokeBox(item);
  const QRectF seen = smokeSeenThrough(item);
  return QStringLiteral("%1 (%2 \"%3\") at y %4-%5, seen through y %6-%7")
      .arg(name, QString::fromLatin1(item->metaObject()->className()).section(QLatin1Char('_'), 0, 0), text.left(40))
      .arg(box.top(), 0, 'f', 0)
      .arg(box.bottom(), 0, 'f', 0)
      .arg(seen.top(), 0, 'f', 0)
      .arg(seen.bottom(), 0, 'f', 0);
}

/// What is out of reach on the page scrolled to its end: its last control
/// (the one that ends lowest) not wholly in the window and the views that
/// hold it, or left cut at its bottom; any other control cut at the bottom
/// of what shows it; a list that scrolls by itself, holding more than it
/// shows, over empty room of the page (its rows cut while the page has room
/// for them).
QStringList smokeReachFaultsOnce(ViewHarness& view, QQuickItem* page) {
  QStringList faults;
  if (!smokeScrollToTheEnd(view, page)) faults << QStringLiteral("its end moves on as it is scrolled to it");
  if (page->inherits("QQuickFlickable")) {
    // The room of the page's view its content leaves empty (its margin aside).
    auto* content = page->property("contentItem").value<QQuickItem*>();
    const qreal contentEnd = content->mapRectToScene(content->childrenRect()).bottom();
    const qreal room = smokeBox(page).bottom() - page->property("bottomMargin").toReal() - contentEnd;
    QList<QQuickItem*> views;
    smokeScrollingViews(page, views);
    for (QQuickItem* inner : std::as_const(views)) {
      if (inner != page && room > 1 && smokeBox(inner).intersects(smokeSeenThrough(inner)))
        faults << QStringLiteral("%1 scrolls by itself with %2 more than it shows, above %3 px of empty page")
                      .arg(smokeDescribe(inner))
                      .arg(inner->property("contentHeight").toReal() - inner->height(), 0, 'f', 0)
                      .arg(room, 0, 'f', 0);
    }
  }
  QList<QQuickItem*> controls;
  smokeControls(page, controls);
  if (controls.isEmpty()) return faults;
  QQuickItem* last = controls.first();
  for (QQuickItem* control : std::as_const(controls))
    if (smokeBox(control).bottom() >= smokeBox(last).bottom()) last = control;
  // Everything is at its end: nothing shown runs on below what shows it.
  bool lastCut = false;
  for (QQuickItem* control : std::as_const(controls)) {
    const QRectF box = smokeBox(control);
    const QRectF seen = smokeSeenThrough(control);
    if (!box.intersects(seen) || box.bottom() <= seen.bottom() + 0.5) continue;
    faults << (control == last ? QStringLiteral("last control cut at the end: ") : QStringLiteral("cut at the bottom: ")) +
                  smokeDescribe(control);
    lastCut = lastCut || control == last;
  }
  // Nor is any wider than the window or a view that shows it: scrolled as
  // it may be, it is never seen whole.
  for (QQuickItem* control : std::as_const(controls)) {
    qreal room = control->window()->width();
    for (const QQuickItem* above = control->parentItem(); above != nullptr; above = above->parentItem())
      if (above->clip()) room = std::min(room, above->width());
    if (control->width() > room + 0.5)
      faults << QStringLiteral("wider (%1) than what shows it (%2): ").arg(control->width()).arg(room) + smokeDescribe(control);
  }
  if (lastCut || ViewHarness::inSight(last)) return faults;
  const QRectF box = smokeBox(last);
  const QRectF seen = smokeSeenThrough(last);
  if (!seen.isEmpty() && box.top() >= seen.bottom() - 0.5) {
    faults << QStringLiteral("last control below the end: ") + smokeDescribe(last);
  } else if (!(box.height() > seen.height() && box.bottom() > seen.top() && box.bottom() <= seen.bottom() + 0.5)) {
    // Above what shows it, or beside it in a table scrolled sideways: a user
    // scrolls back to it, and it shows whole. (One higher than what shows it,
    // a grid that scrolls inside itself, is in reach with its end in sight.)
    const QString where = smokeDescribe(last);
    if (!view.scrollIntoSight(last)) faults << QStringLiteral("last control never whole in sight: ") + where;
  }
  return faults;
}

/// The faults of a page scrolled to its end. A page whose end moved once the
/// walk came to rest there (a list given again, pictures come in) is scrolled
/// to its end again, as a user scrolls on: what stays out of reach counts.
QStringList smokeReachFaults(ViewHarness& view) {
  QQuickItem* page = view.currentPage();
  if (page == nullptr) return {QStringLiteral("no page")};
  // The page is laid out before it is scrolled (its opening shows its top).
  (void)view.waitForFrame();
  QStringList faults;
  for (int attempt = 0; attempt < 3; ++attempt) {
    faults = smokeReachFaultsOnce(view, page);
    if (faults.isEmpty()) break;
  }
  return faults;
}

/// Whether the page's loads are in: no controller of a page has its
/// "loading" or a "<thing>Loading" flag set.
bool smokePageLoaded() {
  for (QObject* controller : ControllerRegistry::instance()->routeControllers()) {
    const QMetaObject* type = controller->metaObject();
    for (int i = 0; i < type->propertyCount(); ++i) {
      const QMetaProperty property = type->property(i);
      const QByteArrayView name(property.name());
      if (property.metaType().id() == QMetaType::Bool && (name == "loading" || name.endsWith("Loading")) &&
          property.read(controller).toBool())
        return false;
    }
  }
  return true;
}

}  // namespace

// A function none of whose widths is wanted is skipped (a data function
// without rows would run its test once, without data).
#define SKIP_UNLESS_ROWS(any) \
  if (!(any)) QSKIP("no width of NORVIA_SMOKE_WIDTHS")

class TestRouteSmoke : public QObject {
  Q_OBJECT

  /// The window a pass looks through, the gateway it reads and who is
  /// signed in.
  struct Pass {
    TestEnvironment env;
    /// What the gateways sent (they answer until they are gone, so it outlives them).
    GatewayTexts gatewayTexts;
    FakeGateway server;
    DevGateway gateway{server, 3600};
    /// A gateway that fails every call, for the failed pages.
    std::unique_ptr<FakeGateway> failing;
    ViewHarness view;
    /// The session is the business member's (none: nobody signed in).
    std::optional<bool> business;
  };

  /// A window of this width in the sample world, nobody signed in yet; with
  /// `failing`, the demo user signed in and every later call answered "500
  /// Server error" instead (or as failAll() says).
  static std::unique_ptr<Pass> startPass(int width, bool failing = false, int height = 800) {
    auto pass = std::make_unique<Pass>();
    pass->env.initStorage();
    pass->gatewayTexts.watch(pass->server);
    startDevGateway(pass->gateway);
    AppConstant::setApiBaseUrl(pass->server.apiBaseUrl());
    if (failing) {
      if (!signIn(*pass, false)) return nullptr;
      pass->failing = std::make_unique<FakeGateway>();
      pass->gatewayTexts.watch(*pass->failing);
      failAll(*pass, FakeResponse::json(500, QJsonObject{{"detail", "Server error."}}));
      AppConstant::setApiBaseUrl(pass->failing->apiBaseUrl());
    }
    if (!pass->view.start(width, height)) return nullptr;
    return pass;
  }

  /// The failing gateway answers every call so from now on.
  static void failAll(Pass& pass, const FakeResponse& answer) {
    pass.failing->clearRoutes();
    for (const char* method : {"GET", "POST"}) pass.failing->on(method, "/*", answer);
  }

  /// Signs in as the demo user, or as the owner acting for the first
  /// business he may choose; false when the gateway refuses.
  static bool signIn(Pass& pass, bool business) {
    if (pass.business == business && AuthState::loggedIn() && LocalStorage::getAccessToken()) return true;
    pass.business.reset();
    const QVariantMap account{{"email", business ? "owner@norvia.ai" : "demo@norvia.ai"}, {"password", "demo1234"}};
    if (!awaitTask(AuthService::loginUser(account)).success) return false;
    if (business) {
      const std::optional<LoginResponse> accounts = awaitTask(AuthService::fetchLoginAccounts());
      if (!accounts || accounts->businessOptions.isEmpty()) return false;
      if (!awaitTask(AuthService::loginUser2(accounts->userId, accounts->businessOptions.first().businessUserRoleId)).success)
        return false;
    }
    pass.business = business;
    return true;
  }

  /// Nobody signed in, as before the sign-in pages.
  static void signOut(Pass& pass) {
    if (!pass.business) return;
    awaitTask(LocalStorage::clearTokens());
    AuthState::setLoggedIn(false);
    pass.business.reset();
  }

  /// Opens a route as "Go to" does, signed in as its user (a sign-in page
  /// signed out), and waits for its loads; the checks' faults of what it
  /// shows, then what Qt said meanwhile.
  static QStringList openAndCheck(Pass& pass, const RouteEntry& entry, int checks) {
    QStringList faults;
    if (!entry.guarded) {
      signOut(pass);
    } else if (!signIn(pass, smokeForBusiness(entry))) {
      return {QStringLiteral("sign-in refused")};
    }
    NavigationService::instance()->offAllNamed(smokeAddress(entry));
    ViewHarness::settle(10);
    if (pass.view.currentPage() == nullptr || NavigationService::instance()->currentPath() != smokeAddress(entry).section(QLatin1Char('?'), 0, 0))
      return {QStringLiteral("not opened")};
    if (!QTest::qWaitFor(smokePageLoaded, 20000)) faults << QStringLiteral("still loading after 20 s");
    // The checks wait for the page to be laid out and drawn.
    if (checks & TextFit) faults << pass.view.textFitFaults();
    if (checks & Contrast) faults << pass.view.contrastFaults(smokeAllowedPairs(entry));
    if (checks & Names) faults << accessibilityFaults(pass.view.window(), pass.view.currentPage());
    if ((checks & EnglishLeft) && smokeOwnPage(entry)) {
      const QStringList page = smokeEnglishLeft(pass.view, pass.gatewayTexts);
      faults << page;
      // The dialogs the page builds, each opened: what they show and say.
      if (checks & DialogsEnglishLeft) {
        eachPageDialog(pass.view.window(), pass.view.currentPage(), [&](const QString& what, QQuickItem*) {
          for (const QString& fault : smokeEnglishLeft(pass.view, pass.gatewayTexts))
            if (!page.contains(fault)) faults << what + QLatin1String(": ") + fault;
        });
      }
    }
    const QStringList messages = ViewHarness::messages();
    if (!messages.isEmpty()) faults << messages.join(QLatin1Char('\n'));
    ViewHarness::clearMessages();
    return faults;
  }

  /// Opens every route (those whose place in the table `take` accepts) in a
  /// window of this width, language, theme and menu, and checks each.
  static void checkEveryRoute(int width, bool condensed, const QString& language, int mode, int checks,
                              const std::function<bool(int)>& take = {}) {
    const std::unique_ptr<Pass> pass = startPass(width);
    QVERIFY(pass);
    if (AppNotifier::instance()->leftBarCondensed() != condensed) AppNotifier::instance()->toggleLeftBarCondensed();
    AppNotifier::instance()->setThemeMode(AppNotifier::Mode(mode));
    // The system mode settles on one look, the desktop's.
    if (mode == AppNotifier::System) QCOMPARE(AppNotifier::instance()->dark(), ThemeCustomizer::desktopPrefersDark());
    awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode(language)));
    ViewHarness::clearMessages();
    QStringList faults;
    const QList<RouteEntry>& table = NavigationService::table();
    for (int index = 0; index < table.size(); ++index) {
      if (take && !take(index)) continue;
      const QString name = smokeAddress(table.at(index));
      for (const QString& fault : openAndCheck(*pass, table.at(index), checks)) faults << name + QLatin1String(": ") + fault;
    }
    smokeReport(faults);
  }

 private slots:
  void startsOnTheSignInRoute() {
    TestEnvironment env;
    env.initStorage();
    ViewHarness view;
    QVERIFY(view.start());
    QCOMPARE(NavigationService::instance()->currentRoute(), QStringLiteral("/auth/login"));
    QVERIFY(view.currentPage() != nullptr);

    // Signed out, a guarded route lands on the sign-in page.
    NavigationService::instance()->toNamed(QStringLiteral("/projects"));
    ViewHarness::settle();
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/auth/login"));
  }

  // One row a width and a language, so that each stays well within a test
  // function's time on a busy machine. A width named in NORVIA_SMOKE_WIDTHS
  // that is none of the usual ones adds its rows, for a run by hand.
  void everyRouteAsAUserFirstSeesIt_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("checks");
    QTest::addColumn<int>("desktop");
    QList<int> widths = kFullWidths;
    for (const int width : smokeWidthsWanted()) {
      if (!widths.contains(width) && !kMiddleWidths.contains(width)) widths.append(width);
    }
    bool any = false;
    for (const int width : widths) {
      if (!smokeWidthWanted(width)) continue;
      for (const char* code : kLanguages) {
        const QString language = QString::fromLatin1(code);
        const bool english = language == QLatin1String("en");
        const bool dark = language == QLatin1String("sw");
        // The system mode, drawn as the desktop's setting says: Spanish at
        // 1280 with the desktop dark, French at 390 with it light.
        const int desktop = language == QLatin1String("es") && width == 1280 ? 1
                            : language == QLatin1String("fr") && width == 390 ? 0
                                                                              : -1;
        const int mode = desktop >= 0 ? AppNotifier::System : dark ? AppNotifier::Dark : AppNotifier::Light;
        // The dialogs' words in each language once, at the default width.
        const int checks = TextFit | (english ? Names | Contrast : EnglishLeft) | (dark || desktop >= 0 ? Contrast : 0) |
                           (!english && width == 1280 ? DialogsEnglishLeft : 0);
        QTest::addRow("%d %s%s", width, code, desktop == 1 ? " system, desktop dark" : desktop == 0 ? " system, desktop light" : "")
            << width << language << mode << checks << desktop;
        any = true;
      }
    }
    SKIP_UNLESS_ROWS(any);
  }
  void everyRouteAsAUserFirstSeesIt() {
    QFETCH(int, width);
    QFETCH(QString, language);
    QFETCH(int, mode);
    QFETCH(int, checks);
    QFETCH(int, desktop);
    std::optional<DesktopColours> colours;
    if (desktop >= 0) colours.emplace(desktop == 1);
    checkEveryRoute(width, false, language, mode, checks);
  }

  // The largest width with the left menu condensed: the routes dealt out
  // among the languages in the table's order.
  void everyRouteFitsBesideTheCondensedMenu_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("turn");
    bool any = false;
    for (int turn = 0; turn < int(std::size(kLanguages)) && smokeWidthWanted(1920); ++turn) {
      QTest::addRow("1920 %s", kLanguages[turn]) << QString::fromLatin1(kLanguages[turn]) << turn;
      any = true;
    }
    SKIP_UNLESS_ROWS(any);
  }
  void everyRouteFitsBesideTheCondensedMenu() {
    QFETCH(QString, language);
    QFETCH(int, turn);
    const int count = int(std::size(kLanguages));
    checkEveryRoute(1920, true, language, AppNotifier::Light, TextFit, [=](int index) { return index % count == turn; });
  }

  // The middle widths: in each language the routes are dealt out among them
  // in the table's order (the first to 700, the next to 1000, the next to
  // 1440, and so on), the deal turned by one width from one language to the
  // next.
  void everyRouteFitsAtOneMiddleWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("turn");
    bool any = false;
    for (int turn = 0; turn < int(std::size(kLanguages)); ++turn) {
      for (const int width : kMiddleWidths) {
        if (!smokeWidthWanted(width)) continue;
        QTest::addRow("%d %s", width, kLanguages[turn]) << width << QString::fromLatin1(kLanguages[turn]) << turn;
        any = true;
      }
    }
    SKIP_UNLESS_ROWS(any);
  }
  void everyRouteFitsAtOneMiddleWidth() {
    QFETCH(int, width);
    QFETCH(QString, language);
    QFETCH(int, turn);
    const qsizetype dealt = kMiddleWidths.indexOf(width);
    const auto count = kMiddleWidths.size();
    checkEveryRoute(width, false, language, AppNotifier::Light, TextFit,
                    [=](int index) { return (index + turn) % count == dealt; });
  }

  // Every control within reach at the two ends of the window's widths, 720
  // high: each route opened as its user sees it, scrolled to its end as a
  // user scrolls (the page, then each list in sight inside it), shows its
  // last control wholly in the window and in the views that hold it, and no
  // control cut at the bottom of what shows it. In English, and in Spanish,
  // whose texts are the longest, at the small width.
  void everyRouteKeepsItsLastControlInReach_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("height");
    QList<std::tuple<int, int, QString>> rows{{390, 720, "en"}, {390, 720, "es"}, {1280, 720, "en"}};
    // A size named in NORVIA_SMOKE_WIDTHS that is none of these adds its row
    // in English, for a run by hand.
    static const QRegularExpression size(QStringLiteral("^(\\d+)x(\\d+)$"));
    for (const QString& named : smokeSizesWanted()) {
      const QRegularExpressionMatch match = size.match(named);
      const auto same = [&match](const auto& row) {
        return std::get<0>(row) == match.captured(1).toInt() && std::get<1>(row) == match.captured(2).toInt();
      };
      if (match.hasMatch() && std::none_of(rows.cbegin(), rows.cend(), same))
        rows.append({match.captured(1).toInt(), match.captured(2).toInt(), QStringLiteral("en")});
    }
    bool any = false;
    for (const auto& [width, height, code] : std::as_const(rows)) {
      if (!smokeSizeWanted(width, height)) continue;
      QTest::addRow("%dx%d %s", width, height, qPrintable(code)) << width << code << height;
      any = true;
    }
    SKIP_UNLESS_ROWS(any);
  }
  void everyRouteKeepsItsLastControlInReach() {
    QFETCH(int, width);
    QFETCH(QString, language);
    QFETCH(int, height);
    const std::unique_ptr<Pass> pass = startPass(width, false, height);
    QVERIFY(pass);
    AppNotifier::instance()->setThemeMode(AppNotifier::Light);
    awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode(language)));
    ViewHarness::clearMessages();
    QStringList faults;
    for (const RouteEntry& entry : NavigationService::table()) {
      const QString name = smokeAddress(entry);
      QStringList seen = openAndCheck(*pass, entry, 0);
      seen << smokeReachFaults(pass->view);
      for (const QString& fault : std::as_const(seen)) faults << name + QLatin1String(": ") + fault;
    }
    smokeReport(faults);
  }

  // A failed load shows the same way on every page of a kind: the scaffold's
  // failure in place of the page's body (a list page, a record's page), or
  // the failure in place of a list on a page that shows more (a prediction
  // page's history, the gallery of images). One page of each kind, each
  // answered badly in its own way (a proxy's page, a text that is not JSON,
  // JSON of the wrong shape, nothing), at the small and the default width:
  // its texts fit in every language and say what went wrong in it, a screen
  // reader can name it, and it reads in both themes.
  void failedPagesAsAUserSeesThem_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("checks");
    bool any = false;
    for (const int width : {1280, 390}) {
      if (!smokeWidthWanted(width)) continue;
      for (const char* code : kLanguages) {
        const QString language = QString::fromLatin1(code);
        const bool english = language == QLatin1String("en");
        const bool dark = language == QLatin1String("sw");
        QTest::addRow("%d %s", width, code) << width << language << int(dark ? AppNotifier::Dark : AppNotifier::Light)
                                            << (TextFit | (english ? Names | Contrast : EnglishLeft) | (dark ? Contrast : 0));
        any = true;
      }
    }
    SKIP_UNLESS_ROWS(any);
  }
  void failedPagesAsAUserSeesThem() {
    QFETCH(int, width);
    QFETCH(QString, language);
    QFETCH(int, mode);
    QFETCH(int, checks);
    const std::unique_ptr<Pass> pass = startPass(width, true);
    QVERIFY(pass);
    // The dashboard the window opens on asks for its statistics in English and
    // fails in its words: its failure is in before the language changes, so
    // that no English phrase comes in after it.
    QTRY_VERIFY_WITH_TIMEOUT(pass->failing->count(QStringLiteral("POST"), QUrl(AppConstant::dashboardStatsUrl()).path()) > 0, 20000);
    QVERIFY(QTest::qWaitFor(smokePageLoaded, 20000));
    AppNotifier::instance()->setThemeMode(AppNotifier::Mode(mode));
    awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode(language)));
    ViewHarness::clearMessages();
    const QList<std::pair<QString, FakeResponse>> kinds{
        {RoutesName::projects(),
         FakeResponse::text(502, "<html><body><h1>502 Bad Gateway</h1></body></html>", "text/html")},
        {RoutesName::dataAnalyticsDataset(), FakeResponse::text(200, "Service unavailable")},
        {RoutesName::predictionsText(), FakeResponse::text(200, "\"ready\"", "application/json")},
        {RoutesName::images(), FakeResponse::empty(200)},
    };
    QStringList faults;
    for (const auto& [route, answer] : kinds) {
      failAll(*pass, answer);
      const RouteEntry entry = *std::find_if(NavigationService::table().cbegin(), NavigationService::table().cend(),
                                             [&route](const RouteEntry& e) { return e.path == route; });
      QStringList seen = openAndCheck(*pass, entry, checks);
      if (!ViewHarness::shown(pass->view.findInPage(QStringLiteral("pageFailure"))))
        seen << QStringLiteral("no failure shown");
      for (const QString& fault : seen) faults << route + QLatin1String(": ") + fault;
    }
    smokeReport(faults);
  }

  void theFramesPopupsAreNamedForAScreenReader_data() {
    QTest::addColumn<int>("width");
    bool any = false;
    for (const int width : kFullWidths) {
      if (!smokeWidthWanted(width)) continue;
      QTest::addRow("%d", width) << width;
      any = true;
    }
    SKIP_UNLESS_ROWS(any);
  }
  void theFramesPopupsAreNamedForAScreenReader() {
    QFETCH(int, width);
    const std::unique_ptr<Pass> pass = startPass(width);
    QVERIFY(pass);
    ViewHarness& view = pass->view;
    QStringList faults;
    const auto check = [&](const QString& what) {
      for (const QString& fault : shownAccessibilityFaults(view.window())) faults << what + QLatin1String(": ") + fault;
    };
    // A menu opened by its anchor, and closed by Escape.
    const auto menu = [&](const QString& anchor) {
      QVERIFY2(view.click(anchor), qPrintable(anchor));
      ViewHarness::settle(100);
      check(anchor);
      view.pressKey(Qt::Key_Escape);
    };
    menu(QStringLiteral("loginLanguageMenu"));

    QVERIFY(signIn(*pass, true));
    NavigationService::instance()->offAllNamed(QStringLiteral("/dashboard"));
    QVERIFY(QTest::qWaitFor(smokePageLoaded, 20000));
    if (width >= 769) {
      menu(QStringLiteral("languageMenu"));
      menu(QStringLiteral("accountMenu"));
      QVERIFY(view.click(QStringLiteral("settingsButton")));
    } else {
      menu(QStringLiteral("smallAccountMenu"));
      QVERIFY(view.click(QStringLiteral("drawerButton")));
      QVERIFY(view.waitForPopup(QStringLiteral("leftDrawer")));
      check(QStringLiteral("leftDrawer"));
      view.pressKey(Qt::Key_Escape);
      QTRY_VERIFY(view.popupGone(QStringLiteral("leftDrawer")));
      QVERIFY(view.click(QStringLiteral("smallSettingsButton")));
    }
    // The theme panel (by its button), the two confirmations, and the "Go to"
    // field (Ctrl+L).
    QVERIFY(view.waitForPopup(QStringLiteral("themePanel")));
    check(QStringLiteral("themePanel"));
    for (QObject* panel : view.popups(QStringLiteral("themePanel"))) QMetaObject::invokeMethod(panel, "close");
    QTRY_VERIFY(view.popupGone(QStringLiteral("themePanel")));
    auto question = MessageHub::instance()->confirm(QStringLiteral("Delete this project?"));
    QVERIFY(view.waitForPopup(QStringLiteral("confirmDialog")));
    check(QStringLiteral("confirmDialog"));
    view.pressKey(Qt::Key_Escape);
    QVERIFY(!awaitTask(std::move(question)));
    QTRY_VERIFY(view.popupGone(QStringLiteral("confirmDialog")));
    auto titled = MessageHub::instance()->confirmDefault(QStringLiteral("Delete"), QStringLiteral("Delete this task?"));
    QVERIFY(view.waitForPopup(QStringLiteral("defaultConfirmDialog")));
    check(QStringLiteral("defaultConfirmDialog"));
    view.pressKey(Qt::Key_Escape);
    QVERIFY(!awaitTask(std::move(titled)));
    QTRY_VERIFY(view.popupGone(QStringLiteral("defaultConfirmDialog")));
    view.pressKey(Qt::Key_L, Qt::ControlModifier);
    QVERIFY(view.waitForPopup(QStringLiteral("goToRoute")));
    check(QStringLiteral("goToRoute"));
    view.pressKey(Qt::Key_Escape);
    ViewHarness::clearMessages();
    smokeReport(faults);
  }
};

QTEST_MAIN(TestRouteSmoke)
#include "tst_route_smoke.moc"
