#include "test_environment.h"

#include "helpers/services/json_decoder.h"

#include "await_task.h"
#include "controller/controller_registry.h"
#include "helpers/assets/asset_bundle.h"
#include "helpers/location/position_source.h"
#include "helpers/map/tile_source.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/theme/theme_customizer.h"
#include "helpers/utils/files.h"
#include "helpers/utils/request_utils.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "scripted_video_player.h"
#include "support/grouped_test.h"

#include <QGuiApplication>
#include <QSettings>

namespace {

void useSourceAssets() {
  const QByteArray assets = qgetenv("NORVIA_SOURCE_ASSETS");
  AssetBundle::setRoot(assets.isEmpty() ? QStringLiteral(NORVIA_SOURCE_DIR "/app") : QString::fromUtf8(assets));
}

/// The English table, as start-up loads it first.
void loadEnglish() {
  Translator::resetForTesting();
  awaitTask(Translator::changeLanguage(Language::getLanguageFromCode(QStringLiteral("en")), false));
}

}  // namespace

void norvia::testing::prepareTestProcess() {
  useSourceAssets();
  loadEnglish();
}

TestEnvironment::TestEnvironment() {
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
  LocalStorage::resetForTesting();
  auto secrets = std::make_unique<MemorySecretStore>();
  m_secrets = secrets.get();
  LocalStorage::setSecretStore(std::move(secrets));
  useSourceAssets();
  Translator::resetForTesting();
  ThemeCustomizer::resetForTesting();
  AppNotifier::resetForTesting();
  AuthState::setLoggedIn(false);
  NavigationService::instance()->resetForTesting();
  ControllerRegistry::instance()->clear();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // No test reaches the network for map tiles or asks the machine where it is.
  static NoTileSource noTiles;
  static NoPositionSource noPosition;
  TileSource::install(&noTiles);
  PositionSource::install(&noPosition);
  // No test reaches the network for a video: players fail as offline.
  ScriptedVideoPlayer::install(ScriptedVideoPlayer::Outcome::Fail);
  // What the pages save (exports, downloads) stays in the test's folder.
  Utils::setDocumentsFolder(m_dir.filePath(QStringLiteral("Documents")));
}

TestEnvironment::~TestEnvironment() {
  NavigationService::instance()->resetForTesting();
  ControllerRegistry::instance()->clear();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  LocalStorage::resetForTesting();
  Utils::setDocumentsFolder(QString());
  // The next test's data function reads English, whatever this test chose
  // (the language made current as well as its texts).
  ThemeCustomizer::instance().currentLanguage.reset();
  loadEnglish();
}

void TestEnvironment::initStorage() {
  awaitTask(LocalStorage::init());
  awaitTask(ThemeCustomizer::init());
}

void TestEnvironment::useLanguage(const QString& code) {
  const Language language = Language::getLanguageFromCode(code);
  awaitTask(ThemeCustomizer::changeLanguage(language, false));
  LocalStorage::setLanguage(language);
}

DesktopColours::DesktopColours(bool dark) : m_before(QGuiApplication::palette()) {
  QPalette colours = m_before;
  const QColor window = dark ? QColor(0x2B, 0x2B, 0x2B) : QColor(0xEF, 0xEF, 0xEF);
  const QColor text = dark ? QColor(0xEE, 0xEE, 0xEE) : QColor(0x11, 0x11, 0x11);
  colours.setColor(QPalette::Window, window);
  colours.setColor(QPalette::Base, window);
  colours.setColor(QPalette::WindowText, text);
  colours.setColor(QPalette::Text, text);
  QGuiApplication::setPalette(colours);
}

DesktopColours::~DesktopColours() { QGuiApplication::setPalette(m_before); }

void TestEnvironment::writeRaw(const QString& key, const QVariant& value) {
  QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("norvia"), QStringLiteral("norvia"));
  settings.setValue(key, value);
  settings.sync();
}

QString failureWords(const AppException& error) {
  if (const auto* shape = dynamic_cast<const JsonTypeError*>(&error)) return shape->detail();
  // A read's answer that did not read: its shape's words, or why it is no JSON.
  if (const auto* read = dynamic_cast<const Utils::ReadFailure*>(&error))
    return read->detail().isEmpty() ? read->cause() : read->detail();
  return error.message();
}
