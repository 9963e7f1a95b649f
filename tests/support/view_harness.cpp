#include "view_harness.h"

#include "helpers/theme/app_fonts.h"
#include "helpers/widgets/reader_accessible.h"
#include "startup.h"

#include <QAccessible>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFont>
#include <QKeyEvent>
#include <QMutex>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTextOption>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

Q_IMPORT_QML_PLUGIN(NorviaPlugin)

extern void qml_register_types_Norvia_Core();

namespace {

/// What the harnesses collect: Qt's warnings about the views while a harness
/// is alive. Warnings may come from Qt's loader and render threads.
struct HarnessLog {
  QMutex mutex;
  QStringList messages;
  int harnesses = 0;
};

HarnessLog& harnessLog() {
  static HarnessLog log;
  return log;
}

QtMessageHandler& previousHandler() {
  static QtMessageHandler handler = nullptr;
  return handler;
}

/// Qt's own messages that say only that the machine was slow, never that a
/// view is wrong. Each is printed as it stands, with no file and in the
/// default category.
constexpr std::array kSchedulingNoise = {
    // Qt's animation clock asks the window's animation driver to stop when
    // its last animation has ended, and to start when one begins. When frames
    // come late, the window's render loop may already have stopped (or
    // started) the driver itself; the request then finds it in the state it
    // asks for, Qt says so and does nothing. No animation is lost: the next
    // one starts the driver again.
    "QUnifiedTimer::stopAnimationDriver: driver is not running",
    "QUnifiedTimer::startAnimationDriver: driver is already running...",
};


/// Whether a message is a warning (or worse) about what the window shows or
/// what the application does: one that names a QML file, one of Qt's QML and
/// Quick categories or of the default category, where Qt prints what names no
/// file ("QQmlContext: ...", a binding loop, an anchor to an item that is not
/// a parent or a sibling, a TypeError of a script with no file), or one of
/// the application's own categories (app.*), which warn only of what went
/// wrong. Qt's scheduling noise above is let pass.
bool aboutTheViews(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return false;
  const QByteArray file(context.file);
  if (file.startsWith("qrc:") || file.endsWith(".qml") || message.contains(QLatin1String(".qml:"))) return true;
  if (ViewHarness::isSchedulingNoise(message)) return false;
  const QByteArray category(context.category != nullptr ? context.category : "default");
  return category == "default" || category == "qml" || category == "js" || category.startsWith("qt.qml") ||
         category.startsWith("qt.quick") || category.startsWith("app.");
}

void collectMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (aboutTheViews(type, context, message)) {
    HarnessLog& log = harnessLog();
    const QMutexLocker lock(&log.mutex);
    if (log.harnesses > 0) log.messages.append(message);
  }
  if (previousHandler() != nullptr) previousHandler()(type, context, message);
}

}  // namespace

bool ViewHarness::isSchedulingNoise(const QString& message) {
  return std::any_of(kSchedulingNoise.begin(), kSchedulingNoise.end(),
                     [&message](const char* noise) { return message == QLatin1String(noise); });
}

void ViewHarness::registerTypes() {
  static bool registered = false;
  if (registered) return;
  qml_register_types_Norvia_Core();
  registered = true;
}

ViewHarness::ViewHarness() {
  static bool listening = false;
  if (!listening) {
    registerTypes();
    previousHandler() = qInstallMessageHandler(collectMessages);
    listening = true;
  }
  HarnessLog& log = harnessLog();
  const QMutexLocker lock(&log.mutex);
  if (log.harnesses++ == 0) log.messages.clear();
}

ViewHarness::~ViewHarness() {
  // A warning no test took fails the test that showed it. What the closing
  // window prints is not counted: no user sees it.
  QStringList untaken;
  {
    HarnessLog& log = harnessLog();
    const QMutexLocker lock(&log.mutex);
    if (--log.harnesses == 0) untaken.swap(log.messages);
  }
  if (!untaken.isEmpty() && QTest::currentTestFunction() != nullptr) {
    const QByteArray report = "Qt warned while the view was shown:\n" + untaken.join(QLatin1Char('\n')).toUtf8();
    QTest::qFail(report.constData(), __FILE__, __LINE__);
  }
  delete m_root;
  m_root = nullptr;
  m_window.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool ViewHarness::start(int width, int height) {
  // The bundled faces, as the application loads them before its window.
  AppFonts::load();
  // What a screen reader is told, as the application tells it.
  ReaderAccessible::install();
  m_window = std::make_unique<QQuickWindow>();
  m_window->resize(width, height);
  m_root = new RootView;
  QQuickItem* item = m_root->build();
  if (item == nullptr) return false;
  // The clock of the views' animations, for waitForFrame: an animation of
  // the views' own kind, which ticks when theirs do.
  QQmlComponent probe(qmlEngine(item));
  probe.setData(R"(
    import QtQuick
    QtObject {
      id: probe
      property real value: 0
      property NumberAnimation ticking: NumberAnimation {
        target: probe; property: "value"; from: 0; to: 1; duration: 3600000
      }
    })",
                QUrl());
  m_animationProbe = probe.create(qmlContext(item));
  if (m_animationProbe == nullptr) return false;
  m_animationProbe->setParent(item);
  item->setParentItem(m_window->contentItem());
  item->setSize(QSizeF(width, height));
  // The root view fills the window, as in the application: a window that
  // goes full screen takes the screen's size.
  QObject::connect(m_window.get(), &QWindow::widthChanged, item, [item](int w) { item->setWidth(w); });
  QObject::connect(m_window.get(), &QWindow::heightChanged, item, [item](int h) { item->setHeight(h); });
  m_window->show();
  // Shortcuts answer only in the active window.
  m_window->requestActivate();
  (void)QTest::qWaitForWindowActive(m_window.get(), 5000);
  (void)waitForFrame();
  return true;
}

