#include "formatters.h"

#include "helpers/exceptions/app_exception.h"
#include "helpers/services/localizations/language.h"
#include "helpers/services/localizations/translator.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// English texts keep the forms the lists have always had, in US English
// names; the other languages take their own names and order from their locale.
const QLocale& english() {
  static const QLocale locale(QLocale::English, QLocale::UnitedStates);
  return locale;
}

bool isEnglish(const QString& languageCode) { return languageCode == QLatin1String("en"); }

QLocale localeOf(const QString& languageCode) { return isEnglish(languageCode) ? english() : QLocale(languageCode); }

QString currentCode() { return Language::getLanguage().code(); }

// A gateway date-time in local time, with the English pattern or the other
// languages' one.
QString formatLocal(const std::optional<QString>& text, const QString& languageCode, const QString& englishPattern,
                    const QString& otherPattern) {
  if (!text || text->isEmpty()) return QStringLiteral("-");
  const std::optional<QDateTime> parsed = Utils::parseIsoDateTime(*text);
  if (!parsed) return *text;
  const bool en = isEnglish(languageCode);
  return localeOf(languageCode).toString(parsed->toLocalTime(), en ? englishPattern : otherPattern);
}

// The hour and minute: "2:07 PM" in English, the locale's own short form
// elsewhere ("14:07").
QString shortTime(const QDateTime& dateTime, const QString& languageCode) {
  if (isEnglish(languageCode)) return english().toString(dateTime, QStringLiteral("h:mm AP"));
  const QLocale locale = localeOf(languageCode);
  return locale.toString(dateTime.time(), locale.timeFormat(QLocale::ShortFormat));
}

bool isAsciiDigits(QStringView text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The whole part of a typed number without its group separators: digits
// alone, or groups of three after a first of one to three that does not
// begin with 0 ("0.125" groups nothing).
std::optional<QString> ungrouped(const QString& whole, const std::function<bool(QChar)>& groups) {
  QStringList parts;
  qsizetype start = 0;
  for (qsizetype i = 0; i < whole.size(); ++i) {
    if (!groups(whole.at(i))) continue;
    parts.append(whole.mid(start, i - start));
    start = i + 1;
  }
  parts.append(whole.mid(start));
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QString& part = parts.at(i);
    if (!isAsciiDigits(part)) return std::nullopt;
    if (parts.size() > 1 && (i == 0 ? part.isEmpty() || part.size() > 3 || part.front() == u'0' : part.size() != 3)) {
      return std::nullopt;
    }
  }
  return parts.join(QString());
}

// A number typed in the language's way: in the C form ("-1234.5"; "-1234"
// without decimals), or none when it is no number (see Utils::readDecimal).
// `twoWays` says a text left unread because its "." could group or mark the
// decimals alike ("12.345" in Spanish); `whole` and `fraction` hold its two
// sides then.
struct TypedNumber {
  std::optional<QString> number;
  bool twoWays = false;
  QString sign;
  QString whole;
  QString fraction;
};

