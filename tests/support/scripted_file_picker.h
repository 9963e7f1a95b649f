#pragma once

// The file picker of the tests: installed while it lives, it answers each
// pick with the next answer the test scripted, in order, and records what
// each pick asked for.
//
//   ScriptedFilePicker picker;
//   picker.pickNext(path);                 // the next pick gives this file
//   picker.cancelNext();                   // the one after is cancelled
//   ... the page or controller picks ...
//   QCOMPARE(picker.requests().first().extensions, QStringList{"csv"});
//
// With nothing scripted a pick is cancelled. holdNext() keeps the next pick
// open until release(), to act while the picker is showing.

#include "helpers/files/file_picker.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class ScriptedFilePicker : public FilePicker {
 public:
  ScriptedFilePicker();
  ~ScriptedFilePicker() override;

  /// The next pick gives these files.
  void pickNext(PickedFiles files);
  /// The next pick gives the file at the path (its own name and size).
  void pickNext(const QString& path);
  /// The next pick is cancelled.
  void cancelNext();
  /// The next pick stays open until release().
  void holdNext();
  void release();

  /// What each pick asked for, in order.
  [[nodiscard]] const QList<FilePickOptions>& requests() const { return m_requests; }
  /// Picks open right now.
  [[nodiscard]] int open() const { return m_open; }

  [[nodiscard]] QCoro::Task<std::optional<PickedFiles>> pick(FilePickOptions options) override;

 private:
  /// Cleared when the picker goes: a pick still waiting then answers
  /// nothing, without touching the picker (a test may end before the pick
  /// it started has answered).
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  QList<std::optional<PickedFiles>> m_answers;
  QList<FilePickOptions> m_requests;
  bool m_holdNext = false;
  bool m_held = false;
  int m_open = 0;
};
