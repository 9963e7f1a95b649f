#include "startup.h"

#include "helpers/services/localizations/app_localizations_delegate.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/theme/app_fonts.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/theme/app_style.h"
#include "helpers/theme/theme_customizer.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

Q_LOGGING_CATEGORY(lcStartup, "app.startup")

namespace Startup {
QCoro::Task<> restore() {
  co_await LocalStorage::init();
  AppStyle::init();
  co_await ThemeCustomizer::init();
}
}  // namespace Startup

RootView::RootView(QObject* parent) : QObject(parent) {
  // The text face and the icon fonts come with the asset bundle.
  AppFonts::load();
  m_engine = new QQmlEngine(this);
  m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
  m_translator = new TableTranslator(this);
  QCoreApplication::installTranslator(m_translator);
  m_delegate = new AppLocalizationsDelegate(this);
  connect(AppNotifier::instance(), &AppNotifier::languageChanged, m_engine, &QQmlEngine::retranslate);
}

RootView::~RootView() {
  delete m_root;
  m_root = nullptr;
  QCoreApplication::removeTranslator(m_translator);
}

QQuickItem* RootView::build() {
  QQmlComponent component(m_engine, QUrl(QStringLiteral("qrc:/qt/qml/Norvia/view/Main.qml")));
  QObject* created = component.create();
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
  m_delegate->load();
  return m_root;
}
