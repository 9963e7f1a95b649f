/*
 * Turns each read, write and removal of a secret into a QtKeychain job, or into a plain hash
 * operation for the memory store. The keychain calls pass through ask(), which lines the jobs up
 * and stops starting them after the first failure, while run() executes one job and sorts its end
 * into three outcomes.
 */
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

}  // namespace

QCoro::Task<KeychainSecretStore::Outcome> KeychainSecretStore::run(QKeychain::Job* job) {
  // The callers hold the job in a unique_ptr and read its text after it has finished. A job left
  // to delete itself, QtKeychain's default, would be freed twice.
  job->setAutoDelete(false);
  job->start();
  co_await qCoro(job, &QKeychain::Job::finished);
  if (job->error() == QKeychain::NoError) co_return Outcome::Done;
  // Kept apart from a failure because ask() gives the store up on Failed: a first run with no
  // token saved must not do that.
  if (job->error() == QKeychain::EntryNotFound) co_return Outcome::Absent;
  reportUnavailable(job->errorString());
  co_return Outcome::Failed;
}

QCoro::Task<KeychainSecretStore::Outcome> KeychainSecretStore::ask(QKeychain::Job* job) {
  // One job at a time: each may show the keyring's prompt, and a refusal
  // decides that the next one is not asked at all.
  const AsyncLatch previous = m_turn;
  // The new latch is put in m_turn before anything is awaited, so calls chain: with A running, B
  // waits for A's latch and C for B's.
  AsyncLatch mine;
  m_turn = mine;
  const AsyncLatch::Awaiter before = previous.wait();
  co_await before;
  Outcome outcome = Outcome::Failed;
  if (!m_givenUp) {
    outcome = co_await run(job);
    if (outcome == Outcome::Failed) m_givenUp = true;
  }
  // Opened after a failed or skipped job too, or the calls queued behind would wait forever.
  mine.open();
  co_return outcome;
}

QCoro::Task<std::optional<QString>> KeychainSecretStore::read(QString key) {
  auto job = std::make_unique<QKeychain::ReadPasswordJob>(m_service);
  job->setKey(key);
  if (co_await ask(job.get()) != Outcome::Done) co_return std::nullopt;
  co_return job->textData();
}

QCoro::Task<bool> KeychainSecretStore::write(QString key, QString value) {
  auto job = std::make_unique<QKeychain::WritePasswordJob>(m_service);
  job->setKey(key);
  job->setTextData(value);
  co_return co_await ask(job.get()) == Outcome::Done;
}

QCoro::Task<bool> KeychainSecretStore::remove(QString key) {
  auto job = std::make_unique<QKeychain::DeletePasswordJob>(m_service);
  job->setKey(key);
  // An entry that was already absent counts as removed.
  co_return co_await ask(job.get()) != Outcome::Failed;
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
