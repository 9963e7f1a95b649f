/*
 * Sorts window widths into six screen classes and lays out a 12-column grid for the class in
 * force. Size and display texts go through walkTokens into a partial map, which getFilledMedia
 * completes from narrow to wide, so a class inherits from the narrower one. MyFlex reads those
 * maps for each cell: getGrouped makes rows by column sum, getPadding sets the gutters by place in
 * the row, and layout turns both into pixel boxes that wrap by their own widths.
 */
#include "my_screen_media.h"

#include "helpers/theme/app_style.h"

#include <QJSEngine>

#include <cmath>

namespace MyScreenMediaTypes {

// The order carries meaning: getTypeFromWidth stops at the first limit above the width,
// getFilledMedia hands values along it, and walkTokens goes through it backwards.
const QList<MyScreenMediaType>& list() {
  static const QList<MyScreenMediaType> types{MyScreenMediaType::xs, MyScreenMediaType::sm, MyScreenMediaType::md,
                                               MyScreenMediaType::lg, MyScreenMediaType::xl, MyScreenMediaType::xxl};
  return types;
}

QString className(MyScreenMediaType type) {
  switch (type) {
    case MyScreenMediaType::xs: return QStringLiteral("xs");
    case MyScreenMediaType::sm: return QStringLiteral("sm");
    case MyScreenMediaType::md: return QStringLiteral("md");
    case MyScreenMediaType::lg: return QStringLiteral("lg");
    case MyScreenMediaType::xl: return QStringLiteral("xl");
    case MyScreenMediaType::xxl: return QStringLiteral("xxl");
  }
  return {};
}

double maxWidth(MyScreenMediaType type) {
  switch (type) {
    case MyScreenMediaType::xs: return 576;
    case MyScreenMediaType::sm: return 769;
    case MyScreenMediaType::md: return 1200;
    case MyScreenMediaType::lg: return 1400;
    case MyScreenMediaType::xl: return 1800;
    case MyScreenMediaType::xxl: return 4000;
  }
  return 4000;
}

std::optional<MyScreenMediaType> fromClassName(const QString& name) {
  for (MyScreenMediaType type : list()) {
    if (className(type) == name) return type;
  }
  return std::nullopt;
}

}  // namespace MyScreenMediaTypes