void ViewHarness::resize(int width, int height) {
  if (!m_window) return;
  m_window->resize(width, height);
  if (QQuickItem* item = root()) item->setSize(QSizeF(width, height));
  (void)waitForFrame();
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

QQuickItem* ViewHarness::firstItem(QQuickItem* item, const std::function<bool(QQuickItem*)>& matches) {
  if (item == nullptr || matches(item)) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = firstItem(child, matches)) return found;
  }
  return nullptr;
}

QQuickItem* ViewHarness::find(const QString& objectName) const {
  if (!m_window) return nullptr;
  return findItem(m_window->contentItem(), objectName);
}

QQuickItem* ViewHarness::findInPage(const QString& objectName) const { return findItem(currentPage(), objectName); }

bool ViewHarness::shown(const QQuickItem* item) {
  return item != nullptr && item->isVisible() && item->width() > 0;
}

bool ViewHarness::inSight(const QQuickItem* item) {
  if (!shown(item) || item->window() == nullptr) return false;
  // Half a pixel of slack for boxes placed at fractional positions.
  const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).adjusted(0.5, 0.5, -0.5, -0.5);
  const QQuickWindow* window = item->window();
  if (!QRectF(0, 0, window->width(), window->height()).contains(box)) return false;
  for (const QQuickItem* above = item->parentItem(); above != nullptr; above = above->parentItem()) {
    if (above->clip() && !above->mapRectToScene(QRectF(0, 0, above->width(), above->height())).contains(box)) return false;
  }
  return true;
}

bool ViewHarness::scrollIntoSight(QQuickItem* item) {
  if (!shown(item)) return false;
  // Where a view can rest along one axis, its margins included, as a user's
  // scrolling leaves it.
  const auto place = [](qreal start, qreal length, qreal view, qreal now, qreal origin, qreal before, qreal extent,
                        qreal after) {
    if (start >= now && start + length <= now + view) return now;
    const qreal least = origin - before;
    const qreal most = std::max(least, origin + extent + after - view);
    return std::clamp(start - std::max<qreal>(0, (view - length) / 2), least, most);
  };
  // A layout still settling (pictures arriving, a list growing under load)
  // can move the item after it was placed: place it again until it rests in
  // sight, as a user scrolls again.
  const QPointer<QQuickItem> target(item);
  const auto placeOnce = [&target, &place] {
    if (target.isNull()) return;
    for (QQuickItem* above = target->parentItem(); above != nullptr; above = above->parentItem()) {
      if (!above->inherits("QQuickFlickable")) continue;
      auto* content = above->property("contentItem").value<QQuickItem*>();
      if (content == nullptr) continue;
      const QRectF box = target->mapRectToItem(content, QRectF(0, 0, target->width(), target->height()));
      above->setProperty("contentY", place(box.top(), box.height(), above->height(), above->property("contentY").toReal(),
                                           above->property("originY").toReal(), above->property("topMargin").toReal(),
                                           above->property("contentHeight").toReal(),
                                           above->property("bottomMargin").toReal()));
      above->setProperty("contentX", place(box.left(), box.width(), above->width(), above->property("contentX").toReal(),
                                           above->property("originX").toReal(), above->property("leftMargin").toReal(),
                                           above->property("contentWidth").toReal(),
                                           above->property("rightMargin").toReal()));
    }
  };
  return QTest::qWaitFor(
      [&] {
        placeOnce();
        (void)waitForFrame();
        return !target.isNull() && inSight(target);
      },
      5000);
}

QString ViewHarness::textOf(const QQuickItem* item) {
  return item != nullptr ? item->property("text").toString() : QString();
}

