/*
 * Records each question at once and answers it from a queue after a 5 ms wait on the event loop.
 */
#include "scripted_text_prompt.h"

#include <QCoroTimer>

#include <chrono>

using namespace std::chrono_literals;

ScriptedTextPrompt::ScriptedTextPrompt() { TextPrompt::install(this); }

ScriptedTextPrompt::~ScriptedTextPrompt() {
  *m_alive = false;
  if (TextPrompt::current() == this) TextPrompt::install(nullptr);
}

QCoro::Task<std::optional<QString>> ScriptedTextPrompt::ask(TextPromptOptions options) {
  m_requests.append(options);
  // A dialog answers later, never within the call.
  const std::shared_ptr<bool> alive = m_alive;
  co_await QCoro::sleepFor(5ms);
  if (!*alive) co_return std::nullopt;
  // The queue is read after the wait, so an answer scripted meanwhile still counts.
  co_return m_answers.isEmpty() ? std::nullopt : m_answers.takeFirst();
}
