#include "local_storage.h"

#include "helpers/theme/theme_customizer.h"
#include "helpers/services/localizations/language.h"
#include "model/login_response.h"
#include "model/user.h"
#include "route/auth_state.h"
#include "helpers/utils/async.h"
#include "helpers/utils/async_latch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

namespace {

struct SecretWrite {
  QString key;
  std::optional<QString> value;  ///< none removes the secret
};

struct StorageState {
  bool initialized = false;
  std::unique_ptr<QSettings> platform;
  std::shared_ptr<SecretStore> secrets;
  // The tokens as the application sees them; the credential store follows.
  std::optional<QString> access;
  std::optional<QString> refresh;
  // The credential store is read once, on first need. A token written or
  // cleared before its answer comes is not overwritten by it.
  bool loadStarted = false;
  bool accessSettled = false;
  bool refreshSettled = false;
  AsyncLatch loaded;
  // Writes to the credential store, one at a time and in order; a newer
  // value of a key replaces one still waiting.
  QList<SecretWrite> pending;
  bool writing = false;
  AsyncLatch written;
  bool quitHooked = false;
  // Moves on at every reset, so work started before it stops touching the state.
  quint64 epoch = 0;
};

StorageState& state() {
  static StorageState s = [] {
    StorageState fresh;
    fresh.written.open();
    return fresh;
  }();
  return s;
}

std::shared_ptr<SecretStore> sharedSecretStore() {
  StorageState& s = state();
  if (!s.secrets) s.secrets = std::make_shared<KeychainSecretStore>(QStringLiteral("norvia"));
  return s.secrets;
}

QCoro::Task<> loadSecrets(quint64 epoch) {
  std::shared_ptr<SecretStore> store = sharedSecretStore();
  // Both reads run at once; each answers from the credential store or gives none.
  auto accessRead = store->read(LocalStorage::accessKey);
  auto refreshRead = store->read(LocalStorage::refreshKey);
  const std::optional<QString> access = co_await std::move(accessRead);
  const std::optional<QString> refresh = co_await std::move(refreshRead);
  StorageState& s = state();
  if (epoch != s.epoch) co_return;
  if (!s.accessSettled) s.access = access;
  if (!s.refreshSettled) s.refresh = refresh;
  s.accessSettled = true;
  s.refreshSettled = true;
  s.loaded.open();
}

void startLoading() {
  StorageState& s = state();
  if (s.loadStarted || s.loaded.isOpen()) return;
  s.loadStarted = true;
  fireAndForget(loadSecrets(s.epoch));
}

QCoro::Task<> writeSecrets(quint64 epoch) {
  StorageState& s = state();
  s.writing = true;
  s.written = AsyncLatch();
  while (epoch == s.epoch && !s.pending.isEmpty()) {
    const SecretWrite next = s.pending.takeFirst();
    // Held for the write, so a store replaced meanwhile stays alive until it answers.
    std::shared_ptr<SecretStore> store = sharedSecretStore();
    try {
      if (next.value) {
        co_await store->write(next.key, *next.value);
      } else {
        co_await store->remove(next.key);
      }
    } catch (const std::exception&) {
      // The store keeps what it keeps; the tokens in memory stay current.
    }
  }
  if (epoch != s.epoch) co_return;
  s.writing = false;
  s.written.open();
}

// A few seconds at quit for writes the store has not confirmed yet, so a token
// received just before is there at the next start.
void finishWritesAtQuit() {
  QDeadlineTimer deadline(3000);
  while (state().writing && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
}

void queueSecretWrite(const QString& key, const std::optional<QString>& value) {
  StorageState& s = state();
  if (key == LocalStorage::accessKey) {
    s.access = value;
    s.accessSettled = true;
  } else if (key == LocalStorage::refreshKey) {
    s.refresh = value;
    s.refreshSettled = true;
  }
  if (s.accessSettled && s.refreshSettled) s.loaded.open();
  bool queued = false;
  for (SecretWrite& waiting : s.pending) {
    if (waiting.key == key) {
      waiting.value = value;
      queued = true;
    }
  }
  if (!queued) s.pending.append({key, value});
  if (!s.quitHooked && QCoreApplication::instance() != nullptr) {
    s.quitHooked = true;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &finishWritesAtQuit);
  }
  if (!s.writing) fireAndForget(writeSecrets(s.epoch));
}

/// Why the preference file cannot be kept, in words for standard error;
/// empty when it can. Each is tried as the store will need it, rather than
/// read from the store's status, which tells of a file that could not be
/// read and of nothing else: its folder is made (a file standing where a
/// folder should be stops that), a file is made in it (the store writes
/// its file anew beside the old one, and its lock there), and the file, when
/// there is one, is opened for reading and writing. A read-only folder stops
/// only a user it applies to: a check by the folder's mode would refuse what
/// root may do.
QString whyNotKept(const QSettings& store) {
  const QString path = store.fileName();
  const QFileInfo file(path);
  const QString folder = file.absolutePath();
  if (file.isDir()) return QStringLiteral("a folder stands where the file %1 should be").arg(path);
  if (store.status() == QSettings::AccessError) return QStringLiteral("the file %1 cannot be read").arg(path);
  if (!QDir().mkpath(folder)) return QStringLiteral("the folder %1 cannot be made").arg(folder);
  QTemporaryFile probe(folder + QStringLiteral("/.norvia-XXXXXX"));
  if (!probe.open()) return QStringLiteral("nothing can be written in the folder %1").arg(folder);
  if (file.exists()) {
    QFile existing(path);
    if (!existing.open(QIODevice::ReadWrite)) return QStringLiteral("the file %1 cannot be written").arg(path);
  }
  return {};
}

}  // namespace

