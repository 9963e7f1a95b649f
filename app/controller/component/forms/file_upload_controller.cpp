/*
 * Keeps a growing list of picked files and turns it into plain maps for the view. startPick
 * launches the pickFiles coroutine, which waits for the picker and appends the result; the list
 * and the flag change only in methods that end in update().
 */
#include "file_upload_controller.h"

#include "helpers/files/file_picker.h"
#include "helpers/utils/async.h"
#include "helpers/utils/formatters.h"

#include <QPointer>

FileUploadController::FileUploadController(QObject* parent) : MyController(parent) {}

QVariantList FileUploadController::pickedFilesForView() const {
  QVariantList files;
  files.reserve(m_pickedFiles.size());
  for (const PickedFile& file : m_pickedFiles) {
    QVariantMap entry = file.toVariantMap();
    entry.insert(QStringLiteral("sizeText"), Utils::getStorageStringFromByte(file.size));
    files.append(entry);
  }
  return files;
}

QCoro::Task<> FileUploadController::pickFiles() {
  QPointer<FileUploadController> guard(this);
  FilePickOptions options;
  options.multiple = m_multipleFile;
  const std::optional<PickedFiles> files = co_await FilePicker::current()->pick(options);
  // The page may be destroyed while the picker is open, so the guard is tested before any member
  // is touched.
  if (!guard) co_return;
  if (files) m_pickedFiles.append(*files);
  update();
}

void FileUploadController::startPick() { fireAndForget(pickFiles()); }

void FileUploadController::onSelectMultipleFile(bool value) {
  m_multipleFile = value;
  update();
}

void FileUploadController::onRemoveFile(const PickedFile& file) {
  m_pickedFiles.removeOne(file);
  update();
}

void FileUploadController::onRemoveFileAt(int index) {
  // An index outside the list is ignored.
  if (index < 0 || index >= m_pickedFiles.size()) return;
  onRemoveFile(m_pickedFiles.at(index));
}
