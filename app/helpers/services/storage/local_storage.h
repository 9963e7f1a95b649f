#pragma once

#include "helpers/exceptions/app_exception.h"
#include "secret_store.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

class QSettings;
struct Language;
struct ThemeCustomizer;
struct LoginResponse;
struct LoginResponse2;
struct User;

/// Raised by every accessor used before LocalStorage::init().
class LocalStorageNotInitialized : public AppException {
 public:
  LocalStorageNotInitialized() : AppException(QStringLiteral("Call LocalStorage.init() to initialize local storage")) {}
};

/// The application's persistent state: the preference store (QSettings, INI,
/// per user) and, for the two tokens, the credential store. Reads are served
/// from memory, so a read that follows a started write sees the new value.
///
/// The credential store is slow to answer at times (a keyring may first ask
/// for its password) and may not answer at all, so nothing waits for it but
/// the first read of the tokens: writes and removals go to it in the
/// background, in order, while the tokens in memory are current at once. It
/// is first read when the session asks for the tokens (secretsLoaded), never
/// before the first frame; a token set or cleared before that read answers
/// keeps its new value.
///
/// A value of the wrong type under a key is read as absent and removed, so one
/// bad value can never break every start.
class LocalStorage {
 public:
  // Preference keys.
  static inline const QString loggedInKey = QStringLiteral("logged_in");
  static inline const QString accessKey = QStringLiteral("access");
  static inline const QString refreshKey = QStringLiteral("refresh");
  static inline const QString nameKey = QStringLiteral("name");
  static inline const QString phoneKey = QStringLiteral("phone");
  static inline const QString emailKey = QStringLiteral("email");
  static inline const QString userIdKey = QStringLiteral("user_id");
  static inline const QString accountTypeKey = QStringLiteral("account_type");
  static inline const QString businessIdKey = QStringLiteral("business_id");
  static inline const QString permissionsKey = QStringLiteral("permissions");
  static inline const QString languageKey = QStringLiteral("lang_code");
  static inline const QString themeCustomizerKey = QStringLiteral("theme_customizer");
  static inline const QString untranslatedKey = QStringLiteral("test_tr");

  /// Opens the store, then initData(). The credential store is read later,
  /// on first need. A store that cannot be kept fails (AppException, "The
  /// preference store cannot be opened: " and why): its file cannot be read,
  /// its folder cannot be made or written in (a file where a folder should
  /// be, a read-only folder), or its file cannot be written.
  static QCoro::Task<> init();
  /// Completes once the tokens are known: read from the credential store
  /// (started by the first call), or both set or cleared since start.
  static QCoro::Task<> secretsLoaded();
  /// Completes once the credential store has answered every write started so far.
  static QCoro::Task<> secretWritesDone();
  /// Restores loggedIn and ThemeCustomizer::instance from the store.
  static QCoro::Task<> initData();
  [[nodiscard]] static bool isInitialized();

  [[nodiscard]] static std::optional<QString> getLanguage();
  static void setLanguage(const Language& language);

  /// The tokens in memory; none until secretsLoaded() unless set meanwhile.
  [[nodiscard]] static std::optional<QString> getAccessToken();
  [[nodiscard]] static std::optional<QString> getRefreshToken();
  /// Both tokens; in memory at once, the credential store in the background.
  static QCoro::Task<> setTokens(QString access, QString refresh);
  static QCoro::Task<> clearTokens();
  /// Removes the access token (not the refresh token) without waiting.
  static void clearAccessToken();

  /// Stores the signed-in user's fields and tokens; the writes are started and
  /// not awaited.
  static void setLoggedInUser(const LoginResponse& response);
  /// Stores the confirmed account choice; the writes are started and not awaited.
  static void setLoggedInUser2(const LoginResponse2& response);

  [[nodiscard]] static std::optional<QString> getAccountType();
  [[nodiscard]] static std::optional<QStringList> getPermissions();
  [[nodiscard]] static User getLoggedInUser();

  static void setCustomizer(const ThemeCustomizer& customizer);

  /// Removes every key of the store and every secret (the credential store in
  /// the background).
  static QCoro::Task<> clearAllPreferences();

  /// The platform store itself, independent of init(): the translator records
  /// missing keys through it.
  [[nodiscard]] static QSettings& platformStore();

  // Typed reads of the platform store (absent, or wrong-typed and removed, is none).
  [[nodiscard]] static std::optional<bool> readBool(QSettings& store, const QString& key);
  [[nodiscard]] static std::optional<QString> readString(QSettings& store, const QString& key);
  [[nodiscard]] static std::optional<qint64> readInt(QSettings& store, const QString& key);
  [[nodiscard]] static std::optional<QStringList> readStringList(QSettings& store, const QString& key);
  static void writeStringList(QSettings& store, const QString& key, const QStringList& values);

  /// Replaces the credential store (tests use a MemorySecretStore).
  static void setSecretStore(std::unique_ptr<SecretStore> store);
  [[nodiscard]] static SecretStore& secretStore();
  /// Forgets the open handle, the cached tokens and the writes not yet
  /// started (tests only).
  static void resetForTesting();

 private:
  static QSettings& requireStore();
  static void writeSecret(const QString& key, const std::optional<QString>& value);
};
