#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Word documents (zip archives of XML parts), read and written in memory.
namespace DocxTemplate {

/// The named entry of a zip archive; none when the archive or entry cannot be read.
[[nodiscard]] std::optional<QByteArray> readEntry(const QByteArray& archive, const QString& entryName);

/// The template with the text put into its placeholder: the content control
/// tagged `placeholder` in word/document.xml gets one paragraph per line of
/// the text. Throws AppException when the template has no such placeholder or
/// is no Word document.
[[nodiscard]] QByteArray fill(const QByteArray& docx, const QString& placeholder, const QString& text);

/// Word's XML for the text: lines as paragraphs, tabs as tab stops, characters
/// XML cannot carry left out.
[[nodiscard]] QString paragraphsXml(const QString& text);

}  // namespace DocxTemplate
