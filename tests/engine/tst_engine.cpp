// The embedding engine: loading the application library, the view, the first
// frame, and paths taken from the executable's folder.
#include "engine.h"
#include "support/test_environment.h"

#include <QCoreApplication>
#include <QProcess>
#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

const QString kDataDir = QStringLiteral(NORVIA_DATA_DIR);

EngineProperties properties(const std::string& library, const std::string& assets,
                            const std::vector<const char*>& arguments = {}) {
  EngineProperties props{};
  static std::string libraryPath, assetsPath;
  libraryPath = library;
  assetsPath = assets;
  props.assets_path = assetsPath.c_str();
  props.icu_data_path = "icudtl.dat";
  props.aot_library_path = libraryPath.c_str();
  props.entrypoint = "";
  props.entrypoint_argc = static_cast<int>(arguments.size());
  props.entrypoint_argv = arguments.empty() ? nullptr : const_cast<const char**>(arguments.data());
  return props;
}

}  // namespace

class TestEngine : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The application's start-up reads the user's store: keep it private.
    static QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  }

  void missingLibrary() {
    const EngineProperties props = properties("/nonexistent/app.so", "/nonexistent");
    QCOMPARE(EngineCreate(&props), nullptr);
    QCOMPARE(ViewControllerCreate(100, 100, nullptr), nullptr);
  }

  // A relative library path is taken from the executable's folder, never from
  // the working folder, even when the file lies right there.
  void relativePathsFollowTheExecutable() {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(kDataDir);
    QVERIFY(QFileInfo::exists(QStringLiteral("app.so")));
    const EngineProperties props = properties("app.so", "bundle");
    EngineRef engine = EngineCreate(&props);
    QDir::setCurrent(previous);
    QCOMPARE(engine, nullptr);
  }

  // The launcher ends with 1, showing nothing, when the engine cannot start.
  void launcherWithoutApplication() {
    QTemporaryDir folder;
    const QString bin = QFileInfo(kDataDir).absolutePath();
    QVERIFY(QFile::copy(bin + "/norvia", folder.path() + "/norvia"));
    QVERIFY(QFile::copy(bin + "/libengine.so", folder.path() + "/libengine.so"));
    QFile::setPermissions(folder.path() + "/norvia", QFile::ReadOwner | QFile::ExeOwner);
    QProcess launcher;
    launcher.start(folder.path() + "/norvia", {});
    QVERIFY(launcher.waitForFinished(20000));
    QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
    QCOMPARE(launcher.exitCode(), 1);
  }

  // A gateway that is not an absolute http(s) URL stops the launcher with 1
  // before any window, saying why.
  void launcherRefusesAWrongGateway_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environment");
    QTest::newRow("argument") << QStringList{"--gateway", "ftp://127.0.0.1/api"} << QString();
    QTest::newRow("environment") << QStringList{} << QStringLiteral("127.0.0.1:8765");
  }
  void launcherRefusesAWrongGateway() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, environment);
    QProcess launcher;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!environment.isEmpty()) env.insert("NORVIA_GATEWAY", environment);
    launcher.setProcessEnvironment(env);
    launcher.start(QFileInfo(kDataDir).absolutePath() + "/norvia", arguments);
    QVERIFY(launcher.waitForFinished(20000));
    QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
    QCOMPARE(launcher.exitCode(), 1);
    QVERIFY(launcher.readAllStandardError().contains("not an absolute http or https URL"));
  }

  // A start-up that fails (a preference store that cannot be opened: here a
  // folder where its file should be) says why and ends the launcher with 1,
  // where it went on running with nothing usable.
  void launcherEndsAFailedStartUp() {
    QTemporaryDir config;
    QVERIFY(QDir(config.path()).mkpath(QStringLiteral("norvia/norvia.ini")));
    QProcess launcher;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config.path());
    launcher.setProcessEnvironment(env);
    launcher.start(QFileInfo(kDataDir).absolutePath() + "/norvia", {});
    QVERIFY(launcher.waitForFinished(20000));
    QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
    QCOMPARE(launcher.exitCode(), 1);
    QVERIFY(launcher.readAllStandardError().contains("start-up failed: The preference store cannot be opened"));
  }

  void showsTheApplication() {
    std::vector<const char*> arguments{"a", "b c"};
    const EngineProperties props =
        properties((kDataDir + "/app.so").toStdString(), (kDataDir + "/bundle").toStdString(), arguments);
    EngineRef engine = EngineCreate(&props);
    QVERIFY(engine != nullptr);
    ViewControllerRef controller = ViewControllerCreate(800, 600, engine);
    QVERIFY(controller != nullptr);
    ViewRef view = ViewControllerGetView(controller);
    const EngineWindowHandle handle = ViewGetWindowHandle(view);
    QVERIFY(handle != 0);

    QQuickWindow* window = nullptr;
    for (QWindow* candidate : QGuiApplication::allWindows()) {
      if (static_cast<EngineWindowHandle>(candidate->winId()) == handle) window = qobject_cast<QQuickWindow*>(candidate);
    }
    QVERIFY(window != nullptr);
    QVERIFY(!window->isVisible());

    static int frames = 0;
    frames = 0;
    EngineSetNextFrameCallback(engine, [](void* data) { ++*static_cast<int*>(data); }, &frames);
    ViewControllerForceRedraw(controller);
    QTRY_COMPARE_WITH_TIMEOUT(frames, 1, 10000);
    // The application's root fills the view.
    QQuickItem* root = nullptr;
    for (QQuickItem* child : window->contentItem()->childItems()) {
      if (child->objectName() == QLatin1String("appRoot")) root = child;
    }
    QVERIFY(root != nullptr);
    QCOMPARE(root->width(), window->width());
    // On the first start the sign-in page's e-mail field has the keyboard:
    // what the user types goes into it.
    const auto inEmailField = [window] {
      for (QQuickItem* item = window->activeFocusItem(); item != nullptr; item = item->parentItem()) {
        if (item->objectName() == QLatin1String("email")) return true;
      }
      return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(inEmailField(), 10000);
    for (const QChar c : QStringLiteral("ada@norvia.ai")) QTest::keyClick(window, c.toLatin1());
    QCOMPARE(window->activeFocusItem()->property("text").toString(), QStringLiteral("ada@norvia.ai"));
    // The callback runs once.
    window->update();
    QTest::qWait(100);
    QCOMPARE(frames, 1);

    QVERIFY(EngineGetDpiForMonitor(0) >= 96);
    QVERIFY(EngineGetPluginRegistrar(engine, "url_launcher") != nullptr);
    EngineReloadSystemFonts(engine);
    EngineResyncOutputStreams();
    EngineLResult result = 0;
    QVERIFY(!ViewControllerHandleTopLevelWindowProc(controller, handle, 0, 0, 0, &result));
    ViewControllerDestroy(controller);
  }
};

QTEST_MAIN(TestEngine)
#include "tst_engine.moc"