bool ViewHarness::click(QQuickItem* item) {
  if (!shown(item) || !m_window) return false;
  // A control that waits for its data (a form's button while its choices
  // load) takes the click once it is enabled; one still disabled after a
  // while is clicked all the same, as a user may.
  const QPointer<QQuickItem> target(item);
  (void)QTest::qWaitFor([&target] { return target.isNull() || target->isEnabled(); }, 5000);
  if (target.isNull()) return false;
  // Layouts settle when the window is polished for its next frames: a click
  // aimed before that can land where the item no longer is.
  (void)waitForFrame();
  if (!shown(item)) return false;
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

void ViewHarness::sendKey(QEvent::Type type, Qt::Key key, ulong at, bool autoRepeat) {
  const QString text = key == Qt::Key_Space ? QStringLiteral(" ")
                       : key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r")
                                                                     : QString();
  QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
  event.setTimestamp(at);
  QCoreApplication::sendEvent(m_window.get(), &event);
  QCoreApplication::processEvents();
}

namespace {
bool hasShownRing(const QQuickItem* item, int depth = 0) {
  if (item == nullptr || depth > 6) return false;
  const QByteArray type(item->metaObject()->className());
  if (type.startsWith("FocusRing_QMLTYPE") && item->isVisible()) return true;
  // A kit field's focused border (a drop-down's box, a date field's).
  if (type.startsWith("FieldOutline_QMLTYPE") && item->isVisible() && item->property("focused").toBool()) return true;
  for (const QQuickItem* child : item->childItems()) {
    if (hasShownRing(child, depth + 1)) return true;
  }
  return false;
}
}  // namespace

bool ViewHarness::showsFocus(const QQuickItem* item) {
  if (item == nullptr) return false;
  if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) return true;
  // A toolkit control's own focus look counts for nothing: the style's halo
  // around a radio or a check box is a shade the eye hardly tells from the card.
  if (hasShownRing(item)) return true;
  // A ring its holder draws around it, beside it.
  if (const QQuickItem* holder = item->parentItem()) {
    for (const QQuickItem* sibling : holder->childItems()) {
      if (QByteArray(sibling->metaObject()->className()).startsWith("FocusRing_QMLTYPE") && sibling->isVisible())
        return true;
    }
  }
  return false;
}

bool ViewHarness::tabTo(const QString& objectName, int maxPresses, QStringList* unmarked) {
  if (!m_window) return false;
  for (int i = 0; i < maxPresses; ++i) {
    pressKey(Qt::Key_Tab);
    QQuickItem* focused = m_window->activeFocusItem();
    if (focused != nullptr && unmarked != nullptr && !showsFocus(focused)) {
      QString name;
      for (const QQuickItem* at = focused; at != nullptr && name.isEmpty(); at = at->parentItem())
        name = at->objectName();
      *unmarked << (name.isEmpty() ? QString::fromLatin1(focused->metaObject()->className()) : name);
    }
    for (const QQuickItem* at = focused; at != nullptr; at = at->parentItem()) {
      if (at->objectName() == objectName) return true;
    }
  }
  return false;
}

QList<QObject*> ViewHarness::popups(const QString& objectName) const {
  if (!m_window) return {};
  QList<QObject*> found = m_window->contentItem()->findChildren<QObject*>(objectName);
  if (QQuickItem* rootItem = root()) found += rootItem->findChildren<QObject*>(objectName);
  return found;
}

