#pragma once

#include "helpers/utils/async_latch.h"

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

namespace QKeychain {
class Job;
}

/// The credential store of the desktop (Secret Service, Keychain, Credential
/// Manager) through QtKeychain, under the service name given.
///
/// It is asked until it first fails (the user refused the keyring's prompt,
/// or no credential store answers): from then on, for the rest of the run,
/// reads find nothing and writes keep nothing without asking it again, so a
/// refused prompt never comes back at a later sign-in or token renewal. The
/// tokens stay in memory meanwhile (LocalStorage), and the next start asks to
/// sign in again.
class KeychainSecretStore : public SecretStore {
 public:
  explicit KeychainSecretStore(QString service) : m_service(std::move(service)) { m_turn.open(); }

  QCoro::Task<std::optional<QString>> read(QString key) override;
  QCoro::Task<bool> write(QString key, QString value) override;
  QCoro::Task<bool> remove(QString key) override;

  /// The store failed once and is no longer asked.
  [[nodiscard]] bool givenUp() const { return m_givenUp; }

 protected:
  /// How a job ended.
  enum class Outcome { Done, Absent, Failed };
  /// Runs one job against the credential store (each may show the keyring's
  /// prompt) and tells how it ended.
  virtual QCoro::Task<Outcome> run(QKeychain::Job* job);

 private:
  /// Runs the job once the one before has ended, unless the store was given
  /// up meanwhile; gives it up on a failure.
  QCoro::Task<Outcome> ask(QKeychain::Job* job);

  QString m_service;
  bool m_givenUp = false;
  /// Opens when the last job asked has ended.
  AsyncLatch m_turn;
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
