#include "file_picker.h"

#include "helpers/services/localizations/translator.h"
#include "helpers/utils/formatters.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QIdentityProxyModel>
#include <QLoggingCategory>
#include <QPointer>
#include <QWindow>

#include <QCoroSignal>

Q_LOGGING_CATEGORY(lcFilePicker, "app.files")

namespace {

FilePicker* installedPicker = nullptr;

/// The dialog's type column in the user's language ("CSV file", "Fichier
/// CSV"): the toolkit names a file's type by the desktop's own words, which
/// are English for most languages. Folders and drives keep the toolkit's
/// (translated) names. Asked on the dialog's file-reading thread.
class FileTypeNames final : public QFileIconProvider {
 public:
  [[nodiscard]] QString type(const QFileInfo& info) const override {
    if (info.isDir() && !info.isRoot()) {
      return Translator::translateOnAnyThread(QStringLiteral("folder"), QStringLiteral("Folder"));
    }
    if (!info.isFile()) return QFileIconProvider::type(info);
    const QString suffix = info.suffix().toUpper();
    if (suffix.isEmpty()) return Translator::translateOnAnyThread(QStringLiteral("file"), QStringLiteral("File"));
    return Translator::translateOnAnyThread(QStringLiteral("file_of_type"), QStringLiteral("%1 file")).arg(suffix);
  }
};

/// The dialog's size and date columns as the application writes them in the
/// user's language ("Baiti 512.00", "Aujourd'hui, 14:07"): the toolkit writes
/// them in the desktop's language.
class FileColumnsInLanguage final : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (files == nullptr || role != Qt::DisplayRole || (index.column() != 1 && index.column() != 3)) {
      return QIdentityProxyModel::data(index, role);
    }
    const QModelIndex file = mapToSource(index);
    if (index.column() == 3) return Utils::formatDateTime(files->lastModified(file));
    return files->isDir(file) ? QString() : Utils::getStorageStringFromByte(files->size(file));
  }
};

}  // namespace

bool FilePickOptions::accepts(const QString& fileName) const {
  if (extensions.isEmpty()) return true;
  const QString suffix = QFileInfo(fileName).suffix();
  for (const QString& extension : extensions) {
    if (suffix.compare(extension, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

FilePicker::~FilePicker() {
  if (installedPicker == this) installedPicker = nullptr;
}

FilePicker* FilePicker::current() {
  if (installedPicker != nullptr) return installedPicker;
  static NativeFilePicker* native = new NativeFilePicker;  // lives as long as the process
  return native;
}

void FilePicker::install(FilePicker* picker) { installedPicker = picker; }

QString NativeFilePicker::nameFilter(const QStringList& extensions) {
  QStringList patterns;
  for (const QString& extension : extensions) {
    const QString plain = extension.startsWith(QLatin1Char('.')) ? extension.mid(1) : extension;
    if (plain.isEmpty()) continue;
    // File systems that tell cases apart show both spellings.
    for (const QString& spelling : {plain.toLower(), plain.toUpper()}) {
      const QString pattern = QStringLiteral("*.") + spelling;
      if (!patterns.contains(pattern)) patterns.append(pattern);
    }
  }
  if (patterns.isEmpty()) return {};
  return Translator::translate(QStringLiteral("files_of_types")).arg(patterns.join(QLatin1Char(' ')));
}

QString NativeFilePicker::startFolder() const {
  if (!m_lastFolder.isEmpty() && QFileInfo(m_lastFolder).isDir()) return m_lastFolder;
  return QDir::homePath();
}

QCoro::Task<std::optional<PickedFiles>> NativeFilePicker::pick(FilePickOptions options) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    qCWarning(lcFilePicker, "The file dialog needs a QApplication");
    co_return std::nullopt;
  }
  if (m_open) co_return std::nullopt;
  m_open = true;

  QPointer<QFileDialog> dialog = new QFileDialog(nullptr, options.title);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(options.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  // Kept for the whole run: a dialog's file-reading thread may ask it after
  // the dialog is gone.
  static auto* typeNames = new FileTypeNames;
  dialog->setIconProvider(typeNames);
  dialog->setProxyModel(new FileColumnsInLanguage(dialog));
  dialog->setDirectory(startFolder());
  const QString filter = nameFilter(options.extensions);
  if (!filter.isEmpty()) dialog->setNameFilter(filter);
  dialog->setWindowModality(Qt::ApplicationModal);
  // Over the application's window, which is no widget.
  if (QWindow* window = QGuiApplication::focusWindow()) {
    (void)dialog->winId();
    if (dialog->windowHandle() != nullptr) dialog->windowHandle()->setTransientParent(window);
  }
  dialog->open();
  const int result = co_await qCoro(dialog.data(), &QFileDialog::finished);
  m_open = false;
  if (!dialog) co_return std::nullopt;
  const QStringList paths = dialog->selectedFiles();
  dialog->deleteLater();
  if (result != QDialog::Accepted) co_return std::nullopt;
  if (!paths.isEmpty()) m_lastFolder = QFileInfo(paths.first()).absolutePath();

  PickedFiles files;
  for (const QString& path : paths) {
    // A name typed into the dialog can name another type.
    if (QFileInfo(path).isFile() && options.accepts(path)) files.append(PickedFile::fromPath(path));
  }
  if (files.isEmpty()) co_return std::nullopt;
  if (!options.multiple) files = files.mid(0, 1);
  co_return files;
}