QStringList ViewHarness::popupComplaints(const QString& objectName) const {
  QStringList said;
  for (QObject* each : popups(objectName)) {
    (void)firstItem(each->property("contentItem").value<QQuickItem*>(), [&said](QQuickItem* item) {
      const QString name = item->objectName();
      if ((name.endsWith(QLatin1String("Error")) || name.endsWith(QLatin1String("ErrorLine"))) && shown(item) &&
          !textOf(item).isEmpty())
        said << name + QStringLiteral(": ") + textOf(item);
      return false;
    });
  }
  return said;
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

bool ViewHarness::waitForPopupGone(const QString& objectName, int timeoutMs) const {
  return QTest::qWaitFor([&] { return popupGone(objectName); }, timeoutMs);
}

void ViewHarness::settle(int milliseconds) {
  QTest::qWait(milliseconds);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList ViewHarness::messages() {
  HarnessLog& log = harnessLog();
  const QMutexLocker lock(&log.mutex);
  return log.messages;
}

void ViewHarness::clearMessages() {
  HarnessLog& log = harnessLog();
  const QMutexLocker lock(&log.mutex);
  log.messages.clear();
}

namespace {

bool isText(const QQuickItem* item) { return item->inherits("QQuickText"); }

bool kitType(const QObject* object, const char* name) {
  return QByteArray(object->metaObject()->className()).startsWith(QByteArray(name) + "_QMLTYPE");
}

/// The item's opacity times its ancestors'.
qreal effectiveOpacity(const QQuickItem* item) {
  qreal opacity = 1;
  for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) opacity *= at->opacity();
  return opacity;
}

bool effectivelyEnabled(const QQuickItem* item) { return item->isEnabled(); }

/// Where an item is, for a fault's line: its objectName or type, and those of
/// the named items around it.
QString describe(const QQuickItem* item) {
  QStringList path;
  for (const QQuickItem* at = item; at != nullptr && path.size() < 4; at = at->parentItem()) {
    if (!at->objectName().isEmpty())
      path.prepend(at->objectName());
    else if (at == item)
      path.prepend(QString::fromLatin1(at->metaObject()->className()).section(QLatin1Char('_'), 0, 0));
  }
  return path.join(QLatin1Char('/'));
}

/// The rectangle a text draws in its own coordinates (clipped to its box when it clips).
QRectF drawnRect(const QQuickItem* text) {
  const qreal w = text->width();
  const qreal h = text->height();
  const qreal cw = text->property("contentWidth").toReal();
  const qreal ch = text->property("contentHeight").toReal();
  const int hAlign = text->property("effectiveHorizontalAlignment").isValid()
                         ? text->property("effectiveHorizontalAlignment").toInt()
                         : text->property("horizontalAlignment").toInt();
  const int vAlign = text->property("verticalAlignment").toInt();
  qreal x = 0;
  if (hAlign & Qt::AlignRight)
    x = w - cw;
  else if (hAlign & Qt::AlignHCenter)
    x = (w - cw) / 2;
  qreal y = 0;
  if (vAlign & Qt::AlignBottom)
    y = h - ch;
  else if (vAlign & Qt::AlignVCenter)
    y = (h - ch) / 2;
  QRectF drawn(x, y, cw, ch);
  if (text->clip()) drawn = drawn.intersected(QRectF(0, 0, w, h));
  return drawn;
}

bool flickableContent(const QQuickItem* item) {
  const QQuickItem* parent = item->parentItem();
  return parent != nullptr && parent->inherits("QQuickFlickable");
}

/// Lays out what still waits for its layout (a column whose text has just
/// wrapped to another line), inner items first.
void ensureLaidOut(QQuickItem* item) {
  for (QQuickItem* child : item->childItems()) ensureLaidOut(child);
  item->ensurePolished();
}

void collectTexts(QQuickItem* item, QList<QQuickItem*>& texts) {
  if (item == nullptr || !item->isVisible() || item->opacity() <= 0.01) return;
  if (isText(item)) texts.append(item);
  for (QQuickItem* child : item->childItems()) collectTexts(child, texts);
}

constexpr qreal kSlack = 1.0;

bool inWord(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('\'') || c == QChar(0x2019); }

/// The word a text wrapping at its width breaks in the middle to fit
/// ("Aplicacione/s"), as it is laid out in its font; empty when it breaks only
/// between words. Only a text that may break a word (Text.Wrap breaks at words
/// where it can, anywhere where it cannot; Text.WrapAnywhere anywhere) and is
/// drawn on more than one line is laid out again.
QString brokenWord(const QQuickItem* text) {
  const int wrapMode = text->property("wrapMode").toInt();
  if (wrapMode != QTextOption::WrapAnywhere && wrapMode != QTextOption::WrapAtWordBoundaryOrAnywhere) return {};
  if (text->property("lineCount").toInt() <= 1 || text->width() <= 0) return {};
  const QString shown = text->property("text").toString();
  if (text->property("textFormat").toInt() == Qt::RichText || Qt::mightBeRichText(shown)) return {};
  const qreal lineWidth = text->width() - text->property("leftPadding").toReal() - text->property("rightPadding").toReal();
  QString laidOut = shown;
  laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(laidOut, text->property("font").value<QFont>());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapMode(wrapMode));
  layout.setTextOption(option);
  layout.beginLayout();
  QList<int> breaks;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(lineWidth);
    breaks.append(line.textStart() + line.textLength());
  }
  layout.endLayout();
  for (const int at : breaks) {
    if (at <= 0 || at >= shown.size() || !inWord(shown.at(at - 1)) || !inWord(shown.at(at))) continue;
    int start = at;
    while (start > 0 && inWord(shown.at(start - 1))) --start;
    int end = at;
    while (end < shown.size() && inWord(shown.at(end))) ++end;
    return shown.mid(start, at - start) + QLatin1Char('/') + shown.mid(at, end - at);
  }
  return {};
}

