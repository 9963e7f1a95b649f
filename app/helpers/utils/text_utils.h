#pragma once

#include <QString>

namespace MyStringUtils {
/// Whether the whole text is an e-mail address: a local part (plain words
/// joined by full stops, or anything in double quotes), "@", and a domain
/// (dot-ended labels followed by letters, or an IPv4 address in square
/// brackets). Case-sensitive, on one line.
[[nodiscard]] bool isEmail(const QString& text);
}  // namespace MyStringUtils

namespace MyTextUtils {
/// Sixty words picked at random from an English filler paragraph, the first
/// capitalised, ending with ".".
[[nodiscard]] QString getDummyText();
}  // namespace MyTextUtils

namespace Generator {
/// A call timer's clock: "01 : 05" under an hour, "01 : 02 : 05" from an hour on.
[[nodiscard]] QString getTextFromSeconds(qint64 seconds);
}  // namespace Generator
