#include "files.h"

#include "dialogs.h"
#include "docx_template.h"
#include "helpers/assets/asset_bundle.h"
#include "helpers/exceptions/app_exception.h"
#include "helpers/services/http_client.h"
#include "helpers/services/localizations/translator.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QGuiApplication>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QUrl>

Q_LOGGING_CATEGORY(lcFiles, "app.files")

namespace {

QString& documentsOverride() {
  static QString folder;
  return folder;
}

// Opens the file with the system's application for its type, without waiting
// for or checking the outcome.
void openWithSystem(const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

// Why a file failed, in the user's words. The toolkit's reason is the
// system's own English text (it translates none of it): the few it names
// itself are told in the user's language, any other as a refusal.
QString fileFailureCause(const QFileDevice& file) {
  static const std::pair<QLatin1String, const char*> kCauses[] = {
      {QLatin1String("Permission denied"), "file_cause_permission_denied"},
      {QLatin1String("No space left on device"), "file_cause_no_space"},
      {QLatin1String("No such file or directory"), "file_cause_no_such_file"},
      {QLatin1String("Too many open files"), "file_cause_too_many_open"},
  };
  const QString why = file.errorString();
  for (const auto& [text, key] : kCauses) {
    if (why.endsWith(text)) return translated(key);
  }
  return translated("file_cause_refused");
}

// Writes the bytes to a new file in the documents folder; a file that cannot
// be written whole is removed.
QString writeNewFile(const QString& fileName, const QByteArray& bytes) {
  std::unique_ptr<QFile> file = Utils::createUniqueFile(Utils::documentsFolder(), fileName);
  const bool written = file->write(bytes) == bytes.size() && file->flush();
  file->close();
  if (!written || file->error() != QFileDevice::NoError) {
    const QString why = fileFailureCause(*file);
    file->remove();
    throw AppException(translated("file_cannot_be_written").arg(file->fileName(), why));
  }
  return file->fileName();
}

// Longest file name, in UTF-8 bytes, that every file system we write to takes.
constexpr qsizetype kMaxNameBytes = 255;

// The stem cut (at a character boundary) so that stem + suffix fits the limit.
QString fitted(const QString& stem, const QString& suffix) {
  const qsizetype room = kMaxNameBytes - suffix.toUtf8().size();
  if (stem.toUtf8().size() <= room) return stem + suffix;
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, stem);
  qsizetype cut = 0;
  qsizetype bytes = 0;
  for (qsizetype next = characters.toNextBoundary(); next > 0; next = characters.toNextBoundary()) {
    bytes += QStringView(stem).mid(cut, next - cut).toUtf8().size();
    if (bytes > room) break;
    cut = next;
  }
  // Windows drops dots and blanks at the end of a name.
  while (cut > 0 && (stem.at(cut - 1) == QLatin1Char('.') || stem.at(cut - 1).isSpace())) --cut;
  return stem.left(cut) + suffix;
}

// "name.ext" split before its last dot; a name that starts with its only dot
// has no extension, and neither has one whose "extension" alone fills the name.
std::pair<QString, QString> stemAndExtension(const QString& fileName) {
  const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
  if (dot <= 0 || fileName.mid(dot).toUtf8().size() > kMaxNameBytes / 2) return {fileName, QString()};
  return {fileName.left(dot), fileName.mid(dot)};
}

bool isReservedDeviceName(const QString& name) {
  QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
  static const QStringList fixed = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                    QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
  if (fixed.contains(stem)) return true;
  if (stem.size() == 4 && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT")))) {
    const QChar last = stem.at(3);
    return (last >= QLatin1Char('1') && last <= QLatin1Char('9')) || last == QChar(0x00B9) ||
           last == QChar(0x00B2) || last == QChar(0x00B3);
  }
  return false;
}

}  // namespace

namespace Utils {

QString documentsFolder() {
  QString folder = documentsOverride();
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  QDir().mkpath(folder);
  return folder;
}

void setDocumentsFolder(const QString& folder) { documentsOverride() = folder; }

std::unique_ptr<QFile> createUniqueFile(const QString& folder, const QString& fileName) {
  // Only a plain name keeps the file inside the folder.
  if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..") ||
      fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))) {
    throw AppException(translated("file_name_not_plain").arg(fileName));
  }
  // "content.pdf" gives "content (1).pdf"; a name too long for the file
  // system loses the end of its stem, never its extension or its number.
  const auto [stem, extension] = stemAndExtension(fileName);
  for (int n = 0; n < 10000; ++n) {
    const QString name = fitted(stem, (n == 0 ? QString() : QStringLiteral(" (%1)").arg(n)) + extension);
    auto file = std::make_unique<QFile>(QDir(folder).filePath(name));
    // NewOnly: taking the name and creating the file are one step, so nothing
    // written meanwhile by someone else is replaced.
    if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) return file;
    if (!file->exists()) {
      throw AppException(translated("file_cannot_be_created").arg(file->fileName(), fileFailureCause(*file)));
    }
  }
  throw AppException(translated("file_no_free_name").arg(fileName, folder));
}

