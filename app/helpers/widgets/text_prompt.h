#pragma once

// Where a controller asks the user for one line of text.
//
//   TextPromptOptions options;
//   options.title = QStringLiteral("Input max value");
//   options.hint = QStringLiteral("Enter a value");
//   options.actionText = QStringLiteral("Submit");
//   options.numeric = true;                             // a number keyboard where there is one
//   const std::optional<QString> text = co_await TextPrompt::current()->ask(options);
//   if (!guard || !text) co_return;                     // dismissed (or the controller is gone)
//
// The answer is the field's text as it stood when the action was used (it may
// be empty); closing the dialog any other way answers none. In the
// application the kit's TextPromptDialog answers, shown by the window's
// TextPromptHost; a test installs a scripted prompt
// (tests/support/scripted_text_prompt.h).

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <optional>

/// What the dialog shows.
struct TextPromptOptions {
  QString title;
  /// Shown in the empty field.
  QString hint;
  /// The action's label.
  QString actionText;
  /// Asks for a number keyboard; any text can still be typed.
  bool numeric = false;
};

class TextPrompt {
 public:
  TextPrompt() = default;
  virtual ~TextPrompt();
  TextPrompt(const TextPrompt&) = delete;
  TextPrompt& operator=(const TextPrompt&) = delete;

  /// The text the user submitted, or none when the dialog was dismissed.
  [[nodiscard]] virtual QCoro::Task<std::optional<QString>> ask(TextPromptOptions options) = 0;

  /// The installed prompt, else the kit's dialog.
  [[nodiscard]] static TextPrompt* current();
  /// Puts a prompt in place of the dialog (not owned; it must outlive its
  /// use); nullptr puts the dialog back.
  static void install(TextPrompt* prompt);
};

/// The kit's dialog as a TextPrompt (QML singleton TextPromptDialogs): each
/// question is a request that the window's TextPromptHost answers with
/// submit(ticket, text) or dismiss(ticket). One question at a time: asking
/// while one is open, or while no host is shown, answers none at once.
class TextPromptDialogs : public QObject, public TextPrompt {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  /// A question is open.
  Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

 public:
  [[nodiscard]] static TextPromptDialogs* instance();
  static TextPromptDialogs* create(QQmlEngine*, QJSEngine*);

  [[nodiscard]] bool busy() const { return m_ticket != 0; }

  [[nodiscard]] QCoro::Task<std::optional<QString>> ask(TextPromptOptions options) override;

  /// The host's answers to the open request.
  Q_INVOKABLE void submit(int ticket, const QString& text);
  Q_INVOKABLE void dismiss(int ticket);

 signals:
  /// Open the dialog.
  void requested(int ticket, const QString& title, const QString& hint, const QString& actionText, bool numeric);
  void answered(int ticket);
  void busyChanged();

 private:
  explicit TextPromptDialogs(QObject* parent = nullptr);
  void finishPrompt(int ticket, std::optional<QString> text);

  int m_ticket = 0;
  int m_lastTicket = 0;
  std::optional<QString> m_answer;
};
