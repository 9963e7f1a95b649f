#pragma once

#include "controller/kit/busy_scope.h"
#include "controller/reactive_controller.h"
#include "helpers/forms/my_form_validator.h"
#include "model/user.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

/// The contact and update-suggestion pages: one form of four required fields
/// ("name", "email", "message", "subject"), filled with the signed-in user's
/// name and e-mail address, sent to the platform's team. The update-suggestion
/// page shows the message alone and sends the fixed subject. After a send the
/// dashboard takes the page's place.
class ContactController : public ReactiveController {
  Q_OBJECT
  QML_ELEMENT

  /// True while a send runs; the submit button shows a spinner and does nothing.
  Q_PROPERTY(bool submitting READ submitting NOTIFY updated)
  /// The form; each shown field binds to it by name.
  Q_PROPERTY(MyFormValidator* validator READ validator CONSTANT)
  /// True on the update-suggestion page.
  Q_PROPERTY(bool suggestion READ suggestion NOTIFY updated)

 public:
  Q_INVOKABLE explicit ContactController(QObject* parent = nullptr);

  [[nodiscard]] bool submitting() const { return m_submitting.busy(); }
  [[nodiscard]] MyFormValidator* validator() const { return m_validator; }
  [[nodiscard]] bool suggestion() const { return m_suggestion; }
  [[nodiscard]] const User& user() const { return m_user; }

  /// The subject every update suggestion is sent with.
  [[nodiscard]] static QString updateSuggestionSubject() { return QStringLiteral("App Update Suggestion"); }

  /// Registers the four fields, then fills in the signed-in user.
  void onInit() override;

  /// Reads the signed-in user and writes the name and e-mail address into
  /// their fields.
  Q_INVOKABLE void getProfileDetails();
  /// The update-suggestion page: only the message is shown, the subject is
  /// set to updateSuggestionSubject().
  Q_INVOKABLE void startUpdateSuggestion();

  /// Validates the shown fields and sends the form; ignored while a send runs.
  Q_INVOKABLE void submitContact();
  [[nodiscard]] QCoro::Task<> submitContactAsync();

 private:
  [[nodiscard]] QStringList shownFields() const;

  MyFormValidator* m_validator;
  User m_user;
  bool m_suggestion = false;
  BusyCounter m_submitting;
};