/// Whether a text cut on one line with an ellipsis at its end draws that
/// ellipsis, read from what it draws: the line's painted width is that of
/// the text's first characters and "…", as laid out in its font, for some
/// number of them; a line that is as wide as its first words alone was cut
/// between words with the rest dropped silently (the toolkit does so with a
/// wrapping text of one line in a font with letter spacing). Texts of
/// several lines, cut elsewhere than at their end, or drawn as markup are
/// not read: true.
bool drawsItsEllipsis(const QQuickItem* text) {
  if (text->property("lineCount").toInt() != 1 || text->property("elide").toInt() != Qt::ElideRight) return true;
  const QString shown = text->property("text").toString();
  if (text->property("textFormat").toInt() == Qt::RichText || Qt::mightBeRichText(shown)) return true;
  const QFont font = text->property("font").value<QFont>();
  const qreal drawn = text->property("contentWidth").toReal();
  const auto width = [&font](const QString& line) {
    QTextLayout layout(line, font);
    layout.beginLayout();
    QTextLine laidOut = layout.createLine();
    laidOut.setLineWidth(std::numeric_limits<int>::max());
    layout.endLayout();
    return laidOut.naturalTextWidth();
  };
  const QString ellipsis(QChar(0x2026));
  for (qsizetype kept = 0; kept <= shown.size(); ++kept) {
    const qreal cut = width(shown.left(kept) + ellipsis);
    if (std::abs(cut - drawn) <= 0.5) return true;
    if (cut > drawn + 50) break;
  }
  return false;
}

}  // namespace

namespace {

/// What a frame shows, as far as its layout goes: the place, size and
/// opacity of every shown item, in paint order, and the views still loading.
struct LaidOut {
  struct Shown {
    const QQuickItem* item;
    QRectF inScene;
    qreal opacity;
    bool operator==(const Shown&) const = default;
  };
  QList<Shown> items;
  int loading = 0;
  bool operator==(const LaidOut&) const = default;
  /// The same items (none made or gone), wherever they are.
  [[nodiscard]] bool sameItems(const LaidOut& other) const {
    if (items.size() != other.items.size() || loading != other.loading) return false;
    for (qsizetype i = 0; i < items.size(); ++i)
      if (items.at(i).item != other.items.at(i).item) return false;
    return true;
  }
};

void collectLaidOut(const QQuickItem* item, LaidOut& out) {
  if (item == nullptr || !item->isVisible()) return;
  out.items.append({item, item->mapRectToScene(QRectF(0, 0, item->width(), item->height())), item->opacity()});
  // A Loader (the kit's lazy ones too) whose view is still being made.
  if (item->inherits("QQuickLoader") && item->property("status").toInt() == 2) ++out.loading;
  for (const QQuickItem* child : item->childItems()) collectLaidOut(child, out);
}

}  // namespace

bool ViewHarness::waitForFrame(int timeoutMs) const {
  if (!m_window || m_animationProbe == nullptr) return false;
  // Until two rounds in a row change nothing (no item moved, resized, faded,
  // made or gone), a round being a tick of the
  // animations and then a frame: a size that changes while a frame is laid
  // out (a text wrapping to a second line in a column) is laid out again for
  // the next, a view made on the loader thread or a list's delegates made
  // over several frames appear in a later one, an opening pop-up or a moving
  // card keeps moving until its transition ends. Animations tick on their own
  // clock, not with the frames (which come faster): a probe animation of
  // their kind tells when they have. Only an animation that never ends keeps the items moving
  // with none made or gone: after a second of that the layout counts as done.
  constexpr int kEndlessAnimationMs = 1000;
  const QDeadlineTimer deadline(timeoutMs);
  const auto remaining = [&deadline] { return int(std::max<qint64>(1, deadline.remainingTime())); };
  const auto laidOut = [this] {
    LaidOut out;
    collectLaidOut(m_window->contentItem(), out);
    return out;
  };
  // The probe runs while the window is waited for.
  auto* ticking = m_animationProbe->property("ticking").value<QObject*>();
  const QMetaObject* probeType = m_animationProbe->metaObject();
  QSignalSpy ticks(m_animationProbe, probeType->method(probeType->indexOfSignal("valueChanged()")));
  QMetaObject::invokeMethod(ticking, "start");
  const struct Stop {
    QObject* animation;
    ~Stop() { QMetaObject::invokeMethod(animation, "stop"); }
  } stop{ticking};

  LaidOut last = laidOut();
  QElapsedTimer sameItems;
  sameItems.start();
  int restful = 0;
  QSignalSpy frames(m_window.get(), &QQuickWindow::frameSwapped);
  while (true) {
    ticks.clear();
    if (!ticks.wait(remaining())) return false;
    frames.clear();
    m_window->update();
    if (!frames.wait(remaining())) return false;
    const LaidOut now = laidOut();
    restful = now == last && now.loading == 0 ? restful + 1 : 0;
    if (restful == 2) return true;
    if (!now.sameItems(last)) {
      sameItems.restart();
    } else if (now.loading == 0 && sameItems.elapsed() >= kEndlessAnimationMs) {
      return true;
    }
    last = now;
    if (deadline.hasExpired()) return false;
  }
}

