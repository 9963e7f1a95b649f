#pragma once

// Where the user picks the files to upload.
//
// From C++ (a controller):
//   FilePickOptions options;
//   options.extensions = {QStringLiteral("csv")};        // offered types; none: any file
//   const std::optional<PickedFiles> files = co_await FilePicker::current()->pick(options);
//   if (!guard || !files) co_return;                      // cancelled (or the controller is gone)
//   const PickedFile& file = files->first();              // path, name (no folder), size
//
// From QML (a page), through FileChooser (file_chooser.h):
//   FileChooser { id: chooser; extensions: ["csv"]; onPicked: files => page.file = files[0] }
//
// The application asks the platform's own dialog (NativeFilePicker); a test
// installs a scripted picker (tests/support/scripted_file_picker.h) that
// answers with the files it was given, or cancels.
// Uploads announce PickedFile::uploadName(), never the path.

#include "model/picked_file.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

/// What a page asks the picker for.
struct FilePickOptions {
  /// The dialog's title; the platform's own when empty.
  QString title;
  /// The types offered, as extensions without the dot ("csv", "xlsx"), in any
  /// case; empty offers files of any type.
  QStringList extensions;
  /// Several files at once; one by default.
  bool multiple = false;

  /// Whether a file name carries one of the extensions (any case); every name
  /// when there are none.
  [[nodiscard]] bool accepts(const QString& fileName) const;
};

class FilePicker {
 public:
  FilePicker() = default;
  virtual ~FilePicker();
  FilePicker(const FilePicker&) = delete;
  FilePicker& operator=(const FilePicker&) = delete;

  /// Lets the user choose: the files picked, in order (one unless `multiple`,
  /// never an empty list), or none when the user cancelled.
  [[nodiscard]] virtual QCoro::Task<std::optional<PickedFiles>> pick(FilePickOptions options) = 0;

  /// The picker in use: the installed one, else the platform's dialog.
  [[nodiscard]] static FilePicker* current();
  /// Puts a picker in place of the platform's dialog (not owned; it must
  /// outlive its use); nullptr puts the dialog back.
  static void install(FilePicker* picker);
};

/// The platform's own file dialog (the Windows one on Windows), window-modal
/// over the application's window. One at a time: asking while it is open
/// answers "cancelled" at once. It opens in the folder of the last pick, or
/// in the user's home (never in the folder the program was started from).
class NativeFilePicker : public FilePicker {
 public:
  [[nodiscard]] QCoro::Task<std::optional<PickedFiles>> pick(FilePickOptions options) override;

  /// The dialog's type filter for the extensions ("Files (*.csv *.CSV)");
  /// empty for any type.
  [[nodiscard]] static QString nameFilter(const QStringList& extensions);

  /// Where the dialog opens: the folder of the last pick while it still
  /// exists, else the user's home.
  [[nodiscard]] QString startFolder() const;

 private:
  bool m_open = false;
  QString m_lastFolder;
};
