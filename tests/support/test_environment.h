#pragma once

#include <QString>
#include <QTemporaryDir>

class MemorySecretStore;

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

  /// Writes a raw value into the preference store before init.
  static void writeRaw(const QString& key, const QVariant& value);

 private:
  QTemporaryDir m_dir;
  MemorySecretStore* m_secrets = nullptr;
};
