#include "helpers/widgets/reader_accessible.h"
#include "startup.h"

#include "app_constant.h"
#include "helpers/assets/assets_qml.h"
#include "helpers/services/localizations/app_localizations_delegate.h"
#include "helpers/services/localizations/qt_translations.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/services/storage/secret_store.h"
#include "helpers/theme/app_fonts.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/theme/app_style.h"
#include "helpers/theme/theme_customizer.h"
#include "helpers/widgets/shadow_image_provider.h"
#include "route/navigation_service.h"
#include "route/routes_name.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QImageReader>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

Q_LOGGING_CATEGORY(lcStartup, "app.startup")

namespace {
QUrl rootViewUrl() { return QUrl(QStringLiteral("qrc:/qt/qml/Norvia/view/Main.qml")); }
}  // namespace

namespace Startup {
QCoro::Task<> restore() {
  // A screen reader hears every state drawn and every message shown;
  // password fields hand it bullets, not the typed text.
  ReaderAccessible::install();
  co_await LocalStorage::init();
  AppStyle::init();
  co_await ThemeCustomizer::init();
}

GatewayChoice chooseGateway(const QStringList& arguments, const QString& environment) {
  static const QString option = QStringLiteral("--gateway");
  std::optional<QString> asked;
  QString source;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    if (arguments.at(i) == option) {
      if (i + 1 == arguments.size()) return {QString(), QStringLiteral("--gateway needs a URL")};
      asked = arguments.at(++i);
      source = option;
    } else if (arguments.at(i).startsWith(option + QLatin1Char('='))) {
      asked = arguments.at(i).mid(option.size() + 1);
      source = option;
    }
  }
  if (!asked && !environment.isEmpty()) {
    asked = environment;
    source = QStringLiteral("NORVIA_GATEWAY");
  }
  if (!asked) return {};
  const std::optional<QString> url = AppConstant::parseApiBaseUrl(*asked);
  if (!url) {
    return {QString(), QStringLiteral("the gateway \"%1\" (%2) is not an absolute http or https URL, such as "
                                      "http://127.0.0.1:8765/api")
                           .arg(*asked, source)};
  }
  return {*url, QString()};
}

GatewayProfile profileOf(const QString& apiBaseUrl) {
  const std::optional<QString> url = AppConstant::parseApiBaseUrl(apiBaseUrl);
  const std::optional<QString> builds = AppConstant::parseApiBaseUrl(AppConstant::defaultApiBaseUrl());
  if (!url || url == builds) return {QString(), QStringLiteral("norvia")};
  // Readable, and apart for every base URL.
  const QUrl parsed(*url);
  const int port = parsed.port(parsed.scheme() == QLatin1String("https") ? 443 : 80);
  const QByteArray hash = QCryptographicHash::hash(url->toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
  const QString id = parsed.host() + QLatin1Char('-') + QString::number(port) + QLatin1Char('-') + QString::fromLatin1(hash);
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return {config + QStringLiteral("/norvia/gateways/") + id, QStringLiteral("norvia ") + *url};
}

void useGateway(const QString& apiBaseUrl) {
  AppConstant::setApiBaseUrl(apiBaseUrl);
  const GatewayProfile profile = profileOf(apiBaseUrl);
  if (!profile.settingsFolder.isEmpty()) {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, profile.settingsFolder);
  }
  LocalStorage::setSecretStore(std::make_unique<KeychainSecretStore>(profile.secretService));
}

void loadImageDecoders() {
  QThreadPool::globalInstance()->start([] { (void)QImageReader::supportedImageFormats(); });
}

}  // namespace Startup

