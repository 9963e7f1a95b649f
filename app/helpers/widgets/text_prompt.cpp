/*
 * Puts one question at a time to the user and suspends the caller until it is answered. ask opens
 * a ticket and emits requested; submit and dismiss both end in finishPrompt, which closes the
 * ticket, stores the answer and wakes the waiting coroutine.
 */
#include "text_prompt.h"

#include <QCoroSignal>
#include <QMetaMethod>

namespace {

TextPrompt* installedTextPrompt = nullptr;

}  // namespace

TextPrompt::~TextPrompt() {
  // A prompt destroyed while installed takes itself out, so current() falls back to the dialog
  // instead of a dangling pointer.
  if (installedTextPrompt == this) installedTextPrompt = nullptr;
}

TextPrompt* TextPrompt::current() {
  return installedTextPrompt != nullptr ? installedTextPrompt : TextPromptDialogs::instance();
}

void TextPrompt::install(TextPrompt* prompt) { installedTextPrompt = prompt; }

TextPromptDialogs::TextPromptDialogs(QObject* parent) : QObject(parent) {}

TextPromptDialogs* TextPromptDialogs::instance() {
  static TextPromptDialogs* dialogs = new TextPromptDialogs;  // lives as long as the process
  return dialogs;
}

TextPromptDialogs* TextPromptDialogs::create(QQmlEngine*, QJSEngine*) {
  TextPromptDialogs* dialogs = instance();
  QJSEngine::setObjectOwnership(dialogs, QJSEngine::CppOwnership);
  return dialogs;
}

QCoro::Task<std::optional<QString>> TextPromptDialogs::ask(TextPromptOptions options) {
  // With no listener nobody could close the ticket, and the caller would wait for ever.
  if (m_ticket != 0 || !isSignalConnected(QMetaMethod::fromSignal(&TextPromptDialogs::requested)))
    co_return std::nullopt;
  const int ticket = ++m_lastTicket;
  // Set before the signals go out: a host that answers inside requested must find its ticket open,
  // and the loop below then does not wait at all.
  m_ticket = ticket;
  m_answer.reset();
  emit busyChanged();
  emit requested(ticket, options.title, options.hint, options.actionText, options.numeric);
  // The host may answer at once, while it is asked.
  while (m_ticket == ticket) co_await qCoro(this, &TextPromptDialogs::answered);
  co_return m_answer;
}

void TextPromptDialogs::submit(int ticket, const QString& text) { finishPrompt(ticket, text); }

void TextPromptDialogs::dismiss(int ticket) { finishPrompt(ticket, std::nullopt); }

void TextPromptDialogs::finishPrompt(int ticket, std::optional<QString> text) {
  // Ignores a late or repeated answer. Zero is refused by itself because it would match m_ticket
  // while no question is open.
  if (ticket == 0 || ticket != m_ticket) return;
  // Closed before answered is emitted, since the woken loop ends only when the ticket has changed.
  m_ticket = 0;
  m_answer = std::move(text);
  emit busyChanged();
  emit answered(ticket);
}
