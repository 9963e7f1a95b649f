/*
 * Keeps three independent snack bar queues, one for each place on the screen, and a table of
 * confirmations that coroutines wait on. A queue shows one item at a time: a single-shot timer
 * brings up the next, and the queue's own signal tells the view to read the state map again. A
 * confirmation is entered in the table under a new id, goes out as a signal and suspends its
 * caller until answerConfirm or a reset opens its latch. The text dialog's actions go on to the
 * clipboard, the exporters and the read marker.
 */
#include "message_hub.h"

#include "async.h"
#include "dialogs.h"
#include "files.h"
#include "helpers/exceptions/exception_text.h"
#include "helpers/services/localizations/translator.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QPointer>

#include <utility>

Q_LOGGING_CATEGORY(lcMessages, "app.messages")

MessageHub::SnackBarSlot::SnackBarSlot(MessageHub* hub, void (MessageHub::*changed)())
    : m_hub(hub), m_changed(changed) {
  m_timer.setSingleShot(true);
  // The lambda holds this slot by address, so the slot must stay where it was built, as a member
  // of the hub does.
  QObject::connect(&m_timer, &QTimer::timeout, hub, [this] { showNext(); });
}

void MessageHub::SnackBarSlot::enqueue(Item item) {
  m_waiting.append(std::move(item));
  // While another item is shown, the new one only waits: state() has not changed, so no signal
  // goes out.
  if (!m_current) showNext();
}

// Serves the first item, a timeout and a closed page alike. With nothing waiting, m_current stays
// empty and the signal makes the view hide the bar. Two items of 4000 and 3000 ms queued together:
// the second appears after 4 s and goes after 7 s.
void MessageHub::SnackBarSlot::showNext() {
  m_current.reset();
  if (!m_waiting.isEmpty()) {
    m_current = m_waiting.takeFirst();
    m_timer.start(m_current->durationMs);
  }
  (m_hub->*m_changed)();
}

void MessageHub::SnackBarSlot::clear() {
  // Otherwise the dropped item's timeout would still fire and signal one more change.
  m_timer.stop();
  m_waiting.clear();
  m_current.reset();
  (m_hub->*m_changed)();
}

void MessageHub::SnackBarSlot::pageClosed(int routeId, int successor) {
  // 0 marks the items that belong to no page; without this return they would match and be dropped.
  if (routeId == 0) return;
  // The waiting items are settled before the one shown, so that showNext() below cannot bring up
  // another item of the closed page.
  for (auto it = m_waiting.begin(); it != m_waiting.end();) {
    if (it->owner != routeId) {
      ++it;
    } else if (successor != 0) {
      it->owner = successor;
      ++it;
    } else {
      it = m_waiting.erase(it);
    }
  }
  if (!m_current || m_current->owner != routeId) return;
  if (successor != 0) {
    // Only the owner changes, which state() does not report: the timer runs on and no signal is
    // needed.
    m_current->owner = successor;
    return;
  }
  m_timer.stop();
  showNext();
}

QVariantMap MessageHub::SnackBarSlot::state() const {
  if (!m_current) return {{QStringLiteral("visible"), false}};
  return {{QStringLiteral("visible"), true},
          {QStringLiteral("title"), m_current->title},
          {QStringLiteral("message"), m_current->message},
          {QStringLiteral("color"), m_current->color},
          {QStringLiteral("duration"), m_current->durationMs}};
}

// The QObject base is built before the slots, so they can already connect their timers with the
// hub as context.
MessageHub::MessageHub(QObject* parent)
    : QObject(parent), m_bottom(this, &MessageHub::snackBarChanged), m_top(this, &MessageHub::titledSnackBarChanged),
      m_bottomTitled(this, &MessageHub::bottomTitledSnackBarChanged) {}