QList<ViewHarness::ColourPair> ViewHarness::paletteFixedPairs() {
  QList<ColourPair> pairs = {
      {0xFFFFFFFF, 0xFF17A497},  // on success
      {0xFFFFFFFF, 0xFFD4526E},  // on danger
      {0xFFFFFFFF, 0xFF33B2DF},  // on info
      {0xFFFFFFFF, 0xFFFF679B},  // on pink
      {0xFFFFFFFF, 0xFFF44336},  // the snack bars: white on red
      {0xFFFFFFFF, 0xFF4CAF50},  // and on green
      {0xFFD4526E, 0xFFFFFFFF},  // the red sign-out entry on the light card
      {0xFFD4526E, 0xFF1B1B1C},  // and on the dark one
      {0xFF275AC5, 0xFFCED7E9},  // the menu's selected entry on its highlight, light
      {0xFF6C757D, 0xFFEAEBEF},  // the menu's section label, light
      {0xFF879BAF, 0xFF282C32},  // the menu's section label, dark
  };
  // The gallery's solid buttons and badges: white on the warning and the Material pink.
  pairs.append({0xFFFFFFFFu, 0xFFFEC20Du});
  pairs.append({0xFFFFFFFFu, 0xFFE91E63u});
  pairs.append({0xFFFFFFFFu, 0xFFFF4081u});  // and the pink accent tile
  // The component gallery's dismissible alerts: white on their fixed colours.
  for (const QRgb variant : {0xFF007BFFu, 0xFF6C757Du, 0xFF28A745u, 0xFFDC3545u, 0xFFFFC107u, 0xFF17A2B8u,
                             0xFFE83E8Cu, 0xFF6F42C1u, 0xFF343A40u})
    pairs.append({0xFFFFFFFFu, variant});
  // The gallery's links at fixed opacities: the primary colour (and the
  // primary text colour of the dark theme) at 10 to 75 % over the card,
  // faint on purpose.
  for (const auto& [ink, card] : {std::pair{0xFF275AC5u, 0xFFFFFFFFu}, std::pair{0xFF8AB4F8u, 0xFF1B1B1Cu},
                                  std::pair{0xFF275AC5u, 0xFF1B1B1Cu}}) {
    for (const qreal opacity : {0.1, 0.25, 0.5, 0.75}) {
      QColor faded = QColor::fromRgba(ink);
      faded.setAlphaF(float(opacity));
      const qreal alpha = faded.alphaF();
      const auto mix = [alpha](int a, int b) { return qRound(a * alpha + b * (1 - alpha)); };
      pairs.append({qRgb(mix(qRed(ink), qRed(card)), mix(qGreen(ink), qGreen(card)), mix(qBlue(ink), qBlue(card))),
                    card});
    }
  }
  return pairs;
}

QStringList ViewHarness::shownTexts() const {
  QStringList shownTexts;
  if (!m_window) return shownTexts;
  waitForFrame();
  QList<QQuickItem*> texts;
  collectTexts(m_window->contentItem(), texts);
  for (QQuickItem* text : texts) {
    const QString shownText = text->property("text").toString().trimmed();
    if (shownText.isEmpty() || effectiveOpacity(text) <= 0.01 || kitType(text, "MyIcon") || !shown(text)) continue;
    if (!shownTexts.contains(shownText)) shownTexts << shownText;
  }
  return shownTexts;
}

namespace {

void collectHeard(QQuickItem* item, QStringList& heard) {
  if (item == nullptr || !item->isVisible() || item->opacity() <= 0.01) return;
  const auto add = [&heard](const QString& text) {
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty() && !heard.contains(trimmed)) heard << trimmed;
  };
  // A password field's text is bullets, and nobody's words; a rich text
  // area's text is read as its words, not its markup.
  if (item->inherits("QQuickTextInput") && item->property("echoMode").toInt() == 0) add(item->property("text").toString());
  if (item->inherits("QQuickTextEdit")) {
    const QString text = item->property("text").toString();
    add(item->property("textFormat").toInt() == Qt::RichText ? QTextDocumentFragment::fromHtml(text).toPlainText() : text);
  }
  if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item)) {
    add(accessible->text(QAccessible::Name));
    add(accessible->text(QAccessible::Description));
  }
  for (QQuickItem* child : item->childItems()) collectHeard(child, heard);
}

}  // namespace

QStringList ViewHarness::heardTexts() const {
  QStringList heard;
  if (!m_window) return heard;
  waitForFrame();
  collectHeard(m_window->contentItem(), heard);
  return heard;
}

