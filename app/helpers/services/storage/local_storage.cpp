#include "local_storage.h"

#include "helpers/theme/theme_customizer.h"
#include "helpers/services/localizations/language.h"
#include "model/login_response.h"
#include "model/user.h"
#include "route/auth_state.h"
#include "helpers/utils/async.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>

namespace {

struct StorageState {
  bool initialized = false;
  std::unique_ptr<QSettings> platform;
  std::unique_ptr<SecretStore> secrets;
  std::optional<QString> access;
  std::optional<QString> refresh;
};

StorageState& state() {
  static StorageState s;
  return s;
}

// Tokens written but not yet confirmed by the credential store are still
// served from memory; a store that refuses them keeps them for the run only.
void startSecretWrite(const QString& key, const std::optional<QString>& value) {
  if (value) {
    fireAndForget(LocalStorage::secretStore().write(key, *value));
  } else {
    fireAndForget(LocalStorage::secretStore().remove(key));
  }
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

SecretStore& LocalStorage::secretStore() {
  StorageState& s = state();
  if (!s.secrets) s.secrets = std::make_unique<KeychainSecretStore>(QStringLiteral("norvia"));
  return *s.secrets;
}

void LocalStorage::setSecretStore(std::unique_ptr<SecretStore> store) { state().secrets = std::move(store); }

void LocalStorage::resetForTesting() {
  StorageState& s = state();
  s.initialized = false;
  s.platform.reset();
  s.access.reset();
  s.refresh.reset();
}

bool LocalStorage::isInitialized() { return state().initialized; }

QSettings& LocalStorage::requireStore() {
  if (!state().initialized) throw LocalStorageNotInitialized();
  return platformStore();
}

QCoro::Task<> LocalStorage::init() {
  QSettings& store = platformStore();
  if (store.status() == QSettings::AccessError) {
    throw AppException(QStringLiteral("The preference store cannot be opened"));
  }
  StorageState& s = state();
  // Both reads run at once; each answers from the credential store or gives none.
  auto accessRead = secretStore().read(accessKey);
  auto refreshRead = secretStore().read(refreshKey);
  s.access = co_await std::move(accessRead);
  s.refresh = co_await std::move(refreshRead);
  s.initialized = true;
  co_await initData();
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
  state().access = access;
  co_await secretStore().write(accessKey, access);
  requireStore();
  state().refresh = refresh;
  co_await secretStore().write(refreshKey, refresh);
}

QCoro::Task<> LocalStorage::clearTokens() {
  requireStore();
  state().access.reset();
  co_await secretStore().remove(accessKey);
  requireStore();
  state().refresh.reset();
  co_await secretStore().remove(refreshKey);
}

void LocalStorage::clearAccessToken() {
  requireStore();
  state().access.reset();
  startSecretWrite(accessKey, std::nullopt);
}

void LocalStorage::writeSecret(const QString& key, const std::optional<QString>& value) {
  if (key == accessKey) state().access = value;
  if (key == refreshKey) state().refresh = value;
  startSecretWrite(key, value);
}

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
  state().access.reset();
  state().refresh.reset();
  co_await secretStore().remove(accessKey);
  co_await secretStore().remove(refreshKey);
}
