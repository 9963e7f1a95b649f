// The keyboard focus is plain to see on every kit control: given the focus by
// Tab, a control draws a mark at least 2 pixels wide all round it (its ring,
// or a field's focused border), in a colour that stands out at least 3:1 from
// what is around it, in the light and the dark theme, read from the window's
// pixels.
#include "helpers/theme/app_notifier.h"
#include "helpers/theme/theme_bridge.h"
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QColor>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <utility>

namespace {

/// A colour's relative luminance, as the contrast ratio reads it.
qreal focusRingsLuminance(QRgb colour) {
  const auto channel = [](int value) {
    const qreal c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

qreal focusRingsContrast(QRgb a, QRgb b) {
  const qreal la = focusRingsLuminance(a);
  const qreal lb = focusRingsLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// The focus mark on the weakest of the item's four sides.
struct FocusMark {
  /// How wide it is, in whole pixels.
  qreal width = 0;
  /// Its colour's contrast with what lies just outside it there.
  qreal contrast = 0;
  /// Its colour's contrast with what lies just inside it, above and below
  /// the control (at its sides a slider's thumb has its track): a ring that
  /// runs into a checked box of its own colour is no ring.
  qreal inner = 0;
};

/// The focus mark around `box`: along a line across each side's middle, from
/// 10 pixels outside to 10 inside, each pixel counts by how far the focus
/// moved it from its colour towards the mark's (the colour of the changed
/// pixel nearest the kit's focus colour), so that a 2-pixel ring drawn across 3 pixels' edges by
/// smoothing still counts 2, and a border that turns the mark's colour counts
/// whole; the mark's colour is set against what lies just outside and just
/// inside it.
FocusMark markAround(const QImage& without, const QImage& with, const QRect& box) {
  const auto distance = [](QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
  };
  const QRect inside(QPoint(0, 0), with.size());
  const auto across = [&](QPoint from, QPoint step) {
    QList<QPoint> line;
    for (int i = 0; i < 20; ++i) {
      const QPoint at = from + i * step;
      if (inside.contains(at)) line.append(at);
    }
    // The mark: of the pixels the focus changed (by 40 at least), the one
    // nearest the kit's focus colour (a ring's band of another colour
    // around it changes pixels too).
    const QRgb focus = ThemeBridge::instance()->focusColor().rgb();
    QPoint most;
    int nearest = 1000;
    for (const QPoint& at : line) {
      if (distance(without.pixel(at), with.pixel(at)) < 40) continue;
      const int off = distance(with.pixel(at), focus);
      if (off < nearest) std::tie(most, nearest) = std::pair(at, off);
    }
    if (nearest == 1000) return FocusMark{};  // nothing there to see
    const QRgb mark = with.pixel(most);
    FocusMark found;
    for (const QPoint& at : line) {
      const int away = distance(without.pixel(at), mark);
      if (away >= 20) found.width += std::clamp(qreal(distance(without.pixel(at), with.pixel(at))) / away, 0.0, 1.0);
    }
    // What lies just outside the mark's outermost pixel (2 further, past its
    // smoothed edge) and right inside its innermost.
    qsizetype outer = 0;
    while (outer < line.size() && distance(with.pixel(line.at(outer)), mark) > 40) ++outer;
    qsizetype inner = outer;
    while (inner < line.size() && distance(with.pixel(line.at(inner)), mark) <= 40) ++inner;
    found.contrast = focusRingsContrast(mark, with.pixel(line.at(std::max<qsizetype>(0, outer - 2))));
    found.inner = focusRingsContrast(mark, with.pixel(line.at(std::min<qsizetype>(line.size() - 1, inner))));
    return found;
  };
  const QPoint middle = box.center();
  const FocusMark top = across({middle.x(), box.top() - 10}, {0, 1});
  const FocusMark bottom = across({middle.x(), box.bottom() + 10}, {0, -1});
  FocusMark weakest{1e9, 1e9, std::min(top.inner, bottom.inner)};
  for (const FocusMark& side : {top, bottom, across({box.left() - 10, middle.y()}, {1, 0}),
                                across({box.right() + 10, middle.y()}, {-1, 0})}) {
    weakest.width = std::min(weakest.width, side.width);
    weakest.contrast = std::min(weakest.contrast, side.contrast);
  }
  return weakest;
}

QQuickItem* outlineIn(QQuickItem* item) {
  return ViewHarness::firstItem(
      item, [](QQuickItem* each) { return QByteArray(each->metaObject()->className()).startsWith("FieldOutline_QMLTYPE"); });
}

}  // namespace

class TestViewFocusRings : public QObject {
  Q_OBJECT

  /// The focus mark around `marked` once Tab has given the focus to
  /// `control` (or an item inside it); a width of -1 when Tab does not reach it.
  static FocusMark focusMarkByTab(ViewHarness& view, QQuickItem* control, QQuickItem* marked) {
    QQuickWindow* window = view.window();
    if (!view.waitForFrame()) return FocusMark{-1, 0};
    const QImage without = window->grabWindow();
    const auto reached = [&] {
      const QQuickItem* focused = window->activeFocusItem();
      return focused != nullptr && (focused == control || control->isAncestorOf(focused));
    };
    for (int i = 0; i < 10 && !reached(); ++i) QTest::keyClick(window, Qt::Key_Tab);
    if (!reached()) return FocusMark{-1, 0};
    (void)view.waitForFrame();
    const QImage with = window->grabWindow();
    const QRect box = marked->mapRectToScene(QRectF(0, 0, marked->width(), marked->height())).toAlignedRect();
    return markAround(without, with, box);
  }

 private slots:
  // The sign-in page's filled "Log in" button, reached by Tab.
  void theSignInButtonsRing() {
    TestEnvironment env;
    env.initStorage();
    ViewHarness view;
    QVERIFY(view.start(1280, 800));
    QQuickItem* button = view.find(QStringLiteral("loginBtn"));
    QVERIFY(button != nullptr);
    QVERIFY(view.tabTo(QStringLiteral("loginBtn")));
    const QImage with = view.window()->grabWindow();
    view.pressKey(Qt::Key_Tab);
    (void)view.waitForFrame();
    QVERIFY(!button->hasActiveFocus());
    const QImage without = view.window()->grabWindow();
    const QRect box = button->mapRectToScene(QRectF(0, 0, button->width(), button->height())).toAlignedRect();
    const FocusMark mark = markAround(without, with, box);
    qInfo("the sign-in button's ring: %.2f px, %.2f:1", mark.width, mark.contrast);
    QVERIFY2(mark.width >= 1.9, qPrintable(QString::number(mark.width)));
    QVERIFY2(mark.contrast >= 3, qPrintable(QString::number(mark.contrast)));
    ViewHarness::clearMessages();
  }

  void everyKitControlsRing_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("mode");
    const auto row = [](const char* name, const char* control) {
      QTest::addRow("%s, light", name) << QString::fromUtf8(control) << int(AppNotifier::Light);
      QTest::addRow("%s, dark", name) << QString::fromUtf8(control) << int(AppNotifier::Dark);
    };
    row("filled button", R"(MyButton { MyText { text: "Log in" } })");
    row("block button", R"(MyButton { form: "block"; width: 200; MyText { text: "Log in" } })");
    row("outlined button", R"(MyButton { form: "outlined"; borderColor: "gray"; MyText { text: "Cancel" } })");
    row("text button", R"(MyButton { form: "text"; MyText { text: "More" } })");
    row("icon button", R"(SquareButton { glyph: "send"; toolTip: "Edit" })");
    row("link", R"(TextLink { text: "Forgot password?" })");
    row("field", R"(FormField { width: 220; label: "E-mail" })");
    row("filled field", R"(FormField { width: 220; label: "Title"; filled: true })");
    row("drop-down", R"(SearchableDropDown { width: 220; label: "Language"; choices: ["en", "fr"] })");
    row("switch", R"(CustomSwitch { label: "Dark" })");
    row("check box", R"(MyCheckBox { text: "Remember me" })");
    row("checked box", R"(MyCheckBox { text: "Remember me"; checked: true })");
    row("labelled switch", R"(MySwitch { text: "Several files" })");
    row("radio button", R"(MyRadioButton { text: "Nile"; checked: true })");
    row("slider", R"(MySlider { width: 220; to: 10; value: 4 })");
    row("rich slider", R"(MyRichSlider { width: 220; to: 10; value: 4 })");
  }
  void everyKitControlsRing() {
    QFETCH(QString, control);
    QFETCH(int, mode);
    TestEnvironment env;
    env.initStorage();
    ViewHarness view;
    QVERIFY(view.start(600, 400));
    AppNotifier::instance()->setThemeMode(AppNotifier::Mode(mode));
    QQmlComponent component(qmlEngine(view.root()));
    component.setData(QStringLiteral(R"(
      import QtQuick
      import QtQuick.Controls
      import Norvia
      import Norvia.Core
      Rectangle {
        z: 100
        width: 600; height: 400
        color: Theme.theme.scaffoldBackgroundColor
        Item {
          x: 60; y: 60; width: childrenRect.width; height: childrenRect.height
          %1
        }
      })")
                          .arg(control)
                          .toUtf8(),
                      QUrl());
    std::unique_ptr<QObject> made(component.create());
    QVERIFY2(made != nullptr, qPrintable(component.errorString()));
    auto* scene = qobject_cast<QQuickItem*>(made.get());
    scene->setParentItem(view.window()->contentItem());
    QQuickItem* item = scene->childItems().constFirst()->childItems().constFirst();
    // Only this scene takes the keyboard: the page below lets it go.
    view.window()->contentItem()->childItems().constFirst()->setEnabled(false);
    // A field marks its outline, a check box or a radio its box, a slider its
    // thumb, not their labels.
    QQuickItem* marked = item->property("indicator").value<QQuickItem*>();
    if (marked == nullptr) marked = item->property("handle").value<QQuickItem*>();
    if (marked == nullptr) marked = outlineIn(item);
    const FocusMark mark = focusMarkByTab(view, item, marked != nullptr ? marked : item);
    qInfo("%s: %.2f px, %.2f:1 outside, %.2f:1 inside", QTest::currentDataTag(), mark.width, mark.contrast, mark.inner);
    QVERIFY2(mark.width >= 1.9, qPrintable(QString::number(mark.width)));
    QVERIFY2(mark.contrast >= 3, qPrintable(QString::number(mark.contrast)));
    QVERIFY2(mark.inner >= 3, qPrintable(QString::number(mark.inner)));
    made.reset();
    ViewHarness::clearMessages();
  }
};

QTEST_MAIN(TestViewFocusRings)
#include "tst_view_focus_rings.moc"
