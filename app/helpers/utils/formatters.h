#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

/// Date, time and size texts of the lists, in the current language
/// (Language::getLanguage) unless a language is named: English in the lists'
/// own forms ("Mar 05, 2024 02:07 PM"), the other languages with their own
/// month and day names, day first and a 24-hour clock ("05 mars 2024 14:07").
namespace Utils {

/// Reads a gateway date-time: "2024-03-05", "2024-03-05T14:07", "2024-03-05 14:07:00.123456Z",
/// "20240305T140700+0300" and the like. Without a zone the moment is local time.
/// None when the text is not such a date-time or names a day or time that does
/// not exist.
[[nodiscard]] std::optional<QDateTime> parseIsoDateTime(const QString& text);

/// "-" for none or empty; the local "Mar 05, 2024 02:07 PM" ("05 mars 2024
/// 14:07") of a date-time text; any other text as it is.
[[nodiscard]] QString formatDjangoDateTime(const std::optional<QString>& text);
[[nodiscard]] QString formatDjangoDateTime(const std::optional<QString>& text, const QString& languageCode);
/// As formatDjangoDateTime without the year: "Mar 05, 02:07 PM" ("05 mars 14:07").
[[nodiscard]] QString formatDjangoDateTimeMinusYear(const std::optional<QString>& text);
[[nodiscard]] QString formatDjangoDateTimeMinusYear(const std::optional<QString>& text, const QString& languageCode);

/// Counted in calendar days from `today`: "Today, 2:07 PM", "Yesterday, 9:15
/// AM", the weekday "Tue, 2:07 PM" from 2 to 6 days back and from tomorrow to
/// 6 days ahead, else the date "Mar 5, 2024 2:07 PM". In the other languages
/// "Aujourd'hui, 14:07", "Hier, 09:15", "Mar., 14:07", "5 mars 2024 14:07".
[[nodiscard]] QString formatDateTime(const QDateTime& dateTime, bool toLocal = false);
[[nodiscard]] QString formatDateTime(const QDateTime& dateTime, bool toLocal, const QDate& today);
[[nodiscard]] QString formatDateTime(const QDateTime& dateTime, bool toLocal, const QDate& today,
                                     const QString& languageCode);

/// "2:07 PM", "12:30 AM", "12:15 PM"; the locale's own form elsewhere ("14:07").
[[nodiscard]] QString getTimeStringFromDateTime(const QDateTime& dateTime);
[[nodiscard]] QString getTimeStringFromDateTime(const QDateTime& dateTime, const QString& languageCode);
/// "05/03/2024", or "05 Mar 2024" ("05 mars 2024") with showMonthShort.
[[nodiscard]] QString getDateStringFromDateTime(const QDateTime& dateTime, bool showMonthShort = false);
[[nodiscard]] QString getDateStringFromDateTime(const QDateTime& dateTime, bool showMonthShort,
                                                const QString& languageCode);
/// A number with `decimals` digits after the current language's decimal sign
/// and no grouping: "5173.14" in English and Kiswahili, "5173,14" in French
/// and Spanish.
[[nodiscard]] QString numberText(double value, int decimals);
[[nodiscard]] QString numberText(double value, int decimals, const QString& languageCode);
/// A count in the current language's form, its thousands grouped the
/// language's way: "4,980" in English and Kiswahili, "4 980" in French,
/// "4980", "54.214" and "1.234.567" in Spanish (which groups from five
/// digits on).
[[nodiscard]] QString countText(qint64 count);
[[nodiscard]] QString countText(qint64 count, const QString& languageCode);
/// A number written in the C form ("1234567", "-1234.5") with its whole
/// digits grouped and its decimal sign as the language writes them
/// ("1,234,567", "-1 234,5"); a leading sign and whatever follows the whole
/// digits are kept ("1234.5678" keeps its four decimals).
[[nodiscard]] QString groupedNumber(const QString& text, const QString& languageCode);
/// A number written in the C form ("23.7", "-1.2921", "8.0") with the current
/// language's decimal sign ("23,7" in French); other texts as they are.
[[nodiscard]] QString localDecimal(const QString& number);
/// A number a user typed, read the way the current language (or the one
/// named) writes numbers. Its decimal sign and "." both mark the decimals
/// ("12,5" and "12.5" are 12.5 in French); its group separator may part the
/// thousands ("1 234,5" in French, where any blank or no-break space groups,
/// "1.234,5" in Spanish, "1,234.5" in English and Kiswahili); a leading "-"
/// (or "−") makes it negative; blanks around it are dropped. A "." marks the
/// decimals wherever the text holds no other decimal sign, except in a
/// language that groups with "." (Spanish), where it groups beside a decimal
/// comma or where more than one part the digits ("1.234.567"), and a lone
/// "." before three digits (after digits that do not begin with 0) is read
/// neither way: "12.345" is how Spanish writes twelve thousand three hundred
/// forty-five, and a user who writes decimals with "." ("12.5") may mean
/// 12.345 (numberRefusal says how to write either). None for that and for
/// anything else: letters, a second decimal sign, a first group of more than
/// three digits or beginning with 0, another of other than three digits, an
/// exponent, no digit at all, a number too large to be finite.
[[nodiscard]] std::optional<double> readDecimal(const QString& text);
[[nodiscard]] std::optional<double> readDecimal(const QString& text, const QString& languageCode);
/// A whole number a user typed, read as readDecimal reads one but with no
/// decimals: any "." or "," is then a group separator where the language
/// groups with it ("1.234" and "12.345" are 1234 and 12345 in Spanish,
/// "1,234" in English) and refused elsewhere ("12,5"). None as well for one
/// beyond the 64-bit range.
[[nodiscard]] std::optional<qint64> readWholeNumber(const QString& text);
[[nodiscard]] std::optional<qint64> readWholeNumber(const QString& text, const QString& languageCode);
/// Whether readDecimal leaves the text unread because its "." reads two ways
/// in the current language ("12.345" in Spanish).
[[nodiscard]] bool readsTwoWays(const QString& text);
/// What a field says of a text readDecimal (`whole`: readWholeNumber) does
/// not read, in the current language, saying how to write the number: for a
/// decimal whose "." reads two ways, both forms ("Escribe 12345 para el
/// número entero o 12,345 para sus decimales"); else the field's own words
/// when it has some, or "Enter a whole number, without decimals", or an
/// example with the language's decimal sign ("Saisissez un nombre, par
/// exemple 12,5").
[[nodiscard]] QString numberRefusal(const QString& text, bool whole, const QString& fieldWords = QString());
/// A share in percent (`value` 69.6 for 69.6 %) in the current language's
/// form: "69.6%" in English and Kiswahili, "69,6 %" in French and Spanish
/// (the number and its sign kept together on a line).
[[nodiscard]] QString percentText(double value, int decimals);
[[nodiscard]] QString percentText(double value, int decimals, const QString& languageCode);

/// "512.00 Bytes", "1.50 KB", "1.00 GB" (powers of 1024, two decimals), in
/// the current language's words and decimal sign ("1,50 Go" in French).
[[nodiscard]] QString getStorageStringFromByte(qint64 bytes);
/// The moment of a date-time text (local when it names no zone) in UTC:
/// "2024-03-05T14:07:00.000Z". Throws AppException when the text is not a
/// date-time.
[[nodiscard]] QString toUtcIsoString(const QString& text);

}  // namespace Utils