TypedNumber typedNumber(const QString& text, const QString& languageCode, bool decimals) {
  const QLocale locale = localeOf(languageCode);
  const QString decimalSign = locale.decimalPoint();
  const QString groupSign = locale.groupSeparator();
  QString plain = text.trimmed();
  QString sign;
  if (plain.startsWith(u'-') || plain.startsWith(QChar(0x2212)) ||
      (!locale.negativeSign().isEmpty() && plain.startsWith(locale.negativeSign()))) {
    sign = QStringLiteral("-");
    plain.remove(0, plain.startsWith(locale.negativeSign()) ? locale.negativeSign().size() : 1);
  }
  // The sign that marks the decimals: the language's when the text holds it,
  // else ".", which groups only where it cannot be one ("1.234.567").
  QString point;
  if (decimals) {
    if (decimalSign != QLatin1String(".") && plain.contains(decimalSign)) point = decimalSign;
    else if (plain.count(u'.') == 1 || groupSign != QLatin1String(".")) point = QStringLiteral(".");
  }
  QString whole = plain;
  QString fraction;
  if (!point.isEmpty()) {
    const qsizetype at = plain.indexOf(point);
    if (at >= 0) {
      whole = plain.left(at);
      fraction = plain.mid(at + point.size());
      if (!isAsciiDigits(fraction)) return {};
    }
  }
  // A language that groups with "." writes twelve thousand three hundred
  // forty-five "12.345": a lone "." before three digits, after digits that do
  // not begin with 0, is read neither as a group nor as decimals.
  if (point == QLatin1String(".") && groupSign == QLatin1String(".") && fraction.size() == 3 && !whole.isEmpty() &&
      whole.front() != u'0' && isAsciiDigits(whole)) {
    return {std::nullopt, true, sign, whole, fraction};
  }
  // A language that groups with a blank takes any blank a keyboard gives.
  const bool blankGroups = groupSign.size() == 1 && groupSign.at(0).isSpace();
  const std::optional<QString> digits =
      ungrouped(whole, [&](QChar c) { return blankGroups ? c.isSpace() : QString(c) == groupSign; });
  if (!digits || (digits->isEmpty() && fraction.isEmpty())) return {};
  if (fraction.isEmpty()) return {sign + *digits};
  return {sign + (digits->isEmpty() ? QStringLiteral("0") : *digits) + u'.' + fraction};
}

// A weekday's name opens the text, so it starts with a capital ("Mar., 14:07").
QString capitalised(const QString& text) { return text.isEmpty() ? text : text.at(0).toUpper() + text.mid(1); }

}  // namespace

namespace Utils {

std::optional<QDateTime> parseIsoDateTime(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral(
      R"(\A([+-]?\d{4,6})-?(\d\d)-?(\d\d))"                          // day
      R"((?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)"     // time
      R"(( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?\z)"));               // zone
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch()) return std::nullopt;

  const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
  if (!date.isValid()) return std::nullopt;
  QTime time(0, 0);
  if (match.hasCaptured(4)) {
    // Fractions finer than a millisecond are cut off.
    const QString fraction = match.captured(7).left(3).leftJustified(3, QLatin1Char('0'));
    time = QTime(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt(), fraction.toInt());
    if (!time.isValid()) return std::nullopt;
  }

  if (!match.hasCaptured(8)) return QDateTime(date, time);
  int offsetSeconds = 0;
  if (match.hasCaptured(9)) {
    const int hours = match.captured(10).toInt();
    const int minutes = match.captured(11).toInt();
    if (minutes > 59) return std::nullopt;
    offsetSeconds = (hours * 60 + minutes) * 60;
    if (match.captured(9) == QLatin1String("-")) offsetSeconds = -offsetSeconds;
  }
  return QDateTime(date, time, QTimeZone(offsetSeconds)).toUTC();
}

QString formatDjangoDateTime(const std::optional<QString>& text) { return formatDjangoDateTime(text, currentCode()); }

QString formatDjangoDateTime(const std::optional<QString>& text, const QString& languageCode) {
  return formatLocal(text, languageCode, QStringLiteral("MMM dd, yyyy hh:mm AP"), QStringLiteral("dd MMM yyyy HH:mm"));
}

QString formatDjangoDateTimeMinusYear(const std::optional<QString>& text) {
  return formatDjangoDateTimeMinusYear(text, currentCode());
}

QString formatDjangoDateTimeMinusYear(const std::optional<QString>& text, const QString& languageCode) {
  return formatLocal(text, languageCode, QStringLiteral("MMM dd, hh:mm AP"), QStringLiteral("dd MMM HH:mm"));
}

QString formatDateTime(const QDateTime& dateTime, bool toLocal) {
  return formatDateTime(dateTime, toLocal, QDate::currentDate());
}

QString formatDateTime(const QDateTime& dateTime, bool toLocal, const QDate& today) {
  return formatDateTime(dateTime, toLocal, today, currentCode());
}

