#pragma once

#include <QCoroTask>
#include <QFile>
#include <QString>

#include <memory>

/// Files the application writes into the user's documents folder, and the
/// pages it opens in the system's applications. Nothing already in the folder
/// is ever replaced: a taken name gets " (1)", " (2)" … before its extension.
namespace Utils {

/// The user's documents folder (created when missing).
[[nodiscard]] QString documentsFolder();
/// Puts the documents folder elsewhere; an empty path goes back to the user's (tests).
void setDocumentsFolder(const QString& folder);

/// A new file in the folder under the name, or under the first free
/// "name (n).ext"; opened for writing. A name over 255 UTF-8 bytes loses the
/// end of its stem. Throws AppException when none can be made.
[[nodiscard]] std::unique_ptr<QFile> createUniqueFile(const QString& folder, const QString& fileName);

/// The file name a download takes from its URL: the last path segment,
/// decoded, reduced to a plain base name that can only name a file in the
/// folder itself ("download" when nothing usable is left), without control or
/// format characters (such as U+202E), and at most 255 UTF-8 bytes long (the
/// stem shortened, the extension kept).
[[nodiscard]] QString downloadFileName(const QUrl& url);

/// The body text as "content.txt" (UTF-8), then opened; gives the file's path.
QCoro::Task<QString> exportAsText(QString text);
/// The body text as one justified paragraph in "content.pdf", then opened.
QCoro::Task<QString> exportAsPdf(QString text);
/// The Word template "assets/template.docx" with its "body" placeholder
/// filled, as "content.docx", then opened.
QCoro::Task<QString> exportAsWord(QString text);

/// GETs the URL without any header and saves the answer in the documents
/// folder (not opened); gives the file's path. Any answer but 200 throws
/// AppException "Failed to download model: " + status.
QCoro::Task<QString> downloadFile(QString url);

/// Opens an absolute http or https URL in the browser; for anything else, or
/// when the system cannot open it, shows the failure message ("Could not load
/// user manual page" when none is given) in a red snack bar. True when the
/// page was handed to the browser.
bool openWebPage(const QString& url, const QString& failureMessage = QString());

}  // namespace Utils