MessageHub* MessageHub::instance() {
  static MessageHub* hub = [] {
    auto* created = new MessageHub;
    // C++ keeps using this object through instance(), so the QML engine must not delete it.
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return hub;
}

MessageHub* MessageHub::create(QQmlEngine*, QJSEngine*) { return instance(); }

void MessageHub::showSnackBar(const QString& message, const QColor& background, int durationMs) {
  // The owner is read now, not when the bar is shown: by then another page may have taken over.
  m_bottom.enqueue({QString(), message, background, durationMs, currentOwner()});
}

void MessageHub::showTitledSnackBar(const QString& title, const QString& message, const QColor& background,
                                    bool atBottom) {
  (atBottom ? m_bottomTitled : m_top).enqueue({title, message, background, kTitledSnackBarMs, currentOwner()});
}

void MessageHub::setOwnerSource(std::function<int()> source) { m_ownerSource = std::move(source); }

int MessageHub::currentOwner() const { return m_ownerSource ? m_ownerSource() : 0; }

void MessageHub::pageClosed(int routeId, int successor) {
  m_bottom.pageClosed(routeId, successor);
  m_top.pageClosed(routeId, successor);
  m_bottomTitled.pageClosed(routeId, successor);
}

QCoro::Task<bool> MessageHub::confirm(QString question) {
  // With no listener nobody could answer, and the caller would wait for ever.
  if (!isSignalConnected(QMetaMethod::fromSignal(&MessageHub::confirmRequested))) co_return false;
  const int requestId = ++m_nextRequest;
  // Entered before the signal goes out, as a directly connected view may answer during the emit
  // and answerConfirm ignores an unknown id.
  m_confirmations.insert(requestId, Confirmation{});
  emit confirmRequested(requestId, question);
  co_return co_await awaitAnswer(requestId);
}

QCoro::Task<bool> MessageHub::confirmDefault(QString title, QString message) {
  if (!isSignalConnected(QMetaMethod::fromSignal(&MessageHub::defaultConfirmRequested))) co_return false;
  const int requestId = ++m_nextRequest;
  m_confirmations.insert(requestId, Confirmation{});
  emit defaultConfirmRequested(requestId, title, message);
  co_return co_await awaitAnswer(requestId);
}

QCoro::Task<bool> MessageHub::awaitAnswer(int requestId) {
  // The answer may come while the question is still being asked; else the
  // question's own latch lets this wait go on, once, whatever else is
  // answered in the same turn.
  if (const auto asked = m_confirmations.constFind(requestId); asked != m_confirmations.cend() && !asked->answer) {
    const AsyncLatch::Awaiter answered = asked->answered.wait();
    co_await answered;
  }
  // Looked up again because the table may have changed during the wait, which leaves the earlier
  // iterator unusable.
  const auto it = m_confirmations.constFind(requestId);
  if (it == m_confirmations.cend() || !it->answer) co_return false;  // dropped by a reset
  const bool answer = *it->answer;
  m_confirmations.remove(requestId);
  co_return answer;
}

void MessageHub::answerConfirm(int requestId, bool answer) {
  auto it = m_confirmations.find(requestId);
  // The first answer counts; a second one, or one for an id no longer in the table, changes
  // nothing.
  if (it == m_confirmations.end() || it->answer) return;
  it->answer = answer;
  it->answered.open();
}

int MessageHub::pendingConfirmations() const {
  int pending = 0;
  // An answered entry stays in the table until its waiter removes it, so the table's size would
  // count too many.
  for (const Confirmation& asked : m_confirmations) pending += asked.answer.has_value() ? 0 : 1;
  return pending;
}

void MessageHub::openTextDialog(const QString& title, const QString& text, bool markAsRead,
                                std::optional<int> topicId, std::optional<int> noteId, bool markLoading) {
  emit textDialogRequested(title, text, markAsRead, topicId.value_or(-1), noteId.value_or(-1), markLoading);
}

void MessageHub::copyText(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  Utils::showSnackBar(Translator::translate(QStringLiteral("copied_to_clipboard")), Utils::kSuccessColor);
}

void MessageHub::exportText(const QString& format, const QString& text) {
  std::optional<QCoro::Task<QString>> task;
  if (format == QLatin1String("txt")) task.emplace(Utils::exportAsText(text));
  else if (format == QLatin1String("pdf")) task.emplace(Utils::exportAsPdf(text));
  else if (format == QLatin1String("word")) task.emplace(Utils::exportAsWord(text));
  if (!task) {
    qCWarning(lcMessages) << "no export to" << format;
    return;
  }
  // An export that cannot be written says why where the user is, as a
  // download does: a red snack bar over the dialog, which stays open.
  fireAndForget(std::move(*task), [format](const std::exception& error) {
    qCInfo(lcMessages) << "export to" << format << "failed:" << error.what();
    Utils::showSnackBar(Translator::translate(QStringLiteral("export_failed")) + QStringLiteral(": ") +
                        exceptionText(error));
  });
}

void MessageHub::markAsRead(int topicId, int noteId) {
  if (topicId < 0 || noteId < 0) return;
  if (TextDialogReadMarker* marker = Utils::textDialogReadMarker()) marker->markTopicNoteAsRead(topicId, noteId);
}

void MessageHub::resetForTesting() {
  m_bottom.clear();
  m_top.clear();
  m_bottomTitled.clear();
  // The table is emptied before the latches open, so each waiter that goes on finds no entry and
  // gives false.
  const QHash<int, Confirmation> dropped = std::exchange(m_confirmations, {});
  for (Confirmation asked : dropped) asked.answered.open();
}
