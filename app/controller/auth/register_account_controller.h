#pragma once

#include "controller/kit/busy_scope.h"
#include "controller/my_controller.h"
#include "helpers/forms/my_form_validator.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

/// The registration page: an individual or a business account, the terms to
/// accept, and the sign-up request; a success leads to the sign-in page.
class RegisterAccountController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// "email", "name", "business_email", "business_name", "password"; the
  /// business fields take part only while they are shown.
  Q_PROPERTY(MyFormValidator* validator READ validator CONSTANT)
  Q_PROPERTY(bool termsAccepted READ termsAccepted NOTIFY updated)
  /// The sign-up request is under way; taps send nothing.
  Q_PROPERTY(bool loading READ loading NOTIFY updated)
  /// "individual" or "business".
  Q_PROPERTY(QString selectedAccountType READ selectedAccountType NOTIFY updated)
  /// A QVariant: each read gives QML a list of its own.
  Q_PROPERTY(QVariant accountTypes READ accountTypes CONSTANT)

 public:
  Q_INVOKABLE explicit RegisterAccountController(QObject* parent = nullptr);

  [[nodiscard]] MyFormValidator* validator() const { return m_validator; }
  [[nodiscard]] bool termsAccepted() const { return m_termsAccepted; }
  [[nodiscard]] bool loading() const { return m_loading.busy(); }
  [[nodiscard]] const QString& selectedAccountType() const { return m_selectedAccountType; }
  [[nodiscard]] static QStringList accountTypes();
  /// The fields the page shows for the selected account type.
  [[nodiscard]] QStringList shownFields() const;

  /// Registers the form's fields.
  void onInit() override;

  /// Takes "individual" or "business"; anything else is ignored.
  Q_INVOKABLE void setSelectedAccountType(const QString& accountType);
  Q_INVOKABLE void termAndConditionsToggle();
  /// Validates the form, asks for the terms, and sends the registration
  /// (nothing while one is under way).
  Q_INVOKABLE void onRegsiter();
  QCoro::Task<> onRegsiterTask();
  /// The terms page of the web site, in the system browser.
  Q_INVOKABLE void openTerms();
  /// Replaces the page with the sign-in page.
  Q_INVOKABLE void gotoLogIn();

 private:
  MyFormValidator* m_validator;
  bool m_termsAccepted = false;
  BusyCounter m_loading;
  QString m_selectedAccountType = QStringLiteral("individual");
};
