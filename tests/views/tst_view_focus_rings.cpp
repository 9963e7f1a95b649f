// The keyboard focus is plain to see on every kit control: given the focus by
// Tab, a control draws a mark at least 2 pixels wide all round it (its ring,
// or a field's focused border), in the light and the dark theme, read from
// the window's pixels.
#include "helpers/theme/app_notifier.h"
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>

namespace {

/// How wide the focus mark is on the thinnest of the item's four sides, in
/// whole pixels: along a line across each side's middle, from 10 pixels
/// outside to 10 inside, each pixel counts by how far the focus moved it from
/// its colour towards the mark's (the colour of the most changed pixel), so
/// that a 2-pixel ring drawn across 3 pixels' edges by smoothing still counts
/// 2, and a border that turns the mark's colour counts whole.
qreal markWidth(const QImage& without, const QImage& with, const QRect& box) {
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
    QPoint most;
    int mostChange = 0;
    for (const QPoint& at : line) {
      const int change = distance(without.pixel(at), with.pixel(at));
      if (change > mostChange) std::tie(most, mostChange) = std::pair(at, change);
    }
    if (mostChange < 40) return 0.0;  // nothing there to see
    const QRgb mark = with.pixel(most);
    qreal width = 0;
    for (const QPoint& at : line) {
      const int away = distance(without.pixel(at), mark);
      if (away >= 20) width += std::clamp(qreal(distance(without.pixel(at), with.pixel(at))) / away, 0.0, 1.0);
    }
    return width;
  };
  const QPoint middle = box.center();
  return std::min({across({middle.x(), box.top() - 10}, {0, 1}), across({middle.x(), box.bottom() + 10}, {0, -1}),
                   across({box.left() - 10, middle.y()}, {1, 0}), across({box.right() + 10, middle.y()}, {-1, 0})});
}

QQuickItem* outlineIn(QQuickItem* item) {
  return ViewHarness::firstItem(
      item, [](QQuickItem* each) { return QByteArray(each->metaObject()->className()).startsWith("FieldOutline_QMLTYPE"); });
}

}  // namespace

class TestViewFocusRings : public QObject {
  Q_OBJECT

  /// The focus mark's width around `marked` once Tab has given the focus to
  /// `control` (or an item inside it); -1 when Tab does not reach it.
  static qreal focusMarkByTab(ViewHarness& view, QQuickItem* control, QQuickItem* marked) {
    QQuickWindow* window = view.window();
    if (!view.waitForFrame()) return -1;
    const QImage without = window->grabWindow();
    const auto reached = [&] {
      const QQuickItem* focused = window->activeFocusItem();
      return focused != nullptr && (focused == control || control->isAncestorOf(focused));
    };
    for (int i = 0; i < 10 && !reached(); ++i) QTest::keyClick(window, Qt::Key_Tab);
    if (!reached()) return -1;
    (void)view.waitForFrame();
    const QImage with = window->grabWindow();
    const QRect box = marked->mapRectToScene(QRectF(0, 0, marked->width(), marked->height())).toAlignedRect();
    return markWidth(without, with, box);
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
    const qreal width = markWidth(without, with, box);
    qInfo("the sign-in button's ring: %.2f px", width);
    QVERIFY2(width >= 1.9, qPrintable(QString::number(width)));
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
    row("drop-down", R"(SearchableDropDown { width: 220; label: "Language"; choices: ["en", "fr"] })");
    row("switch", R"(CustomSwitch { label: "Dark" })");
    row("check box", R"(MyCheckBox { text: "Remember me" })");
    row("labelled switch", R"(MySwitch { text: "Several files" })");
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
    // A field marks its outline, and a check box its box, not their labels.
    QQuickItem* marked = item->property("indicator").value<QQuickItem*>();
    if (marked == nullptr) marked = outlineIn(item);
    const qreal width = focusMarkByTab(view, item, marked != nullptr ? marked : item);
    qInfo("%s: %.2f px", QTest::currentDataTag(), width);
    QVERIFY2(width >= 1.9, qPrintable(QString::number(width)));
    made.reset();
    ViewHarness::clearMessages();
  }
};

QTEST_MAIN(TestViewFocusRings)
#include "tst_view_focus_rings.moc"
