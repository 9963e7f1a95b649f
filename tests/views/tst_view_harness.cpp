// The view harness's watch over Qt's warnings: what it collects while a view
// is shown, what it lets pass, and that a warning no test took fails the test.
#include "support/view_harness.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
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
    const QByteArray none;
    QTest::newRow("default category, no file") << int(QtWarningMsg) << QByteArray("default") << none << true;
    QTest::newRow("critical") << int(QtCriticalMsg) << QByteArray("default") << none << true;
    QTest::newRow("script") << int(QtWarningMsg) << QByteArray("js") << none << true;
    QTest::newRow("qml") << int(QtWarningMsg) << QByteArray("qml") << none << true;
    QTest::newRow("qt.qml category") << int(QtWarningMsg) << QByteArray("qt.qml.binding") << none << true;
    QTest::newRow("qt.quick category") << int(QtWarningMsg) << QByteArray("qt.quick.anchors") << none << true;
    QTest::newRow("app category naming a QML file")
        << int(QtWarningMsg) << QByteArray("app.forms") << QByteArray("qrc:/qt/qml/Norvia/view/Page.qml") << true;
    QTest::newRow("app category") << int(QtWarningMsg) << QByteArray("app.http") << none << false;
    QTest::newRow("platform category") << int(QtWarningMsg) << QByteArray("qt.qpa.fonts") << none << false;
    QTest::newRow("debug") << int(QtDebugMsg) << QByteArray("default") << none << false;
    QTest::newRow("info of a QML file") << int(QtInfoMsg) << QByteArray("qml") << QByteArray("Page.qml") << false;
  }
  void collectsWarningsAboutTheViews() {
    QFETCH(int, type);
    QFETCH(QByteArray, category);
    QFETCH(QByteArray, file);
    QFETCH(bool, collected);
    ViewHarness harness;
    QMessageLogger logger(file.isEmpty() ? nullptr : file.constData(), 1, nullptr, category.constData());
    const QString text = QStringLiteral("said in %1").arg(QString::fromLatin1(category));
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

  // A warning still there when the harness closes fails the running test;
  // one a test took (and cleared) does not.
  void warningLeftAtCloseFailsTheTest() {
    {
      ViewHarness harness;
      qWarning("taken by the test");
      QCOMPARE(ViewHarness::messages().size(), 1);
      ViewHarness::clearMessages();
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