QSettings& LocalStorage::platformStore() {
  StorageState& s = state();
  if (!s.platform) {
    s.platform = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QStringLiteral("norvia"), QStringLiteral("norvia"));
  }
  return *s.platform;
}

SecretStore& LocalStorage::secretStore() { return *sharedSecretStore(); }

void LocalStorage::setSecretStore(std::unique_ptr<SecretStore> store) { state().secrets = std::move(store); }

void LocalStorage::resetForTesting() {
  StorageState& s = state();
  ++s.epoch;
  s.initialized = false;
  s.platform.reset();
  s.access.reset();
  s.refresh.reset();
  s.loadStarted = false;
  s.accessSettled = false;
  s.refreshSettled = false;
  // Whoever waits for the old state goes on, and finds the store closed.
  s.loaded.open();
  s.loaded = AsyncLatch();
  s.pending.clear();
  s.writing = false;
  s.written.open();
}

bool LocalStorage::isInitialized() { return state().initialized; }

QSettings& LocalStorage::requireStore() {
  if (!state().initialized) throw LocalStorageNotInitialized();
  return platformStore();
}

QCoro::Task<> LocalStorage::init() {
  QSettings& store = platformStore();
  if (const QString why = whyNotKept(store); !why.isEmpty()) {
    throw AppException(QStringLiteral("The preference store cannot be opened: ") + why);
  }
  // The credential store is not asked here: its first answer can take a while
  // (a keyring may ask for its password), and nothing before the first frame
  // needs the tokens. The session waits for it (secretsLoaded).
  state().initialized = true;
  co_await initData();
}

QCoro::Task<> LocalStorage::secretsLoaded() {
  requireStore();
  startLoading();
  const AsyncLatch::Awaiter loaded = state().loaded.wait();
  co_await loaded;
}

QCoro::Task<> LocalStorage::secretWritesDone() {
  const AsyncLatch::Awaiter written = state().written.wait();
  co_await written;
}

QCoro::Task<> LocalStorage::initData() {
  QSettings& store = platformStore();
  AuthState::setLoggedIn(readBool(store, loggedInKey).value_or(false));
  ThemeCustomizer::fromJSON(readString(store, themeCustomizerKey));
  co_return;
}

std::optional<bool> LocalStorage::readBool(QSettings& store, const QString& key) {
  const QVariant value = store.value(key);
  if (!value.isValid()) return std::nullopt;
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  if (value.typeId() == QMetaType::QString) {
    const QString text = value.toString();
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
  }
  store.remove(key);
  return std::nullopt;
}

std::optional<QString> LocalStorage::readString(QSettings& store, const QString& key) {
  const QVariant value = store.value(key);
  if (!value.isValid()) return std::nullopt;
  if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) return value.toString();
  store.remove(key);
  return std::nullopt;
}

