#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

/// Date, time and size texts of the lists. Month and day names are English,
/// whatever the language of the texts, unless a language is named.
namespace Utils {

/// Reads a gateway date-time: "2024-03-05", "2024-03-05T14:07", "2024-03-05 14:07:00.123456Z",
/// "20240305T140700+0300" and the like. Without a zone the moment is local time.
/// None when the text is not such a date-time or names a day or time that does
/// not exist.
[[nodiscard]] std::optional<QDateTime> parseIsoDateTime(const QString& text);

/// "-" for none or empty; the local "Mar 05, 2024 02:07 PM" of a date-time
/// text; any other text as it is.
[[nodiscard]] QString formatDjangoDateTime(const std::optional<QString>& text);
/// As formatDjangoDateTime in the words and order of a language: English as
/// above, the others day first with the month's own short name and a 24-hour
/// clock ("05 mars 2024 14:07").
[[nodiscard]] QString formatDjangoDateTime(const std::optional<QString>& text, const QString& languageCode);
/// As formatDjangoDateTime without the year: "Mar 05, 02:07 PM".
[[nodiscard]] QString formatDjangoDateTimeMinusYear(const std::optional<QString>& text);

/// "Today, 2:07 PM", "Yesterday, 9:15 AM", "Tue, 2:07 PM" (2 to 6 days back, or
/// in the future) or "Mar 5, 2024 2:07 PM" (a week back and more), counted in
/// calendar days from `today`.
[[nodiscard]] QString formatDateTime(const QDateTime& dateTime, bool toLocal = false);
[[nodiscard]] QString formatDateTime(const QDateTime& dateTime, bool toLocal, const QDate& today);

/// "2:07 PM", "12:30 AM", "12:15 PM".
[[nodiscard]] QString getTimeStringFromDateTime(const QDateTime& dateTime);
/// "05/03/2024", or "05 Mar 2024" with showMonthShort.
[[nodiscard]] QString getDateStringFromDateTime(const QDateTime& dateTime, bool showMonthShort = false);
/// "512.00 Bytes", "1.50 KB", "1.00 GB" (powers of 1024, two decimals).
[[nodiscard]] QString getStorageStringFromByte(qint64 bytes);
/// The moment of a date-time text (local when it names no zone) in UTC:
/// "2024-03-05T14:07:00.000Z". Throws AppException when the text is not a
/// date-time.
[[nodiscard]] QString toUtcIsoString(const QString& text);

}  // namespace Utils
