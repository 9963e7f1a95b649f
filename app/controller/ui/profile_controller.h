#pragma once

#include "controller/my_controller.h"
#include "model/user.h"

#include <QCoroTask>
#include <QString>

#include <optional>

/// The profile page: the signed-in user as the preference store keeps it.
/// Opening it also loads the chat and project sample records (not shown).
class ProfileController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// Whether the user has been read; until then the card is a placeholder.
  Q_PROPERTY(bool hasUser READ hasUser NOTIFY updated)
  Q_PROPERTY(QString name READ name NOTIFY updated)
  Q_PROPERTY(QString email READ email NOTIFY updated)
  /// "business" for a business account.
  Q_PROPERTY(QString accountType READ accountType NOTIFY updated)
  /// Empty when none is stored.
  Q_PROPERTY(QString phone READ phone NOTIFY updated)
  /// Empty when the account belongs to no business; the card then has no
  /// business row.
  Q_PROPERTY(QString businessId READ businessId NOTIFY updated)

 public:
  Q_INVOKABLE explicit ProfileController(QObject* parent = nullptr);

  [[nodiscard]] const std::optional<User>& user() const { return m_user; }
  [[nodiscard]] bool hasUser() const { return m_user.has_value(); }
  [[nodiscard]] QString name() const { return m_user ? m_user->name : QString(); }
  [[nodiscard]] QString email() const { return m_user ? m_user->email : QString(); }
  [[nodiscard]] QString accountType() const { return m_user ? m_user->accountType : QString(); }
  [[nodiscard]] QString phone() const { return m_user ? m_user->phone.value_or(QString()) : QString(); }
  [[nodiscard]] QString businessId() const { return m_user ? m_user->businessId : QString(); }

  /// Loads the chat and project samples (each redraws when it arrives), then
  /// reads the user.
  void onInit() override;
  /// Reads the signed-in user from the preference store and redraws.
  [[nodiscard]] QCoro::Task<> getProfileDetails();

 private:
  std::optional<User> m_user;
};
