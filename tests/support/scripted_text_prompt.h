#pragma once

// The text prompt of the tests: installed while it lives, it answers each
// question with the next scripted answer, in order, and records what each
// asked.
//
//   ScriptedTextPrompt prompt;
//   prompt.submitNext(QStringLiteral("8"));
//   prompt.dismissNext();
//   ... the controller asks ...
//   QCOMPARE(prompt.requests().first().title, QStringLiteral("Input max value"));
//
// With nothing scripted a question is dismissed.

#include "helpers/widgets/text_prompt.h"

#include <QList>

#include <memory>

class ScriptedTextPrompt : public TextPrompt {
 public:
  ScriptedTextPrompt();
  ~ScriptedTextPrompt() override;

  void submitNext(const QString& text) { m_answers.append(text); }
  void dismissNext() { m_answers.append(std::nullopt); }

  [[nodiscard]] const QList<TextPromptOptions>& requests() const { return m_requests; }

  [[nodiscard]] QCoro::Task<std::optional<QString>> ask(TextPromptOptions options) override;

 private:
  /// Cleared when it goes: a question still waiting then answers nothing,
  /// without touching it (a test may end before what it started has answered).
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  QList<std::optional<QString>> m_answers;
  QList<TextPromptOptions> m_requests;
};
