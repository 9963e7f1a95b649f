#pragma once

#include <QCoroTask>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>

/// Where secrets (the access and refresh tokens) are kept: the operating
/// system's credential store, never the preference file.
class SecretStore {
 public:
  virtual ~SecretStore() = default;

  /// The stored secret, or none when absent or when the store cannot answer.
  virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
  /// True when the store kept the secret.
  virtual QCoro::Task<bool> write(QString key, QString value) = 0;
  virtual QCoro::Task<bool> remove(QString key) = 0;
};

/// The credential store of the desktop (Secret Service, Keychain, Credential
/// Manager) through QtKeychain, under the service name given.
class KeychainSecretStore final : public SecretStore {
 public:
  explicit KeychainSecretStore(QString service) : m_service(std::move(service)) {}

  QCoro::Task<std::optional<QString>> read(QString key) override;
  QCoro::Task<bool> write(QString key, QString value) override;
  QCoro::Task<bool> remove(QString key) override;

 private:
  QString m_service;
};

/// Secrets kept for the run only: the store of the tests, and the fallback of a
/// machine without a credential store.
class MemorySecretStore final : public SecretStore {
 public:
  QCoro::Task<std::optional<QString>> read(QString key) override;
  QCoro::Task<bool> write(QString key, QString value) override;
  QCoro::Task<bool> remove(QString key) override;

  [[nodiscard]] const QHash<QString, QString>& values() const { return m_values; }

 private:
  QHash<QString, QString> m_values;
};
