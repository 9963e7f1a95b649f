/*
 * Plays the user at a file dialog: each pick is recorded, waits in 5 ms steps while held, then
 * takes the oldest scripted answer.
 */
#include "scripted_file_picker.h"

#include <QCoroTimer>

#include <chrono>

using namespace std::chrono_literals;

ScriptedFilePicker::ScriptedFilePicker() { FilePicker::install(this); }

ScriptedFilePicker::~ScriptedFilePicker() {
  *m_alive = false;
  if (FilePicker::current() == this) FilePicker::install(nullptr);
}

void ScriptedFilePicker::pickNext(PickedFiles files) { m_answers.append(std::move(files)); }

void ScriptedFilePicker::pickNext(const QString& path) { m_answers.append(PickedFiles{PickedFile::fromPath(path)}); }

void ScriptedFilePicker::cancelNext() { m_answers.append(std::nullopt); }

void ScriptedFilePicker::holdNext() { m_holdNext = true; }

void ScriptedFilePicker::release() { m_held = false; }

QCoro::Task<std::optional<PickedFiles>> ScriptedFilePicker::pick(FilePickOptions options) {
  m_requests.append(options);
  ++m_open;
  // The hold moves to this pick; release() clears only m_held, so holdNext() followed by release()
  // before the pick still leaves it held.
  m_held = m_holdNext;
  m_holdNext = false;
  // A dialog answers later, never within the call.
  const std::shared_ptr<bool> alive = m_alive;
  do {
    co_await QCoro::sleepFor(5ms);
    if (!*alive) co_return std::nullopt;
  } while (m_held);
  --m_open;
  std::optional<PickedFiles> answer = m_answers.isEmpty() ? std::nullopt : m_answers.takeFirst();
  // An empty list counts as a cancel, so the caller never receives zero files.
  if (answer && answer->isEmpty()) answer.reset();
  co_return answer;
}