namespace {

// The class a token names, and the rest of the token once every
// "<class>-" is taken out. "xl" also occurs inside "xxl", so the classes are
// tried from the widest down: "xxl-none" names xxl, not xl. A token that
// names a class but whose rest the caller refuses lets the walk go on.
template <typename Accept>
void walkTokens(const QString& text, Accept accept) {
  const auto& classes = MyScreenMediaTypes::list();
  // Two spaces in a row give an empty token, which names no class and is passed over. When two
  // tokens name the same class, the later one wins, as both callers insert into a map.
  for (const QString& token : text.split(QLatin1Char(' '))) {
    for (auto it = classes.rbegin(); it != classes.rend(); ++it) {
      const MyScreenMediaType type = *it;
      const QString name = MyScreenMediaTypes::className(type);
      if (!token.contains(name)) continue;
      QString rest = token;
      // A token without the hyphen keeps its class name: "md" leaves "md", which a size text drops
      // as no number and a display text takes as block.
      rest.remove(name + QLatin1Char('-'));
      if (accept(type, rest)) break;
    }
  }
}

// Zero, negative and fractional counts pass here; layout keeps the resulting width from falling
// below 0.
std::optional<double> readNumber(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  // A count that is not finite cannot size a cell.
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

MyScreenMedia::MyScreenMedia(QObject* parent) : QObject(parent) {}

MyScreenMedia* MyScreenMedia::instance() {
  static MyScreenMedia* media = [] {
    auto* created = new MyScreenMedia;
    // An object handed out by create would otherwise belong to the QML engine, which would delete
    // it while the static pointer still led to it.
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return media;
}

MyScreenMedia* MyScreenMedia::create(QQmlEngine*, QJSEngine*) { return instance(); }

MyScreenMediaType MyScreenMedia::getTypeFromWidth(double width) {
  for (MyScreenMediaType type : MyScreenMediaTypes::list()) {
    // The limit itself belongs to the next class: 575 is xs, 576 is sm. From 4000 on no limit is
    // above the width, and the fallback answers xxl.
    if (MyScreenMediaTypes::maxWidth(type) > width) return type;
  }
  return MyScreenMediaType::xxl;
}

QMap<MyScreenMediaType, double> MyScreenMedia::getFlexedDataFromString(const QString& text) {
  QMap<MyScreenMediaType, double> partial;
  walkTokens(text, [&](MyScreenMediaType type, const QString& rest) {
    const auto number = readNumber(rest);
    if (!number) return false;
    partial.insert(type, *number);
    return true;
  });
  // "md-4 lg-6" becomes xs 12, sm 12, md 4, lg 6, xl 6, xxl 6.
  return getFilledMedia(partial, 12.0);
}

QMap<MyScreenMediaType, MyDisplayType> MyScreenMedia::getDisplayDataFromString(const QString& text) {
  QMap<MyScreenMediaType, MyDisplayType> partial;
  walkTokens(text, [&](MyScreenMediaType type, const QString& rest) {
    partial.insert(type, rest == QLatin1String("none") ? MyDisplayType::none : MyDisplayType::block);
    return true;
  });
  return getFilledMedia(partial, MyDisplayType::block);
}

QString MyScreenMedia::typeFromWidth(double width) const { return MyScreenMediaTypes::className(getTypeFromWidth(width)); }

int MyScreenMedia::typeIndex(const QString& className) const {
  const auto type = MyScreenMediaTypes::fromClassName(className);
  // The enum's own value serves as the position, so the enum and list() must keep the same order.
  return type ? static_cast<int>(*type) : -1;
}

QVariantMap MyScreenMedia::flexedData(const QString& sizes) const {
  QVariantMap map;
  const auto data = getFlexedDataFromString(sizes);
  for (auto it = data.cbegin(); it != data.cend(); ++it) map.insert(MyScreenMediaTypes::className(it.key()), it.value());
  return map;
}

QVariantMap MyScreenMedia::displayData(const QString& displays) const {
  QVariantMap map;
  const auto data = getDisplayDataFromString(displays);
  for (auto it = data.cbegin(); it != data.cend(); ++it) {
    map.insert(MyScreenMediaTypes::className(it.key()),
               it.value() == MyDisplayType::none ? QStringLiteral("none") : QStringLiteral("block"));
  }
  return map;
}

// Counts 6, 6 and 4 give the rows {0, 1} and {2}: a sum of exactly 12 still fits, 16 does not.
QList<QList<int>> MyFlex::getGrouped(const QList<MyFlexCell>& cells, MyScreenMediaType type) {
  QList<QList<int>> rows;
  QList<int> row;
  double sum = 0;
  for (int i = 0; i < cells.size(); ++i) {
    // A hidden cell is skipped before the sum, so it takes up no columns and the next cell moves
    // into its place.
    if (MyScreenMedia::getDisplayDataFromString(cells[i].displays).value(type) != MyDisplayType::block) continue;
    const double count = MyScreenMedia::getFlexedDataFromString(cells[i].sizes).value(type, 12.0);
    sum += count;
    if (sum > 12) {
      // The row closes even when it is empty (a first cell wider than 12).
      rows.append(row);
      row = {i};
      sum = count;
    } else {
      row.append(i);
    }
  }
  if (!row.isEmpty()) rows.append(row);
  return rows;
}

std::pair<double, double> MyFlex::getPadding(int index, int length, bool contentPadding, std::optional<double> spacing) {
  const double half = spacing.value_or(AppStyle::flexSpacing()) / 2;
  if (contentPadding) return {half, half};
  // The outer edges of the row stay flush: with a spacing of 16, a row of three gets {0, 8}, {8,
  // 8}, {8, 0}, and a lone cell {0, 0}.
  return {index == 0 ? 0 : half, index == length - 1 ? 0 : half};
}

QList<MyFlexBox> MyFlex::layout(const QList<MyFlexCell>& cells, MyScreenMediaType type, double width,
                                bool contentPadding, std::optional<double> spacing) {
  QList<MyFlexBox> boxes;
  // Without a spacing the boxes touch, while getPadding falls back to the style's spacing for the
  // gutters.
  const double gap = spacing.value_or(0);
  const double tolerance = 1e-10;
  // Runs are counted across the rows. At width 1000 and spacing 16, three cells of 4 columns are
  // 333 wide each; the third would end at 1031 and wraps, and the next row's first cell may then
  // follow it in the same run.
  int run = 0;
  double runExtent = 0;
  bool runHasBoxes = false;
  for (const QList<int>& row : getGrouped(cells, type)) {
    for (int position = 0; position < row.size(); ++position) {
      const int index = row[position];
      const double count = MyScreenMedia::getFlexedDataFromString(cells[index].sizes).value(type, 12.0);
      MyFlexBox box;
      box.index = index;
      // Multiply first, then divide, then round down to a whole pixel.
      box.width = std::max(0.0, std::floor(width * count / 12));
      // The place in the row counts here, not the index among all cells, so hidden cells do not
      // shift the gutters.
      const auto [left, right] = getPadding(position, static_cast<int>(row.size()), contentPadding, spacing);
      box.leftPadding = left;
      box.rightPadding = right;
      // The boxes go into one wrapping run: a box that does not fit what is
      // left of the current run starts the next one.
      if (runHasBoxes && runExtent + gap + box.width > width + tolerance) {
        ++run;
        runExtent = 0;
        runHasBoxes = false;
      }
      // A box wider than the grid still gets a place: in an empty run it starts at 0 without a
      // check of its width.
      box.x = runHasBoxes ? runExtent + gap : 0;
      runExtent = box.x + box.width;
      runHasBoxes = true;
      box.run = run;
      boxes.append(box);
    }
  }
  return boxes;
}
