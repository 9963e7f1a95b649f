/*
 * Independent text helpers for forms and sample pages: one matches an e-mail address against a
 * pattern, one draws random words from a fixed paragraph, and one splits a number of seconds into
 * a clock text.
 */
#include "text_utils.h"

#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

Q_LOGGING_CATEGORY(lcStringUtils, "app.forms")

namespace {

// Written for the kit's sample pages; any plain English serves.
const char* const kFillerParagraph =
    "Filler text is the quiet guest at every design review. It stands where the real words will one day "
    "live, so that people can judge the weight of a heading, the rhythm of a paragraph and the space "
    "around a card without being pulled into reading it. Good filler looks like language, with short "
    "words and long ones, commas, full stops and the occasional question, yet it says nothing that "
    "anyone needs to remember. When the page is ready, the writers arrive, the filler leaves, and nobody "
    "misses it. Until then it keeps the layout honest and shows how the text will wrap on a narrow "
    "screen, how a list will grow and where a long name might break a line.";

// Two is a minimum width: 5 gives "05", while 100 stays "100".
QString twoDigits(qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

namespace MyStringUtils {
bool isEmail(const QString& text) {
  // \A and \z: "$" would also accept a final line break.
  static const QRegularExpression pattern(
      QStringLiteral(R"(\A(?:[^<>()\[\]\\.,;:\s@"]+(?:\.[^<>()\[\]\\.,;:\s@"]+)*|"[^\n\r\x{2028}\x{2029}]+")@)"
                     R"((?:\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\]|(?:[a-zA-Z0-9-]+\.)+[a-zA-Z]+)\z)"),
      QRegularExpression::UseUnicodePropertiesOption);
  const bool valid = pattern.match(text).hasMatch();
  // Logs the verdict without the address.
  qCDebug(lcStringUtils).noquote() << (valid ? "true" : "false");
  return valid;
}
}  // namespace MyStringUtils

namespace MyTextUtils {
QString getDummyText() {
  static const QStringList words = QString::fromUtf8(kFillerParagraph).split(QLatin1Char(' '));
  QRandomGenerator random = QRandomGenerator::securelySeeded();
  // Draws with replacement, so words may repeat; bounded() excludes its upper limit, which keeps
  // the index inside the list.
  auto pick = [&random]() { return words.at(static_cast<qsizetype>(random.bounded(static_cast<int>(words.size())))); };
  QString first = pick();
  QString text = first.left(1).toUpper() + first.mid(1) + QLatin1Char(' ');
  QStringList rest;
  // With the capitalised first word this makes 60.
  for (int i = 0; i < 59; ++i) rest.append(pick());
  return text + rest.join(QLatin1Char(' ')) + QLatin1Char('.');
}
}  // namespace MyTextUtils

namespace Generator {
// Hours appear only when non-zero: 3725 gives "01 : 02 : 05", 65 gives "01 : 05".
QString getTextFromSeconds(qint64 seconds) {
  const qint64 hours = seconds / 3600;
  const qint64 minutes = (seconds % 3600) / 60;
  const qint64 secs = seconds % 60;
  QString text;
  if (hours != 0) text += twoDigits(hours) + QStringLiteral(" : ");
  return text + twoDigits(minutes) + QStringLiteral(" : ") + twoDigits(secs);
}
}  // namespace Generator
