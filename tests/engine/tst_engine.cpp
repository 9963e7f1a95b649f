// The embedding engine: loading the application library, the view, the first
// frame, and paths taken from the executable's folder.
#include "engine.h"
#include "support/test_environment.h"

#include <QCoreApplication>
#include <QProcess>
#include <QDir>
#include <QScopeGuard>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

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

/// In the launcher's process before it starts: run as root, it gives up
/// root's power over file modes (reading and writing whatever a file's or a
/// folder's mode forbids), so that a read-only folder or an unreadable file
/// stops it as it stops any user. Nothing for another user.
void withoutPowerOverModes() {
  if (::geteuid() != 0) return;
  ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
  ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
}

/// Whether a process started as the launcher is may still do what the
/// modes given forbid (root that could not give up its power): write in a
/// folder, read a file without a read mode, write one without a write mode.
bool launcherOverridesModes(const QList<std::pair<QString, int>>& restricted) {
  for (const auto& [path, mode] : restricted) {
    const QString test = QFileInfo(path).isDir() ? QStringLiteral(": > \"$1/.probe\" && rm -f \"$1/.probe\"")
                         : (mode & 0444) == 0  ? QStringLiteral("cat \"$1\" > /dev/null")
                                               : QStringLiteral(": >> \"$1\"");
    QProcess probe;
    probe.setChildProcessModifier(&withoutPowerOverModes);
    probe.start(QStringLiteral("sh"), {QStringLiteral("-c"), test + QStringLiteral(" 2>/dev/null"), QStringLiteral("sh"), path});
    if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0) return true;
  }
  return false;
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

  // A start-up whose preference store cannot be kept says why on standard
  // error and ends the launcher with 1 before any window, where it went on to
  // the sign-in page with nothing that could be stored. The config folder is
  // laid out by steps: "dir P", "file P", "mode OCTAL P" (P under it).
  void launcherEndsAFailedStartUp_data() {
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("why");
    const QStringList gateway{"--gateway", "http://127.0.0.1:9/api"};
    QTest::newRow("a folder where the file should be")
        << QStringList{"dir norvia/norvia.ini"} << QStringList() << "a folder stands where the file";
    QTest::newRow("a file where the folder should be")
        << QStringList{"file norvia"} << QStringList() << "/norvia cannot be made";
    QTest::newRow("a file where the gateways' folder should be")
        << QStringList{"dir norvia", "file norvia/gateways"} << gateway << "cannot be made";
    QTest::newRow("a read-only folder") << QStringList{"dir norvia", "mode 555 norvia"} << QStringList()
                                        << "nothing can be written in the folder";
    QTest::newRow("a read-only folder holding the file")
        << QStringList{"file norvia/norvia.ini", "mode 555 norvia"} << QStringList()
        << "nothing can be written in the folder";
    QTest::newRow("a read-only config folder") << QStringList{"mode 555 ."} << QStringList() << "cannot be made";
    QTest::newRow("an unreadable file") << QStringList{"file norvia/norvia.ini", "mode 0 norvia/norvia.ini"}
                                        << QStringList() << "norvia.ini cannot be read";
    QTest::newRow("a read-only file") << QStringList{"file norvia/norvia.ini", "mode 444 norvia/norvia.ini"}
                                      << QStringList() << "norvia.ini cannot be written";
  }
  void launcherEndsAFailedStartUp() {
    QFETCH(QStringList, layout);
    QFETCH(QStringList, arguments);
    QFETCH(QString, why);
    QTemporaryDir home;
    const QString config = home.path() + "/config";
    QVERIFY(QDir().mkpath(config));
    QList<std::pair<QString, int>> restricted;
    for (const QString& step : layout) {
      const QStringList parts = step.split(' ');
      const QString path = config + '/' + parts.last();
      if (parts.first() == "dir") {
        QVERIFY(QDir().mkpath(path));
      } else if (parts.first() == "file") {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nlang_code=en\n");
      } else {
        const int mode = parts.at(1).toInt(nullptr, 8);
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
        restricted.append({path, mode});
      }
    }
    // The folder can be removed again, whatever the steps made of it.
    const auto unrestrict = qScopeGuard([&restricted] {
      for (const auto& [path, mode] : restricted) ::chmod(QFile::encodeName(path).constData(), 0700);
    });
    if (launcherOverridesModes(restricted)) QSKIP("the launcher may still do what the modes forbid (root keeping its power)");
    QProcess launcher;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config);
    env.insert("HOME", home.path());
    launcher.setProcessEnvironment(env);
    launcher.setChildProcessModifier(&withoutPowerOverModes);
    launcher.start(QFileInfo(kDataDir).absolutePath() + "/norvia", arguments);
    QVERIFY(launcher.waitForFinished(20000));
    const QByteArray said = launcher.readAllStandardError();
    QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
    QCOMPARE(launcher.exitCode(), 1);
    QVERIFY2(said.contains("start-up failed: The preference store cannot be opened: "), said.constData());
    QVERIFY2(said.contains(why.toUtf8()), said.constData());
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
