#pragma once

#include <QString>

/// Cleans HTML that comes from outside (a paste, a drop) before the rich-text
/// editor takes it. What stays is formatting: headings, paragraphs, lists,
/// bold/italic/underline, tables, colours and alignment, and links to http,
/// https and mailto addresses. Removed: scripts, styles and other elements
/// whose content is code, with their content; every event attribute ("on…");
/// links and sources whose address uses any other scheme ("javascript:",
/// "data:", "file:" …), the link's text kept as plain text; every picture
/// (the editor never loads an image from elsewhere); comments and
/// declarations. Tags outside the kept set are dropped and their text kept.
namespace HtmlSanitizer {

[[nodiscard]] QString clean(const QString& html);

/// Whether an address may stay in a link: http, https, mailto, or one
/// without a scheme (a relative path, "#anchor"). Entities and blanks or
/// control characters hidden in the scheme are seen through.
[[nodiscard]] bool isSafeLink(const QString& address);

}  // namespace HtmlSanitizer
