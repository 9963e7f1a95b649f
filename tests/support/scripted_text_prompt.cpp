#include "scripted_text_prompt.h"

#include <QCoroTimer>

#include <chrono>

using namespace std::chrono_literals;

ScriptedTextPrompt::ScriptedTextPrompt() { TextPrompt::install(this); }

ScriptedTextPrompt::~ScriptedTextPrompt() {
  if (TextPrompt::current() == this) TextPrompt::install(nullptr);
}

QCoro::Task<std::optional<QString>> ScriptedTextPrompt::ask(TextPromptOptions options) {
  m_requests.append(options);
  // A dialog answers later, never within the call.
  co_await QCoro::sleepFor(5ms);
  co_return m_answers.isEmpty() ? std::nullopt : m_answers.takeFirst();
}
