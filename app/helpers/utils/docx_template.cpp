/*
 * Reads entries of zip archives and fills a Word template, all in memory, through libzip functions
 * resolved at run time. Filling copies the template into a libzip source, opens it as an archive,
 * swaps the placeholder's content in the document part, closes the archive and reads the new bytes
 * back from that same source. The source therefore has to outlive the archive. Failures while
 * filling are logged with their reason and thrown with a translated message.
 */
#include "docx_template.h"

#include "helpers/exceptions/app_exception.h"
#include "helpers/services/localizations/translator.h"

#include <zip.h>

#include <QLibrary>
#include <QLoggingCategory>
#include <QStringList>

#include <cstdlib>
#include <cstring>
#include <memory>


Q_LOGGING_CATEGORY(lcDocx, "app.docx")
namespace {

// libzip is loaded the first time a Word document is read or filled: only
// the .docx export uses it, and start-up pays neither for it nor for the
// compression and crypto libraries it pulls in.
#define NORVIA_ZIP_FUNCTIONS(X) \
  X(zip_close) \
  X(zip_discard) \
  X(zip_error_fini) \
  X(zip_error_init) \
  X(zip_fclose) \
  X(zip_file_add) \
  X(zip_fopen) \
  X(zip_fread) \
  X(zip_open_from_source) \
  X(zip_source_buffer) \
  X(zip_source_buffer_create) \
  X(zip_source_close) \
  X(zip_source_free) \
  X(zip_source_keep) \
  X(zip_source_open) \
  X(zip_source_read) \
  X(zip_stat) \
  X(zip_stat_init)

// decltype only takes each function's type from zip.h and never calls it, so no link to libzip is
// needed.
struct ZipApi {
#define NORVIA_ZIP_POINTER(name) decltype(&::name) name = nullptr;
  NORVIA_ZIP_FUNCTIONS(NORVIA_ZIP_POINTER)
#undef NORVIA_ZIP_POINTER
  bool loaded = false;
};

ZipApi loadZipApi() {
  ZipApi api;
  // QLibrary's destructor does not unload the library, so the pointers stay valid after this local
  // is gone.
  QLibrary library(QStringLiteral("zip"), 4);
  if (!library.load()) return api;
  bool all = true;
// A single missing function leaves loaded false, so a partly resolved table is never used.
#define NORVIA_ZIP_RESOLVE(name)                                                \
  api.name = reinterpret_cast<decltype(api.name)>(library.resolve(#name)); \
  all = all && api.name != nullptr;
  NORVIA_ZIP_FUNCTIONS(NORVIA_ZIP_RESOLVE)
#undef NORVIA_ZIP_RESOLVE
  api.loaded = all;
  return api;
}

// Declared ahead of its definition because zipApi() already needs it.
[[noreturn]] void fail(const QString& why);

/// The library's functions; fails (as a document that cannot be made) when
/// the library cannot be loaded.
const ZipApi& zipApi() {
  // Loaded once: a failed load is remembered too, and later calls fail without another try.
  static const ZipApi api = loadZipApi();
  if (!api.loaded) fail(QStringLiteral("the zip library cannot be loaded"));
  return api;
}

}  // namespace

namespace {

const char* const kDocumentEntry = "word/document.xml";

// Discarding drops pending changes without writing them, which suits every early exit before the
// archive is closed.
struct ArchiveCloser {
  void operator()(zip_t* archive) const { zipApi().zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct SourceFreer {
  void operator()(zip_source_t* source) const { zipApi().zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceFreer>;

// The user reads that the document cannot be made, in the current language;
// why is for the log.
[[noreturn]] void fail(const QString& why) {
  qCWarning(lcDocx).noquote() << "Word document:" << why;
  throw AppException(translated("word_document_failed"));
}

std::optional<QByteArray> readFrom(zip_t* archive, const char* entryName) {
  zip_stat_t stat;
  zipApi().zip_stat_init(&stat);
  // The size must be known, since the buffer below is allocated from it.
  if (zipApi().zip_stat(archive, entryName, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) return std::nullopt;
  zip_file_t* file = zipApi().zip_fopen(archive, entryName, 0);
  if (file == nullptr) return std::nullopt;
  QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
  const zip_int64_t read = zipApi().zip_fread(file, bytes.data(), stat.size);
  zipApi().zip_fclose(file);
  // A short read counts as a failure, so callers never see an entry with an uninitialised tail.
  if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) return std::nullopt;
  return bytes;
}

// Characters XML 1.0 cannot carry at all (most control characters, lone halves
// of surrogate pairs) would make the whole document unreadable.
bool xmlAllows(char32_t code) {
  // The caller passes single UTF-16 units, having handled surrogate pairs itself; 0x0B, 0xFFFE and
  // 0xFFFF are among those refused.
  return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
         (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// Escapes one line for use inside an open text element. A tab closes that element, adds a tab
// element and opens a new one, so the result only fits between the tags paragraphsXml() writes.
QString escapedRunText(const QString& line) {
  QString out;
  out.reserve(line.size());
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line.at(i);
    // A valid pair is copied whole and both halves are skipped; testing the halves singly would
    // drop every character above 0xFFFF.
    if (c.isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate()) {
      out += c;
      out += line.at(++i);
      continue;
    }
    if (c.isSurrogate() || !xmlAllows(c.unicode())) continue;
    switch (c.unicode()) {
      case '&': out += QStringLiteral("&amp;"); break;
      case '<': out += QStringLiteral("&lt;"); break;
      case '>': out += QStringLiteral("&gt;"); break;
      case '\t': out += QStringLiteral("</w:t><w:tab/><w:t xml:space=\"preserve\">"); break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

namespace DocxTemplate {

std::optional<QByteArray> readEntry(const QByteArray& archive, const QString& entryName) {
  zip_error_t error;
  zipApi().zip_error_init(&error);
  // The bytes are neither copied nor freed by libzip; the caller's array outlives both handles,
  // which end with this function.
  Source source(zipApi().zip_source_buffer_create(archive.constData(), static_cast<zip_uint64_t>(archive.size()), 0, &error));
  if (!source) return std::nullopt;
  Archive zip(zipApi().zip_open_from_source(source.get(), ZIP_RDONLY, &error));
  zipApi().zip_error_fini(&error);
  if (!zip) return std::nullopt;
  // The archive now owns the source.
  zipApi().zip_source_keep(source.get());
  return readFrom(zip.get(), entryName.toUtf8().constData());
}

QString paragraphsXml(const QString& text) {
  QString normalised = text;
  // The pair goes first, otherwise "\r\n" would become two line breaks and add an empty paragraph.
  normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QString xml;
  // "a\r\n\r\nb" gives three paragraphs, the middle one empty; an empty text still gives one empty
  // paragraph.
  for (const QString& line : normalised.split(QLatin1Char('\n'))) {
    if (line.isEmpty()) {
      xml += QStringLiteral("<w:p/>");
      continue;
    }
    xml += QStringLiteral("<w:p><w:r><w:t xml:space=\"preserve\">") + escapedRunText(line) +
           QStringLiteral("</w:t></w:r></w:p>");
  }
  return xml;
}

QByteArray fill(const QByteArray& docx, const QString& placeholder, const QString& text) {
  zip_error_t error;
  zipApi().zip_error_init(&error);
  // The source owns a malloc'ed copy: once the archive is written, this
  // libzip frees the buffer it started from even when told not to.
  if (docx.isEmpty()) fail(QStringLiteral("the template is empty"));
  void* copy = std::malloc(static_cast<size_t>(docx.size()));
  if (copy == nullptr) fail(QStringLiteral("out of memory"));
  std::memcpy(copy, docx.constData(), static_cast<size_t>(docx.size()));
  Source source(zipApi().zip_source_buffer_create(copy, static_cast<zip_uint64_t>(docx.size()), 1, &error));
  if (!source) {
    // Without a source nobody has taken over the copy, so it is freed here.
    std::free(copy);
    fail(QStringLiteral("cannot read the template"));
  }
  Archive zip(zipApi().zip_open_from_source(source.get(), 0, &error));
  zipApi().zip_error_fini(&error);
  if (!zip) fail(QStringLiteral("the template is no zip archive"));
  // Kept for reading the result after the archive is closed.
  zipApi().zip_source_keep(source.get());

  const std::optional<QByteArray> documentBytes = readFrom(zip.get(), kDocumentEntry);
  if (!documentBytes) fail(QStringLiteral("the template has no document part"));
  QString document = QString::fromUtf8(*documentBytes);

  const QString tag = QStringLiteral("<w:tag w:val=\"%1\"/>").arg(placeholder);
  const qsizetype tagAt = document.indexOf(tag);
  const QString open = QStringLiteral("<w:sdtContent>");
  const QString close = QStringLiteral("</w:sdtContent>");
  // Each search starts where the last one matched and a miss is passed on as -1, so the single
  // check of contentEnd covers all three.
  const qsizetype contentAt = tagAt < 0 ? -1 : document.indexOf(open, tagAt);
  const qsizetype contentEnd = contentAt < 0 ? -1 : document.indexOf(close, contentAt);
  if (contentEnd < 0) fail(QStringLiteral("the template has no placeholder ") + placeholder);
  const qsizetype innerStart = contentAt + open.size();
  // Only what lies between the content tags is replaced; the control and its tag stay in the
  // document.
  document.replace(innerStart, contentEnd - innerStart, paragraphsXml(text));

  // libzip keeps a pointer to these bytes and reads them when the archive is closed, so the array
  // must live until then.
  const QByteArray filled = document.toUtf8();
  zip_source_t* entry = zipApi().zip_source_buffer(zip.get(), filled.constData(), static_cast<zip_uint64_t>(filled.size()), 0);
  if (entry == nullptr) fail(QStringLiteral("cannot hold the document part"));
  if (zipApi().zip_file_add(zip.get(), kDocumentEntry, entry, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    // The archive takes over the entry only when adding succeeds.
    zipApi().zip_source_free(entry);
    fail(QStringLiteral("cannot replace the document part"));
  }
  // A successful close frees the archive, so the handle is released to avoid a second free; after
  // a failed one it is still open and ArchiveCloser discards it.
  if (zipApi().zip_close(zip.get()) != 0) fail(QStringLiteral("cannot write the archive"));
  (void)zip.release();  // closed

  // Closing has written the new archive into the source, which is still alive through the extra
  // reference taken above.
  if (zipApi().zip_source_open(source.get()) < 0) fail(QStringLiteral("cannot read the archive back"));
  QByteArray result;
  char buffer[16384];
  zip_int64_t read = 0;
  while ((read = zipApi().zip_source_read(source.get(), buffer, sizeof buffer)) > 0) result.append(buffer, read);
  zipApi().zip_source_close(source.get());
  // The loop ends on 0 at the end of the data and on a negative value for an error; only the
  // latter fails.
  if (read < 0) fail(QStringLiteral("cannot read the archive back"));
  return result;
}

}  // namespace DocxTemplate
