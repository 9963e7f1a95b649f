#pragma once

#include <QPalette>
#include <QString>
#include <QTemporaryDir>

class AppException;
class MemorySecretStore;

/// A failure's words as a test of a reader compares them: what did not read,
/// in the reader's own words, for a JSON reader's failure (whose message says
/// only that the answer has the wrong shape), the answer's fault for a read
/// that names its call (Utils::ReadFailure), else the message.
[[nodiscard]] QString failureWords(const AppException& error);

/// The desktop's colours while it lives, as a desktop set to dark (light text
/// on a dark window) or to light gives them to the application; the earlier
/// ones come back after. The system theme mode follows them.
class DesktopColours {
 public:
  explicit DesktopColours(bool dark);
  ~DesktopColours();
  DesktopColours(const DesktopColours&) = delete;
  DesktopColours& operator=(const DesktopColours&) = delete;

 private:
  QPalette m_before;
};

/// A clean application state for one test: a private preference store, an
/// in-memory credential store, a documents folder of its own (where exports
/// and downloads land), the source tree's assets, and every singleton reset. Construct one per test function (or per test case in init()).
class TestEnvironment {
 public:
  TestEnvironment();
  ~TestEnvironment();

  /// Opens the store as start-up does (LocalStorage::init) and loads English.
  void initStorage();
  [[nodiscard]] MemorySecretStore* secrets() const { return m_secrets; }
  [[nodiscard]] QString settingsFolder() const { return m_dir.path(); }

  /// Makes a language current as a language menu does (its texts loaded,
  /// "lang_code" stored), without telling the gateway.
  static void useLanguage(const QString& code);

  /// Writes a raw value into the preference store before init.
  static void writeRaw(const QString& key, const QVariant& value);

 private:
  QTemporaryDir m_dir;
  MemorySecretStore* m_secrets = nullptr;
};
