/*
 * Runs one pick at a time for a QML page: open() starts the coroutine without waiting for it, and
 * a pick that throws ends in cancelled like one that was closed.
 */
#include "file_chooser.h"

#include "helpers/utils/async.h"

#include <QPointer>

FileChooser::FileChooser(QObject* parent) : QObject(parent) {}

void FileChooser::open() { fireAndForget(openAsync()); }

QCoro::Task<> FileChooser::openAsync() {
  if (m_busy) co_return;
  QPointer<FileChooser> guard(this);
  m_busy = true;
  emit busyChanged();
  FilePickOptions options;
  options.title = m_title;
  options.extensions = m_extensions;
  options.multiple = m_multiple;
  std::optional<PickedFiles> files;
  try {
    files = co_await FilePicker::current()->pick(options);
  } catch (const std::exception&) {
    files.reset();
  }
  // The chooser may have been destroyed while the dialog was open, so no member may be touched
  // before this check.
  if (!guard) co_return;
  m_busy = false;
  emit busyChanged();
  if (!files || files->isEmpty()) {
    emit cancelled();
    co_return;
  }
  QVariantList list;
  for (const PickedFile& file : *files) list.append(file.toVariantMap());
  emit picked(list);
}