QString downloadFileName(const QUrl& url) {
  const QString path = url.path(QUrl::FullyDecoded);
  QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  name = name.mid(name.lastIndexOf(QLatin1Char('\\')) + 1);
  QString plain;
  plain.reserve(name.size());
  for (const QChar c : std::as_const(name)) {
    // Control and format characters: a right-to-left override (U+202E) and its
    // kind would show "exe.txt" for "txt.exe".
    if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) continue;
    // Characters Windows does not allow in a name (":" would name a stream of another file).
    if (QStringLiteral("<>:\"|?*").contains(c)) {
      plain += QLatin1Char('_');
      continue;
    }
    plain += c;
  }
  // Leading and trailing dots and blanks: "..", "." and names Windows would silently change.
  qsizetype begin = 0;
  qsizetype end = plain.size();
  auto trimmable = [](QChar c) { return c == QLatin1Char('.') || c.isSpace(); };
  while (begin < end && trimmable(plain.at(begin))) ++begin;
  while (end > begin && trimmable(plain.at(end - 1))) --end;
  plain = plain.mid(begin, end - begin);
  if (plain.isEmpty()) return QStringLiteral("download");
  if (isReservedDeviceName(plain)) plain.prepend(QLatin1Char('_'));
  const auto [stem, extension] = stemAndExtension(plain);
  return fitted(stem, extension);
}

QCoro::Task<QString> exportAsText(QString text) {
  const QString path = writeNewFile(QStringLiteral("content.txt"), text.toUtf8());
  openWithSystem(path);
  co_return path;
}

QCoro::Task<QString> exportAsPdf(QString text) {
  std::unique_ptr<QFile> file = createUniqueFile(documentsFolder(), QStringLiteral("content.pdf"));
  {
    QPdfWriter writer(file.get());
    writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    const QSizeF page = writer.pageLayout().paintRectPixels(writer.resolution()).size();

    // One justified paragraph; its line breaks stay breaks inside it.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout paragraph(text, QGuiApplication::font(), &writer);
    QTextOption option(Qt::AlignJustify);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    paragraph.setTextOption(option);
    paragraph.beginLayout();
    qreal height = 0;
    for (QTextLine line = paragraph.createLine(); line.isValid(); line = paragraph.createLine()) {
      line.setLineWidth(page.width());
      line.setPosition(QPointF(0, height));
      height += line.height();
    }
    paragraph.endLayout();

    // Whole lines per page: a line is never cut at the bottom of a page and
    // drawn again at the top of the next, which readers would see twice.
    QPainter painter(&writer);
    qreal pageTop = 0;
    for (int i = 0; i < paragraph.lineCount(); ++i) {
      const QTextLine line = paragraph.lineAt(i);
      if (line.y() + line.height() - pageTop > page.height() && line.y() > pageTop) {
        writer.newPage();
        pageTop = line.y();
      }
      line.draw(&painter, QPointF(0, -pageTop));
    }
  }
  file->close();
  if (file->error() != QFileDevice::NoError || file->size() == 0) {
    const QString why = fileFailureCause(*file);
    file->remove();
    throw AppException(translated("file_cannot_be_written").arg(file->fileName(), why));
  }
  const QString path = file->fileName();
  openWithSystem(path);
  co_return path;
}

QCoro::Task<QString> exportAsWord(QString text) {
  const std::optional<QByteArray> templateBytes = AssetBundle::load(QStringLiteral("assets/template.docx"));
  if (!templateBytes) throw AppException(translated("word_document_failed"));
  const QByteArray document = DocxTemplate::fill(*templateBytes, QStringLiteral("body"), text);
  const QString path = writeNewFile(QStringLiteral("content.docx"), document);
  openWithSystem(path);
  co_return path;
}

QCoro::Task<QString> downloadFile(QString url) {
  const QUrl target(url);
  const HttpResponse response = co_await HttpClient::get(target, {}, AnswerKind::File);
  if (response.status != 200) {
    throw AppException(
        Translator::translateOr(QStringLiteral("failed_to_download_model_status"), QStringLiteral("Failed to download model: %1"))
            .arg(response.status));
  }
  const QString path = writeNewFile(downloadFileName(target), response.body);
  qCInfo(lcFiles) << "downloaded" << QFileInfo(path).fileName();
  co_return path;
}

bool openWebPage(const QString& url, const QString& failureMessage) {
  const QUrl page(url, QUrl::StrictMode);
  const QString scheme = page.scheme().toLower();
  const bool webPage = page.isValid() && !page.isRelative() && !page.host().isEmpty() &&
                       (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
  if (webPage && QDesktopServices::openUrl(page)) return true;
  showSnackBar(failureMessage.isEmpty() ? Translator::translateOr(QStringLiteral("could_not_load_user_manual_page"),
                                                                QStringLiteral("Could not load user manual page"))
                                      : failureMessage,
               kErrorColor);
  return false;
}

}  // namespace Utils