QString formatDateTime(const QDateTime& dateTime, bool toLocal, const QDate& today, const QString& languageCode) {
  const QDateTime moment = toLocal ? dateTime.toLocalTime() : dateTime;
  const bool en = isEnglish(languageCode);
  const QLocale locale = localeOf(languageCode);
  const QString time = shortTime(moment, languageCode);
  // Calendar days, so a change to or from summer time does not shift the count.
  const qint64 days = moment.date().daysTo(today);
  if (days == 0) return (en ? QStringLiteral("Today") : Translator::translate(QStringLiteral("today"))) + QStringLiteral(", ") + time;
  if (days == 1) {
    return (en ? QStringLiteral("Yesterday") : Translator::translate(QStringLiteral("yesterday"))) + QStringLiteral(", ") + time;
  }
  // A weekday names a day of the week just gone or of the coming one; a day
  // further away in either direction is named by its date (a weekday a week
  // or more ahead would name the wrong week).
  if (days > 6 || days < -6) {
    return locale.toString(moment.date(), en ? QStringLiteral("MMM d, yyyy") : QStringLiteral("d MMM yyyy")) +
           QLatin1Char(' ') + time;
  }
  return capitalised(locale.toString(moment.date(), QStringLiteral("ddd"))) + QStringLiteral(", ") + time;
}

QString getTimeStringFromDateTime(const QDateTime& dateTime) { return getTimeStringFromDateTime(dateTime, currentCode()); }

QString getTimeStringFromDateTime(const QDateTime& dateTime, const QString& languageCode) {
  if (!isEnglish(languageCode)) return shortTime(dateTime, languageCode);
  const int hour = dateTime.time().hour();
  const int shown = hour > 12 ? hour - 12 : (hour == 0 ? 12 : hour);
  return QString::number(shown) + QLatin1Char(':') +
         QStringLiteral("%1").arg(dateTime.time().minute(), 2, 10, QLatin1Char('0')) +
         (hour > 11 ? QStringLiteral(" PM") : QStringLiteral(" AM"));
}

QString getDateStringFromDateTime(const QDateTime& dateTime, bool showMonthShort) {
  return getDateStringFromDateTime(dateTime, showMonthShort, currentCode());
}

QString getDateStringFromDateTime(const QDateTime& dateTime, bool showMonthShort, const QString& languageCode) {
  const QDate date = dateTime.date();
  const QString day = QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
  if (showMonthShort) {
    return day + QLatin1Char(' ') + localeOf(languageCode).monthName(date.month(), QLocale::ShortFormat) +
           QLatin1Char(' ') + QString::number(date.year());
  }
  return day + QLatin1Char('/') + QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0')) +
         QLatin1Char('/') + QString::number(date.year());
}

QString numberText(double value, int decimals) { return numberText(value, decimals, currentCode()); }

QString numberText(double value, int decimals, const QString& languageCode) {
  QLocale locale = localeOf(languageCode);
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(value, 'f', decimals);
}

QString countText(qint64 count) { return countText(count, currentCode()); }

QString countText(qint64 count, const QString& languageCode) {
  // Grouped as groupedNumber groups: the toolkit writes a million in Spanish
  // "1000.000" (it keeps two digits before the first group), which reads as
  // no number a Spanish reader writes.
  return groupedNumber(QString::number(count), languageCode);
}

QString groupedNumber(const QString& text, const QString& languageCode) {
  const QLocale locale = localeOf(languageCode);
  qsizetype start = 0;
  if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) start = 1;
  qsizetype end = start;
  while (end < text.size() && text.at(end) >= u'0' && text.at(end) <= u'9') ++end;
  const QString digits = text.mid(start, end - start);
  // A language that leaves four digits together (Spanish) groups from five.
  const QString group = locale.groupSeparator();
  const qsizetype fewest = locale.toString(1000).contains(group) ? 4 : 5;
  QString grouped;
  grouped.reserve(digits.size() + digits.size() / 3 * group.size());
  for (qsizetype i = 0; i < digits.size(); ++i) {
    if (digits.size() >= fewest && i > 0 && (digits.size() - i) % 3 == 0) grouped.append(group);
    grouped.append(digits.at(i));
  }
  QString rest = text.mid(end);
  static const QRegularExpression fraction(QStringLiteral(R"(^\.\d)"));
  if (fraction.match(rest).hasMatch()) rest.replace(0, 1, locale.decimalPoint());
  return text.left(start) + grouped + rest;
}

