#include "secret_store.h"

#include <QCoroSignal>
#include <QLoggingCategory>
#include <qt6keychain/keychain.h>

Q_LOGGING_CATEGORY(lcSecrets, "app.secrets")

namespace {

// Said once a run, with the kind of failure only (never a value): every later
// read and write fails the same way.
void reportUnavailable(const QString& why) {
  static bool told = false;
  if (told) return;
  told = true;
  qCWarning(lcSecrets).noquote() << QStringLiteral("credential store unavailable (%1): the session is kept for this run only")
                                        .arg(why);
}

template <typename Job>
QCoro::Task<bool> runJob(Job* job) {
  job->setAutoDelete(false);
  job->start();
  co_await qCoro(job, &QKeychain::Job::finished);
  const bool ok = job->error() == QKeychain::NoError;
  if (!ok && job->error() != QKeychain::EntryNotFound) reportUnavailable(job->errorString());
  co_return ok;
}

}  // namespace

QCoro::Task<std::optional<QString>> KeychainSecretStore::read(QString key) {
  auto job = std::make_unique<QKeychain::ReadPasswordJob>(m_service);
  job->setKey(key);
  const bool ok = co_await runJob(job.get());
  if (!ok) co_return std::nullopt;
  co_return job->textData();
}

QCoro::Task<bool> KeychainSecretStore::write(QString key, QString value) {
  auto job = std::make_unique<QKeychain::WritePasswordJob>(m_service);
  job->setKey(key);
  job->setTextData(value);
  co_return co_await runJob(job.get());
}

QCoro::Task<bool> KeychainSecretStore::remove(QString key) {
  auto job = std::make_unique<QKeychain::DeletePasswordJob>(m_service);
  job->setKey(key);
  const bool ok = co_await runJob(job.get());
  co_return ok || job->error() == QKeychain::EntryNotFound;
}

QCoro::Task<std::optional<QString>> MemorySecretStore::read(QString key) {
  const auto it = m_values.constFind(key);
  if (it == m_values.constEnd()) co_return std::nullopt;
  co_return *it;
}

QCoro::Task<bool> MemorySecretStore::write(QString key, QString value) {
  m_values.insert(key, value);
  co_return true;
}

QCoro::Task<bool> MemorySecretStore::remove(QString key) {
  m_values.remove(key);
  co_return true;
}
