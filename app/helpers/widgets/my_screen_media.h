#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantMap>

#include <optional>

/// The six screen classes, by window width.
enum class MyScreenMediaType { xs, sm, md, lg, xl, xxl };

/// Whether a grid cell is shown for a screen class.
enum class MyDisplayType { block, none };

namespace MyScreenMediaTypes {
/// xs, sm, md, lg, xl, xxl: every walk over the classes uses this order.
[[nodiscard]] const QList<MyScreenMediaType>& list();
/// "xs" … "xxl".
[[nodiscard]] QString className(MyScreenMediaType type);
/// The upper width limit: 576, 769, 1200, 1400, 1800, 4000.
[[nodiscard]] double maxWidth(MyScreenMediaType type);
[[nodiscard]] std::optional<MyScreenMediaType> fromClassName(const QString& name);
}  // namespace MyScreenMediaTypes

/// Screen classes and the size texts of the 12-column grid. QML reaches it
/// as the singleton MyScreenMedia.
class MyScreenMedia : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  [[nodiscard]] static MyScreenMedia* instance();
  static MyScreenMedia* create(QQmlEngine*, QJSEngine*);

  /// The first class whose limit lies above the width, else xxl.
  [[nodiscard]] static MyScreenMediaType getTypeFromWidth(double width);
  /// "lg-6 md-12" → a column count for every class (12 where none is given).
  [[nodiscard]] static QMap<MyScreenMediaType, double> getFlexedDataFromString(const QString& text);
  /// "md-none" → a display for every class (block where none is given).
  [[nodiscard]] static QMap<MyScreenMediaType, MyDisplayType> getDisplayDataFromString(const QString& text);

  /// Completes a partial class map: a class without a value takes the next
  /// smaller class's, xs the default.
  template <typename V>
  [[nodiscard]] static QMap<MyScreenMediaType, V> getFilledMedia(const QMap<MyScreenMediaType, V>& partial,
                                                                 const V& defaultValue) {
    QMap<MyScreenMediaType, V> filled;
    V last = defaultValue;
    for (MyScreenMediaType type : MyScreenMediaTypes::list()) {
      last = partial.value(type, last);
      filled.insert(type, last);
    }
    return filled;
  }

  /// QML: the class name ("xs" … "xxl") of a window width.
  Q_INVOKABLE QString typeFromWidth(double width) const;
  /// QML: the position of a class in the list (xs 0 … xxl 5), -1 if unknown.
  Q_INVOKABLE int typeIndex(const QString& className) const;
  /// QML: {xs: 12, sm: 12, …} for a size text.
  Q_INVOKABLE QVariantMap flexedData(const QString& sizes) const;
  /// QML: {xs: "block", …} for a display text.
  Q_INVOKABLE QVariantMap displayData(const QString& displays) const;

 private:
  explicit MyScreenMedia(QObject* parent = nullptr);
};

/// One cell of the grid as the layout sees it.
struct MyFlexCell {
  QString sizes;
  QString displays;
};

/// Where a cell is drawn: its box in the grid and the gutters inside it.
struct MyFlexBox {
  int index = -1;  ///< the cell's position among the grid's cells
  double x = 0;
  int run = 0;  ///< the visual row (runs wrap by pixel width)
  double width = 0;
  double leftPadding = 0;
  double rightPadding = 0;
};

/// The rules of the 12-column grid.
class MyFlex {
 public:
  /// The rows of cell indexes for a class: cells hidden for it are left out,
  /// and a row closes when its column sum would pass 12.
  [[nodiscard]] static QList<QList<int>> getGrouped(const QList<MyFlexCell>& cells, MyScreenMediaType type);
  /// The gutters {left, right} of the cell at `index` in a row of `length`.
  [[nodiscard]] static std::pair<double, double> getPadding(int index, int length, bool contentPadding,
                                                           std::optional<double> spacing);
  /// The boxes of the shown cells for a class and an available width, with
  /// `spacing` between boxes (none: 0) and wrapped into runs as a wrapping
  /// row does.
  [[nodiscard]] static QList<MyFlexBox> layout(const QList<MyFlexCell>& cells, MyScreenMediaType type, double width,
                                               bool contentPadding, std::optional<double> spacing);
};