std::optional<qint64> LocalStorage::readInt(QSettings& store, const QString& key) {
  const QVariant value = store.value(key);
  if (!value.isValid()) return std::nullopt;
  bool ok = false;
  const qint64 number = value.toString().toLongLong(&ok);
  if (ok && (value.typeId() == QMetaType::QString || value.canConvert<qint64>())) return number;
  store.remove(key);
  return std::nullopt;
}

// Lists are kept as JSON array text: the INI form of a one-element list reads
// back as a plain text, which would make the type ambiguous.
std::optional<QStringList> LocalStorage::readStringList(QSettings& store, const QString& key) {
  const std::optional<QString> text = readString(store, key);
  if (!text) return std::nullopt;
  const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
  if (document.isArray()) {
    QStringList values;
    bool allTexts = true;
    for (const QJsonValue& item : document.array()) {
      if (!item.isString()) {
        allTexts = false;
        break;
      }
      values.append(item.toString());
    }
    if (allTexts) return values;
  }
  store.remove(key);
  return std::nullopt;
}

void LocalStorage::writeStringList(QSettings& store, const QString& key, const QStringList& values) {
  store.setValue(key, QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(values)).toJson(QJsonDocument::Compact)));
}

std::optional<QString> LocalStorage::getLanguage() { return readString(requireStore(), languageKey); }

void LocalStorage::setLanguage(const Language& language) { requireStore().setValue(languageKey, language.code()); }

std::optional<QString> LocalStorage::getAccessToken() {
  requireStore();
  return state().access;
}

std::optional<QString> LocalStorage::getRefreshToken() {
  requireStore();
  return state().refresh;
}

QCoro::Task<> LocalStorage::setTokens(QString access, QString refresh) {
  requireStore();
  writeSecret(accessKey, access);
  writeSecret(refreshKey, refresh);
  co_return;
}

QCoro::Task<> LocalStorage::clearTokens() {
  requireStore();
  writeSecret(accessKey, std::nullopt);
  writeSecret(refreshKey, std::nullopt);
  co_return;
}

void LocalStorage::clearAccessToken() {
  requireStore();
  writeSecret(accessKey, std::nullopt);
}

void LocalStorage::writeSecret(const QString& key, const std::optional<QString>& value) { queueSecretWrite(key, value); }

void LocalStorage::setLoggedInUser(const LoginResponse& response) {
  QSettings& store = requireStore();
  store.setValue(nameKey, response.name);
  store.setValue(phoneKey, response.phone.value_or(QString()));
  writeSecret(refreshKey, response.refresh);
  writeSecret(accessKey, response.access);
  store.setValue(userIdKey, QString::number(response.userId));
  store.setValue(emailKey, response.email);
  store.setValue(accountTypeKey, response.accountType);
  store.setValue(loggedInKey, true);
}

void LocalStorage::setLoggedInUser2(const LoginResponse2& response) {
  QSettings& store = requireStore();
  writeSecret(refreshKey, response.refresh);
  store.setValue(businessIdKey, response.businessId);
  writeSecret(accessKey, response.access);
  store.setValue(accountTypeKey, response.accountType);
  writeStringList(store, permissionsKey, response.permissions);
  store.setValue(loggedInKey, true);
}

std::optional<QString> LocalStorage::getAccountType() { return readString(requireStore(), accountTypeKey); }

std::optional<QStringList> LocalStorage::getPermissions() { return readStringList(requireStore(), permissionsKey); }

User LocalStorage::getLoggedInUser() {
  QSettings& store = requireStore();
  User user;
  user.name = readString(store, nameKey).value_or(QString());
  user.email = readString(store, emailKey).value_or(QString());
  user.accountType = readString(store, accountTypeKey).value_or(QString());
  user.businessId = readString(store, businessIdKey).value_or(QString());
  user.phone = readString(store, phoneKey);
  return user;
}

void LocalStorage::setCustomizer(const ThemeCustomizer& customizer) {
  requireStore().setValue(themeCustomizerKey, customizer.toJSON());
}

QCoro::Task<> LocalStorage::clearAllPreferences() {
  QSettings& store = requireStore();
  store.clear();
  store.sync();
  writeSecret(accessKey, std::nullopt);
  writeSecret(refreshKey, std::nullopt);
  co_return;
}
