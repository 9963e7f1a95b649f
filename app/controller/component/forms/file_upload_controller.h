#pragma once

#include "controller/my_controller.h"
#include "model/picked_file.h"

#include <QCoroTask>
#include <QVariantList>

/// The file upload page: files picked (one or several at a time) are listed
/// with their names and sizes and can be removed again. Nothing is read or
/// sent.
class FileUploadController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// The files in picking order, as {path, name, size, sizeText}.
  Q_PROPERTY(QVariantList pickedFiles READ pickedFilesForView NOTIFY updated)
  Q_PROPERTY(bool multipleFile READ multipleFile NOTIFY updated)

 public:
  Q_INVOKABLE explicit FileUploadController(QObject* parent = nullptr);

  [[nodiscard]] const PickedFiles& pickedFiles() const { return m_pickedFiles; }
  [[nodiscard]] QVariantList pickedFilesForView() const;
  [[nodiscard]] bool multipleFile() const { return m_multipleFile; }

  /// Opens the picker (several files when multipleFile) and appends what it
  /// gives; a cancel adds nothing.
  QCoro::Task<> pickFiles();
  Q_INVOKABLE void startPick();
  Q_INVOKABLE void onSelectMultipleFile(bool value);
  /// Removes the first file equal to the one given (path, name and size).
  void onRemoveFile(const PickedFile& file);
  /// The tile at `index` of the list goes.
  Q_INVOKABLE void onRemoveFileAt(int index);

 private:
  PickedFiles m_pickedFiles;
  bool m_multipleFile = false;
};