QStringList ViewHarness::textFitFaults() const {
  QStringList faults;
  if (!m_window) return faults;
  waitForFrame();
  ensureLaidOut(m_window->contentItem());
  QList<QQuickItem*> texts;
  collectTexts(m_window->contentItem(), texts);
  for (QQuickItem* text : texts) {
    const QString shownText = text->property("text").toString().trimmed();
    if (shownText.isEmpty() || effectiveOpacity(text) <= 0.01) continue;
    // Glyphs are drawn in their own box on purpose.
    if (kitType(text, "MyIcon")) continue;
    const QString where = QLatin1Char('"') + shownText.left(60) + QLatin1String("\" (") + describe(text) + QLatin1Char(')');
    const bool elided = text->property("elide").toInt() != Qt::ElideNone;
    const bool truncated = text->property("truncated").toBool();
    const qreal w = text->width();
    const qreal h = text->height();
    const qreal cw = text->property("contentWidth").toReal();
    const qreal ch = text->property("contentHeight").toReal();
    if (truncated && !elided) {
      faults << QStringLiteral("cut (lines dropped without an ellipsis): ") + where;
      continue;
    }
    if (truncated && !drawsItsEllipsis(text)) {
      faults << QStringLiteral("cut without its ellipsis (the rest dropped at a word): ") + where;
      continue;
    }
    if (!elided && text->clip() && (cw > w + kSlack || ch > h + kSlack)) {
      faults << QStringLiteral("cut at its edge (%1×%2 drawn in %3×%4): ").arg(cw).arg(ch).arg(w).arg(h) + where;
      continue;
    }
    if (const QString broken = brokenWord(text); !broken.isEmpty()) {
      faults << QStringLiteral("a word broken in the middle (\"%1\"): ").arg(broken) + where;
      continue;
    }
    // Drawn outside its parent: the text in its parent, and a kit text (the
    // MyText around the drawn text) in the item that holds it. A pop-up's text
    // also inside the window.
    const QRectF drawn = drawnRect(text);
    // (Not a text of a list that scrolls: it may lie outside while scrolled away.)
    bool inPopup = false;
    for (const QQuickItem* at = text; at != nullptr && !inPopup; at = at->parentItem()) {
      if (at->inherits("QQuickFlickable")) break;
      inPopup = at->inherits("QQuickPopupItem");
    }
    if (inPopup) {
      const QRectF inWindow = text->mapRectToScene(drawn);
      if (!QRectF(0, 0, m_window->width(), m_window->height()).adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(inWindow)) {
        faults << QStringLiteral("drawn outside the window: ") + where;
        continue;
      }
    }
    QQuickItem* holder = text->parentItem();
    for (int level = 0; level < 2 && holder != nullptr; ++level) {
      if (holder->width() > 0 && holder->height() > 0 && !flickableContent(holder) &&
          holder != m_window->contentItem()) {
        const QRectF inHolder = text->mapRectToItem(holder, drawn);
        const QRectF bounds(0, 0, holder->width(), holder->height());
        if (inHolder.left() < bounds.left() - kSlack || inHolder.top() < bounds.top() - kSlack ||
            inHolder.right() > bounds.right() + kSlack || inHolder.bottom() > bounds.bottom() + kSlack) {
          faults << QStringLiteral("drawn outside its parent (%1,%2 %3×%4 in %5×%6 %7): ")
                        .arg(inHolder.x())
                        .arg(inHolder.y())
                        .arg(inHolder.width())
                        .arg(inHolder.height())
                        .arg(holder->width())
                        .arg(holder->height())
                        .arg(describe(holder)) +
                        where;
          break;
        }
      }
      // Past a kit text's own item, one level more.
      if (!kitType(holder, "MyText")) break;
      holder = holder->parentItem();
    }
  }
  return faults;
}