RootView::RootView(QObject* parent) : QObject(parent) {
  // Material alone: without a style chosen, the platform's default (Fusion,
  // with Basic behind it) is loaded beside the Material controls the views import.
  static const bool styled = [] {
    QQuickStyle::setStyle(QStringLiteral("Material"));
    return true;
  }();
  (void)styled;
  m_engine = new QQmlEngine(this);
  m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
  ShadowImageProvider::install(m_engine);
  // Imports, plug-ins and compiled units are loaded on the engine's loader
  // thread from now on; build() waits for them if they are not ready yet.
  m_preload = new QQmlComponent(m_engine, rootViewUrl(), QQmlComponent::Asynchronous, this);
}

namespace {

// Stops the engine's picture reader (the thread Qt Quick loads pictures on)
// before the engine goes. Deleting the engine would stop it by posting two
// events to it: woken by the first, the thread can take the second and
// finish before the second post has woken it, which then touches the
// finished thread's freed event loop (a crash at exit, seen on busy
// machines). A thread stopped here takes posts without waking anyone.
void stopPictureReader(QQmlEngine* engine) {
  if (engine == nullptr) return;
  const QList<QThread*> threads = engine->findChildren<QThread*>(Qt::FindDirectChildrenOnly);
  for (QThread* thread : threads) {
    if (qstrcmp(thread->metaObject()->className(), "QQuickPixmapReader") != 0) continue;
    thread->quit();
    thread->wait();
  }
}

}  // namespace

RootView::~RootView() {
  delete m_root;
  m_root = nullptr;
  stopPictureReader(m_engine);
  if (m_translator != nullptr) QCoreApplication::removeTranslator(m_translator);
}

QQuickItem* RootView::build() {
  if (m_root != nullptr) return m_root;
  // The first page's views are compiled on the loader thread while this one
  // builds the root view, rather than after it, when the root view asks for
  // that page.
  m_pagePreload = new QQmlComponent(m_engine, NavigationService::pageUrl(RoutesName::authLogin()),
                                    QQmlComponent::Asynchronous, this);
  // The toolkit's own texts first: the translator installed last is asked
  // first, so the application's table comes before them.
  auto* qtTexts = new QtTranslations(this);
  qtTexts->load(AppNotifier::instance()->languageCode());
  connect(AppNotifier::instance(), &AppNotifier::languageChanged, qtTexts,
          [qtTexts] { qtTexts->load(AppNotifier::instance()->languageCode()); });
  m_translator = new TableTranslator(this);
  QCoreApplication::installTranslator(m_translator);
  m_delegate = new AppLocalizationsDelegate(this);
  connect(AppNotifier::instance(), &AppNotifier::languageChanged, m_engine, &QQmlEngine::retranslate);

  QQmlComponent component(m_engine, rootViewUrl());
  QObject* created = component.create();
  delete m_preload;
  m_preload = nullptr;
  if (created == nullptr) {
    for (const QQmlError& error : component.errors()) qCCritical(lcStartup) << error.toString();
    return nullptr;
  }
  m_root = qobject_cast<QQuickItem*>(created);
  if (m_root == nullptr) {
    delete created;
    return nullptr;
  }
  AppNotifier::instance()->rootBuilt();
  // The localisation delegate applies the stored language again once the
  // first frame is up rather than before it: the texts are already that
  // language's, and the theme it stores would otherwise reach the disk (a
  // synchronous flush) ahead of the first frame. The image decoders load on a
  // worker thread then too, and the pictures the first frame does without
  // are asked for. All of it waits for the next turn of the event loop: this
  // handler is connected before the launcher's, which reveals the window on
  // that same frame, and the window shows first.
  connect(m_root, &QQuickItem::windowChanged, this, [this](QQuickWindow* window) {
    if (window == nullptr || m_delegateLoaded) return;
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
          if (m_delegateLoaded) return;
          m_delegateLoaded = true;
          QTimer::singleShot(0, this, [this] {
            delete m_pagePreload;
            m_pagePreload = nullptr;
            m_delegate->load();
            Startup::loadImageDecoders();
            AssetsQml::markFirstFrameDrawn();
          });
        },
        Qt::SingleShotConnection);
  });
  return m_root;
}
