#include "view_harness.h"

#include "helpers/theme/app_fonts.h"
#include "startup.h"

#include <QCoreApplication>
#include <QMutex>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(NorviaPlugin)

extern void qml_register_types_Norvia_Core();

namespace {

QStringList& collected() {
  static QStringList list;
  return list;
}

QtMessageHandler& previousHandler() {
  static QtMessageHandler handler = nullptr;
  return handler;
}

void collectMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const bool fromQml = context.file != nullptr && (QByteArray(context.file).startsWith("qrc:") ||
                                                   QByteArray(context.file).endsWith(".qml"));
  const bool qmlCategory = context.category != nullptr && QByteArray(context.category).startsWith("qt.qml");
  if (type != QtDebugMsg && type != QtInfoMsg && (fromQml || qmlCategory || message.contains(QLatin1String(".qml:")))) {
    collected().append(message);
  }
  if (previousHandler() != nullptr) previousHandler()(type, context, message);
}

}  // namespace

ViewHarness::ViewHarness() {
  static bool registered = false;
  if (!registered) {
    qml_register_types_Norvia_Core();
    previousHandler() = qInstallMessageHandler(collectMessages);
    registered = true;
  }
}

ViewHarness::~ViewHarness() {
  delete m_root;
  m_root = nullptr;
  m_window.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool ViewHarness::start(int width, int height) {
  // The bundled faces, as the application loads them before its window.
  AppFonts::load();
  m_window = std::make_unique<QQuickWindow>();
  m_window->resize(width, height);
  m_root = new RootView;
  QQuickItem* item = m_root->build();
  if (item == nullptr) return false;
  item->setParentItem(m_window->contentItem());
  item->setSize(QSizeF(width, height));
  m_window->show();
  // Shortcuts answer only in the active window.
  m_window->requestActivate();
  (void)QTest::qWaitForWindowActive(m_window.get(), 1000);
  settle(50);
  return true;
}

QQuickItem* ViewHarness::root() const { return m_root != nullptr ? m_root->rootItem() : nullptr; }

QQuickItem* ViewHarness::currentPage() const {
  QQuickItem* stack = find(QStringLiteral("pageStack"));
  if (stack == nullptr) return nullptr;
  return stack->property("currentItem").value<QQuickItem*>();
}

namespace {
QQuickItem* findItem(QQuickItem* item, const QString& objectName) {
  if (item == nullptr) return nullptr;
  if (item->objectName() == objectName) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = findItem(child, objectName)) return found;
  }
  return nullptr;
}
}  // namespace

QQuickItem* ViewHarness::find(const QString& objectName) const {
  if (!m_window) return nullptr;
  return findItem(m_window->contentItem(), objectName);
}

QQuickItem* ViewHarness::findInPage(const QString& objectName) const { return findItem(currentPage(), objectName); }

bool ViewHarness::shown(const QQuickItem* item) {
  return item != nullptr && item->isVisible() && item->width() > 0;
}

QString ViewHarness::textOf(const QQuickItem* item) {
  return item != nullptr ? item->property("text").toString() : QString();
}

bool ViewHarness::click(QQuickItem* item) {
  if (!shown(item) || !m_window) return false;
  const QPointF center = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
  QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, center.toPoint());
  settle(30);
  return true;
}

void ViewHarness::typeText(const QString& text) {
  for (const QChar c : text) QTest::keyClick(m_window.get(), c.toLatin1());
  settle(10);
}

bool ViewHarness::typeInto(const QString& objectName, const QString& text) {
  if (!click(objectName) || !find(objectName)->hasActiveFocus()) return false;
  typeText(text);
  return true;
}

void ViewHarness::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(m_window.get(), key, modifiers);
  settle(20);
}

QList<QObject*> ViewHarness::popups(const QString& objectName) const {
  if (!m_window) return {};
  QList<QObject*> found = m_window->contentItem()->findChildren<QObject*>(objectName);
  if (QQuickItem* rootItem = root()) found += rootItem->findChildren<QObject*>(objectName);
  return found;
}

bool ViewHarness::popupOpen(const QString& objectName) const {
  for (QObject* popup : popups(objectName)) {
    if (popup->property("opened").toBool()) return true;
  }
  return false;
}

bool ViewHarness::popupGone(const QString& objectName) const {
  for (QObject* popup : popups(objectName)) {
    if (popup->property("visible").toBool()) return false;
  }
  return true;
}

bool ViewHarness::waitForPopup(const QString& objectName, int timeoutMs) const {
  return QTest::qWaitFor([&] { return popupOpen(objectName); }, timeoutMs);
}

void ViewHarness::settle(int milliseconds) {
  QTest::qWait(milliseconds);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList ViewHarness::messages() { return collected(); }

void ViewHarness::clearMessages() { collected().clear(); }
