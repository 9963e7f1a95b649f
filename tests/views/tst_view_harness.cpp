// The view harness's watch over Qt's warnings: what it collects while a view
// is shown, what it lets pass, and that a warning no test took fails the test.
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QElapsedTimer>
#include <QFont>
#include <QFontMetricsF>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

/// A scene made from QML in the harness's engine and laid over its window
/// (none, with Qt's words in a warning, when it does not build).
std::unique_ptr<QObject> sceneOver(const ViewHarness& harness, const QByteArray& qml) {
  QQmlComponent component(qmlEngine(harness.root()));
  component.setData(qml, QUrl());
  std::unique_ptr<QObject> made(component.create());
  if (made == nullptr) {
    qWarning("%s", qPrintable(component.errorString()));
    return {};
  }
  qobject_cast<QQuickItem*>(made.get())->setParentItem(harness.window()->contentItem());
  return made;
}

}  // namespace

class TestViewHarness : public QObject {
  Q_OBJECT

 private slots:
  void collectsWarningsAboutTheViews_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("collected");
    QTest::addColumn<QString>("text");
    const QByteArray none;
    const QString said = QStringLiteral("said");
    QTest::newRow("default category, no file") << int(QtWarningMsg) << QByteArray("default") << none << true << said;
    QTest::newRow("critical") << int(QtCriticalMsg) << QByteArray("default") << none << true << said;
    QTest::newRow("script") << int(QtWarningMsg) << QByteArray("js") << none << true << said;
    QTest::newRow("qml") << int(QtWarningMsg) << QByteArray("qml") << none << true << said;
    QTest::newRow("qt.qml category") << int(QtWarningMsg) << QByteArray("qt.qml.binding") << none << true << said;
    QTest::newRow("qt.quick category") << int(QtWarningMsg) << QByteArray("qt.quick.anchors") << none << true << said;
    QTest::newRow("app category naming a QML file") << int(QtWarningMsg) << QByteArray("app.forms")
                                                    << QByteArray("qrc:/qt/qml/Norvia/view/Page.qml") << true << said;
    QTest::newRow("app category") << int(QtWarningMsg) << QByteArray("app.http") << none << true << said;
    QTest::newRow("platform category") << int(QtWarningMsg) << QByteArray("qt.qpa.fonts") << none << false << said;
    QTest::newRow("debug") << int(QtDebugMsg) << QByteArray("default") << none << false << said;
    QTest::newRow("info of a QML file") << int(QtInfoMsg) << QByteArray("qml") << QByteArray("Page.qml") << false
                                        << said;
    // Qt's animation clock on a slow machine passes; another message of Qt's
    // own, or the same words about a view, do not.
    QTest::newRow("animation driver stopped already")
        << int(QtWarningMsg) << QByteArray("default") << none << false
        << "QUnifiedTimer::stopAnimationDriver: driver is not running";
    QTest::newRow("animation driver started already")
        << int(QtWarningMsg) << QByteArray("default") << none << false
        << "QUnifiedTimer::startAnimationDriver: driver is already running...";
    QTest::newRow("another message of Qt's timers")
        << int(QtWarningMsg) << QByteArray("default") << none << true
        << "QBasicTimer::start: QBasicTimer can only be used with threads started with QThread";
    QTest::newRow("the same words from a view")
        << int(QtWarningMsg) << QByteArray("qml") << QByteArray("qrc:/qt/qml/Norvia/view/Page.qml") << true
        << "QUnifiedTimer::stopAnimationDriver: driver is not running";
  }
  void collectsWarningsAboutTheViews() {
    QFETCH(int, type);
    QFETCH(QByteArray, category);
    QFETCH(QByteArray, file);
    QFETCH(bool, collected);
    QFETCH(QString, text);
    ViewHarness harness;
    QMessageLogger logger(file.isEmpty() ? nullptr : file.constData(), 1, nullptr, category.constData());
    switch (QtMsgType(type)) {
      case QtDebugMsg:
        logger.debug("%s", qPrintable(text));
        break;
      case QtInfoMsg:
        logger.info("%s", qPrintable(text));
        break;
      case QtCriticalMsg:
        logger.critical("%s", qPrintable(text));
        break;
      default:
        logger.warning("%s", qPrintable(text));
    }
    QCOMPARE(ViewHarness::messages(), collected ? QStringList{text} : QStringList{});
    ViewHarness::clearMessages();
  }

  // Qt's own warnings about a scene that names no file: a binding loop and an
  // anchor to an item that is neither parent nor sibling.
  void collectsQtWarningsThatNameNoFile() {
    ViewHarness harness;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
      import QtQuick
      Item {
        Item { id: far; Item { id: inner } }
        Item { width: height; height: width + 1 }
        Item { anchors.left: inner.right }
      })",
                      QUrl());
    std::unique_ptr<QObject> scene(component.create());
    QVERIFY2(scene != nullptr, qPrintable(component.errorString()));
    const QString all = ViewHarness::messages().join(QLatin1Char('\n'));
    QVERIFY2(all.contains(QLatin1String("Binding loop")), qPrintable(all));
    QVERIFY2(all.contains(QLatin1String("Cannot anchor to an item that isn't a parent or sibling")), qPrintable(all));
    ViewHarness::clearMessages();
  }

  // The wait for a laid-out, drawn window: it returns once a view made on the
  // loader thread is in place and a gliding item has stopped, and does not
  // wait for an animation that never ends.
  void waitForFrameWaitsForTheLayoutToRest() {
    TestEnvironment env;
    env.initStorage();
    ViewHarness harness;
    QVERIFY(harness.start(400, 300));
    QQmlComponent component(qmlEngine(harness.root()));
    component.setData(R"(
      import QtQuick
      Item {
        property alias loader: loader
        property alias glider: glider
        property alias turning: turning
        anchors.fill: parent
        z: 100
        Loader {
          id: loader
          asynchronous: true
          active: false
          sourceComponent: Column { Repeater { model: 40; Rectangle { width: 20; height: 4 } } }
        }
        Rectangle {
          id: glider
          width: 10; height: 10
          Behavior on x { NumberAnimation { duration: 400 } }
        }
        Rectangle {
          y: 100; width: 10; height: 10
          RotationAnimation on rotation { id: turning; from: 0; to: 360; duration: 700; loops: Animation.Infinite; running: false }
        }
      })",
                      QUrl());
    std::unique_ptr<QObject> made(component.create());
    QVERIFY2(made != nullptr, qPrintable(component.errorString()));
    auto* scene = qobject_cast<QQuickItem*>(made.get());
    scene->setParentItem(harness.window()->contentItem());
    QVERIFY(harness.waitForFrame());

    auto* loader = scene->property("loader").value<QQuickItem*>();
    loader->setProperty("active", true);
    auto* glider = scene->property("glider").value<QQuickItem*>();
    glider->setProperty("x", 200);  // through its Behavior
    QVERIFY(harness.waitForFrame());
    QCOMPARE(loader->property("status").toInt(), 1);  // Loader.Ready
    QCOMPARE(loader->property("item").value<QQuickItem*>()->height(), 40 * 4.0);
    QCOMPARE(glider->mapToScene(QPointF(0, 0)).x(), 200.0);

    // A square turning for ever moves its bounds at every frame.
    scene->property("turning").value<QObject*>()->setProperty("running", true);
    QElapsedTimer waited;
    waited.start();
    QVERIFY(harness.waitForFrame());
    QVERIFY2(waited.elapsed() < 4000, qPrintable(QString::number(waited.elapsed())));
    made.reset();
    ViewHarness::clearMessages();
  }

  // The text-fit check finds a word a wrapping text breaks in the middle, and
  // lets pass a text that wraps between words, one that breaks a word only
  // where the text may not be broken otherwise, and one cut with an ellipsis.
  void textFitFindsWordsBrokenInTheMiddle_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("wrapMode");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("broken");
    QTest::newRow("word broken") << "Aplicaciones de tareas" << "Text.Wrap" << 70 << true;
    QTest::newRow("broken anywhere") << "de Applications" << "Text.WrapAnywhere" << 70 << true;
    QTest::newRow("underscored name broken") << "general_question" << "Text.Wrap" << 50 << true;
    QTest::newRow("between words") << "de tareas y más" << "Text.Wrap" << 70 << false;
    QTest::newRow("word wrap lets the word run over") << "Predicciones" << "Text.WordWrap" << 70 << false;
  }
  void textFitFindsWordsBrokenInTheMiddle() {
    QFETCH(QString, text);
    QFETCH(QString, wrapMode);
    QFETCH(int, width);
    QFETCH(bool, broken);
    TestEnvironment env;
    env.initStorage();
    ViewHarness harness;
    QVERIFY(harness.start(400, 300));
    std::unique_ptr<QObject> made = sceneOver(harness, QStringLiteral(R"(
      import QtQuick
      Item {
        z: 100
        width: 400; height: 300
        Text { objectName: "narrow"; width: %3; text: "%1"; wrapMode: %2; font.pixelSize: 14 }
      })").arg(text, wrapMode).arg(width).toUtf8());
    QVERIFY(made != nullptr);
    const QStringList faults = harness.textFitFaults().filter(QStringLiteral("narrow"));
    const QStringList brokenWords = faults.filter(QStringLiteral("broken in the middle"));
    if (!broken) {
      QVERIFY2(brokenWords.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    } else {
      QVERIFY2(brokenWords.size() == 1, qPrintable(faults.join(QLatin1Char('\n'))));
      // Named with a stroke where it breaks: "Aplicacione/s".
      const QString named = brokenWords.first().section(QLatin1Char('"'), 1, 1);
      QVERIFY2(named.contains(QLatin1Char('/')) && text.contains(QString(named).remove(QLatin1Char('/'))),
               qPrintable(brokenWords.first()));
    }
    made.reset();
    ViewHarness::clearMessages();
  }

  // A word wider than a kit text's line is not broken: the text is drawn
  // smaller, within a limit, and one that still cannot fit ends in an
  // ellipsis with the whole text in a tooltip. The item keeps the width of its
  // style for what sizes it, and a wider line draws the style's size again.
  void kitTextFitsAWordWiderThanItsLine() {
    TestEnvironment env;
    env.initStorage();
    ViewHarness harness;
    QVERIFY(harness.start(600, 300));
    std::unique_ptr<QObject> made = sceneOver(harness, R"(
      import QtQuick
      import QtQuick.Layouts
      import Norvia
      import Norvia.Core
      Item {
        z: 100
        width: 600; height: 300
        property real lineWidth: 80
        Column {
          MyText { objectName: "fitted"; width: lineWidth; type: "labelLarge"; text: "Aplicaciones de tareas" }
          MyText { objectName: "cut"; width: 60; type: "labelLarge"; text: "Supercalifragilisticexpialidocious" }
          MyText { objectName: "paragraph"; width: lineWidth; type: "labelLarge"; text: "de tareas y más" }
          RowLayout {
            width: lineWidth * 2
            MyText { objectName: "inRow"; Layout.fillWidth: true; type: "labelLarge"; text: "Predicciones" }
            MyText { Layout.fillWidth: true; type: "labelLarge"; text: "Aplicaciones" }
          }
        }
      })");
    QVERIFY(made != nullptr);
    auto* scene = qobject_cast<QQuickItem*>(made.get());
    QVERIFY(harness.waitForFrame());
    const auto label = [&harness](const char* name) {
      return harness.find(QString::fromLatin1(name))->property("label").value<QQuickItem*>();
    };
    const auto pixelSize = [&label](const char* name) { return label(name)->property("font").value<QFont>().pixelSize(); };

    QVERIFY2(harness.textFitFaults().isEmpty(), qPrintable(harness.textFitFaults().join(QLatin1Char('\n'))));
    // Smaller, but not below seven tenths, and no narrower for its row.
    QVERIFY2(pixelSize("fitted") < 14 && pixelSize("fitted") >= 10, qPrintable(QString::number(pixelSize("fitted"))));
    QVERIFY(pixelSize("inRow") < 14);
    QVERIFY(harness.find(QStringLiteral("fitted"))->implicitWidth() > label("fitted")->implicitWidth());
    // Words that fit wrap between them at the style's size.
    QCOMPARE(pixelSize("paragraph"), 14);
    QVERIFY(label("paragraph")->property("lineCount").toInt() > 1);
    // Too long at the smallest size: one line, an ellipsis, the whole text
    // for the pointer and a screen reader.
    QCOMPARE(pixelSize("cut"), 10);
    QCOMPARE(label("cut")->property("lineCount").toInt(), 1);
    QVERIFY(label("cut")->property("truncated").toBool());
    QCOMPARE(label("cut")->property("text").toString(), QStringLiteral("Supercalifragilisticexpialidocious"));
    QObject* tip = harness.find(QStringLiteral("cut"))->childItems().constLast();
    QVERIFY(QByteArray(tip->metaObject()->className()).startsWith("ElidedTextTip"));
    // Its bubble comes with the pointer, the whole text in it.
    QQuickItem* cut = harness.find(QStringLiteral("cut"));
    QTest::mouseMove(harness.window(), cut->mapToScene(QPointF(cut->width() / 2, cut->height() / 2)).toPoint());
    QTRY_VERIFY(tip->property("_bubble").value<QObject*>() != nullptr);
    QObject* bubble = tip->property("_bubble").value<QObject*>();
    QTRY_VERIFY(bubble->property("visible").toBool());
    QCOMPARE(bubble->property("text").toString(), QStringLiteral("Supercalifragilisticexpialidocious"));

    // A line wide enough draws the style's size again.
    scene->setProperty("lineWidth", 400);
    QVERIFY(harness.waitForFrame());
    QCOMPARE(pixelSize("fitted"), 14);
    QCOMPARE(pixelSize("inRow"), 14);
    QCOMPARE(label("fitted")->property("lineCount").toInt(), 1);
    QVERIFY(harness.textFitFaults().isEmpty());
    made.reset();
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  // A line cut with an ellipsis must draw it: the check reads the drawn line
  // from its painted width. The toolkit's wrapping text of one line, in a
  // font with letter spacing (the kit's type scale has some), drops the rest
  // at a word without its "…" at some widths: the check finds them, and the
  // kit's text of one line with an ellipsis draws its "…" at every width.
  void textFitFindsALineCutWithoutItsEllipsis() {
    TestEnvironment env;
    env.initStorage();
    ViewHarness harness;
    QVERIFY(harness.start(1280, 800));
    std::unique_ptr<QObject> made = sceneOver(harness, R"(
      import QtQuick
      import Norvia
      Item {
        z: 100
        width: 1280; height: 800
        Flow {
          anchors.fill: parent
          Repeater {
            // Every width from 90 to 319, in two sizes of the type scale.
            model: 2 * 230
            Column {
              id: pair
              required property int index
              readonly property int lineWidth: 90 + (pair.index % 230)
              width: 320
              MyText {
                id: kitText
                objectName: "kit:" + pair.index
                width: pair.lineWidth
                maxLines: 1
                overflow: "ellipsis"
                type: pair.index < 230 ? "bodyMedium" : "bodySmall"
                fontWeight: 600
                text: "Donec id elit non mi porta gravida at eget metus. Maecenas sed diam eget risus varius blandit."
              }
              Text {
                objectName: "plain:" + pair.index
                width: pair.lineWidth
                font: kitText.label.font
                wrapMode: Text.Wrap
                maximumLineCount: 1
                elide: Text.ElideRight
                text: kitText.text
              }
            }
          }
        }
      })");
    QVERIFY(made != nullptr);
    QVERIFY(harness.waitForFrame());
    const QStringList cut = harness.textFitFaults().filter(QStringLiteral("cut without its ellipsis"));
    QVERIFY2(cut.filter(QStringLiteral("kit:")).isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    const QStringList plain = cut.filter(QStringLiteral("plain:"));
    if (plain.isEmpty()) QSKIP("the toolkit's wrapping line of one line draws its ellipsis at every width");
    // Each one found is such a line: as wide as its first words alone.
    for (const QString& fault : plain) {
      const QString name = fault.section(QLatin1Char('('), -1).section(QLatin1Char(')'), 0, 0).section(QLatin1Char('/'), -1);
      QQuickItem* text = harness.find(name);
      QVERIFY2(text != nullptr, qPrintable(fault));
      QVERIFY(text->property("truncated").toBool());
      const QFont font = text->property("font").value<QFont>();
      const QString shown = text->property("text").toString();
      const QFontMetricsF metrics(font);
      bool wordsAlone = false;
      for (qsizetype at = shown.indexOf(QLatin1Char(' ')); at > 0 && !wordsAlone; at = shown.indexOf(QLatin1Char(' '), at + 1))
        wordsAlone = std::abs(metrics.horizontalAdvance(shown.left(at)) - text->property("contentWidth").toReal()) < 1.5;
      QVERIFY2(wordsAlone, qPrintable(fault));
    }
    made.reset();
    ViewHarness::clearMessages();
  }

  // A warning still there when the harness closes fails the running test;
  // one a test took (and cleared) does not, nor Qt's scheduling noise.
  void warningLeftAtCloseFailsTheTest() {
    {
      ViewHarness harness;
      qWarning("taken by the test");
      QCOMPARE(ViewHarness::messages().size(), 1);
      ViewHarness::clearMessages();
      qWarning("QUnifiedTimer::stopAnimationDriver: driver is not running");
    }
    auto harness = std::make_unique<ViewHarness>();
    qWarning("left behind");
    QEXPECT_FAIL("", "a warning left behind fails the test", Continue);
    harness.reset();
    // Closed, the harness collects no more.
    qWarning("after the close");
    QCOMPARE(ViewHarness::messages(), QStringList());
  }
};

QTEST_MAIN(TestViewHarness)
#include "tst_view_harness.moc"