QString localDecimal(const QString& number) {
  static const QRegularExpression decimal(QStringLiteral(R"(^-?\d+\.\d+$)"));
  if (!decimal.match(number).hasMatch()) return number;
  QString text = number;
  return text.replace(QLatin1Char('.'), localeOf(currentCode()).decimalPoint());
}

std::optional<double> readDecimal(const QString& text) { return readDecimal(text, currentCode()); }

std::optional<double> readDecimal(const QString& text, const QString& languageCode) {
  const std::optional<QString> plain = typedNumber(text, languageCode, true).number;
  if (!plain) return std::nullopt;
  bool ok = false;
  const double value = QLocale::c().toDouble(*plain, &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<qint64> readWholeNumber(const QString& text) { return readWholeNumber(text, currentCode()); }

std::optional<qint64> readWholeNumber(const QString& text, const QString& languageCode) {
  const std::optional<QString> plain = typedNumber(text, languageCode, false).number;
  if (!plain) return std::nullopt;
  bool ok = false;
  const qint64 value = plain->toLongLong(&ok);
  if (!ok) return std::nullopt;
  return value;
}

bool readsTwoWays(const QString& text) { return typedNumber(text, currentCode(), true).twoWays; }

QString numberRefusal(const QString& text, bool whole, const QString& fieldWords) {
  const QString language = currentCode();
  const TypedNumber typed = typedNumber(text, language, true);
  if (!whole && typed.twoWays) {
    const QString decimalSign = localeOf(language).decimalPoint();
    return translated("number_reads_two_ways")
        .arg(typed.sign + typed.whole + typed.fraction, typed.sign + typed.whole + decimalSign + typed.fraction);
  }
  if (!fieldWords.isEmpty()) return fieldWords;
  if (whole) return translated("enter_whole_number");
  return translated("enter_number_like").arg(numberText(12.5, 1, language));
}

QString percentText(double value, int decimals) { return percentText(value, decimals, currentCode()); }

QString percentText(double value, int decimals, const QString& languageCode) {
  const QString number = numberText(value, decimals, languageCode);
  // French and Spanish set the sign apart, on the number's line.
  const bool apart = languageCode == QLatin1String("fr") || languageCode == QLatin1String("es");
  return apart ? number + QChar(0x00A0) + QLatin1Char('%') : number + QLatin1Char('%');
}

QString getStorageStringFromByte(qint64 bytes) {
  // The units' texts hold their number ("%1 KB", "%1 Ko").
  static const std::pair<const char*, const char*> units[] = {{"size_in_bytes", "%1 Bytes"}, {"size_in_kb", "%1 KB"},
                                                              {"size_in_mb", "%1 MB"},       {"size_in_gb", "%1 GB"},
                                                              {"size_in_tb", "%1 TB"}};
  double values[5];
  values[0] = static_cast<double>(bytes);
  for (int i = 1; i < 5; ++i) values[i] = values[i - 1] / 1024.0;
  int unit = 0;
  for (int i = 4; i >= 1 && unit == 0; --i) {
    if (values[i] >= 1) unit = i;
  }
  return Translator::translateOr(QString::fromLatin1(units[unit].first), QString::fromLatin1(units[unit].second))
      .arg(numberText(values[unit], 2));
}

QString toUtcIsoString(const QString& text) {
  const std::optional<QDateTime> parsed = parseIsoDateTime(text);
  if (!parsed) throw AppException(translated("invalid_date_format").arg(text));
  return parsed->toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
}

}  // namespace Utils