double ViewHarness::contrast(QRgb a, QRgb b) {
  const auto luminance = [](QRgb rgb) {
    const auto channel = [](int value) {
      const double c = value / 255.0;
      return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

/// Every shown item in the order it is painted: for each item, its children
/// below it (negative z), the item, then its other children, by z.
void paintOrder(QQuickItem* item, QList<QQuickItem*>& order) {
  if (item == nullptr || !item->isVisible() || item->opacity() <= 0.01) return;
  QList<QQuickItem*> children = item->childItems();
  std::stable_sort(children.begin(), children.end(),
                   [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
  for (QQuickItem* child : children)
    if (child->z() < 0) paintOrder(child, order);
  order.append(item);
  for (QQuickItem* child : children)
    if (child->z() >= 0) paintOrder(child, order);
}

/// Whether a view that clips hides the item at this point of the scene (a
/// list's row scrolled out of its box paints nothing there).
bool clippedAt(const QQuickItem* item, QPointF scenePoint) {
  for (const QQuickItem* above = item->parentItem(); above != nullptr; above = above->parentItem())
    if (above->clip() && !above->contains(above->mapFromScene(scenePoint))) return true;
  return false;
}

QRgb over(QRgb top, qreal alpha, QRgb below) {
  const auto mix = [alpha](int a, int b) { return qRound(a * alpha + b * (1 - alpha)); };
  return qRgb(mix(qRed(top), qRed(below)), mix(qGreen(top), qGreen(below)), mix(qBlue(top), qBlue(below)));
}

}  // namespace

QStringList ViewHarness::contrastFaults(const QList<ColourPair>& allowed) const {
  QStringList faults;
  if (!m_window) return faults;
  // A text fading in or out (a snack bar that has just been shown) is measured
  // once its fade has ended, not at whatever shade the frame caught (the wait
  // is for opacities at rest too); a page that never stops fading is measured
  // after a second.
  (void)waitForFrame();
  QList<QQuickItem*> order;
  paintOrder(m_window->contentItem(), order);
  for (qsizetype i = 0; i < order.size(); ++i) {
    QQuickItem* text = order.at(i);
    if (!isText(text)) continue;
    const bool glyph = kitType(text, "MyIcon");
    const bool kitText = text->parentItem() != nullptr && kitType(text->parentItem(), "MyText");
    // A text field's placeholder, shown while the field is empty.
    const bool placeholder = text->inherits("QQuickPlaceholderText");
    if (!glyph && !kitText && !placeholder) continue;
    if (text->property("text").toString().trimmed().isEmpty() || !effectivelyEnabled(text)) continue;
    if (placeholder && !shown(text)) continue;
    const QColor colour = text->property("color").value<QColor>();
    const qreal textAlpha = colour.alphaF() * effectiveOpacity(text);
    if (textAlpha <= 0.01) continue;
    // What lies under the text's middle: the rectangles painted before it,
    // the last opaque one and the translucent ones over it.
    const QPointF centre = text->mapToScene(drawnRect(text).center());
    // A text scrolled out of a view that clips (a wide table's far column) is not seen.
    if (clippedAt(text, centre)) continue;
    QList<std::pair<QRgb, qreal>> layers;
    bool unknown = false;
    for (qsizetype j = i - 1; j >= 0; --j) {
      QQuickItem* under = order.at(j);
      if (!under->contains(under->mapFromScene(centre)) || clippedAt(under, centre)) continue;
      if (under->inherits("QQuickImage") || under->inherits("QQuickShaderEffectSource")) {
        // A picture under the text: nothing to measure against.
        if (under->width() > text->width()) {
          unknown = true;
          break;
        }
        continue;
      }
      if (!under->inherits("QQuickRectangle")) continue;
      const QColor fill = under->property("color").value<QColor>();
      const qreal alpha = fill.alphaF() * effectiveOpacity(under);
      if (alpha <= 0.01) continue;
      layers.prepend({fill.rgb(), alpha});
      if (alpha >= 0.99) break;
    }
    if (unknown || layers.isEmpty() || layers.first().second < 0.99) continue;
    QRgb background = layers.first().first;
    for (qsizetype k = 1; k < layers.size(); ++k) background = over(layers.at(k).first, layers.at(k).second, background);
    const QRgb foreground = over(colour.rgb(), textAlpha, background);
    const QFont font = text->property("font").value<QFont>();
    const bool large = font.pixelSize() >= 24 || (font.pixelSize() >= 18.5 && font.weight() >= QFont::DemiBold);
    const double needed = placeholder ? 4.5 : glyph || large ? 3.0 : 4.5;
    const double ratio = contrast(foreground, background);
    if (ratio + 1e-6 >= needed) continue;
    if (allowed.contains(ColourPair{colour.rgb() | 0xFF000000u, background}) ||
        allowed.contains(ColourPair{foreground, background}) || allowed.contains(ColourPair{colour.rgb() | 0xFF000000u, 0}))
      continue;
    faults << QStringLiteral("%1 %2 on %3: %4:1 (needs %5): \"%6\" (%7)")
                  .arg(glyph ? QStringLiteral("glyph") : placeholder ? QStringLiteral("placeholder") : QStringLiteral("text"),
                       QColor(foreground).name().toUpper(), QColor(background).name().toUpper())
                  .arg(ratio, 0, 'f', 2)
                  .arg(needed, 0, 'f', 1)
                  .arg(glyph ? QStringLiteral("U+%1").arg(text->property("text").toString().at(0).unicode(), 4, 16,
                                                          QLatin1Char('0'))
                             : text->property("text").toString().left(40),
                       describe(text));
  }
  return faults;
}
