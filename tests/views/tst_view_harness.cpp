// The view harness's watch over Qt's warnings: what it collects while a view
// is shown, what it lets pass, and that a warning no test took fails the test.
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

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
