/*
 * Forwards calls from QML to the functions of Utils, Generator and MyTextUtils, and keeps no state
 * of its own. What it adds is conversion: values that may be null and ids that may be negative
 * become std::optional, and JavaScript doubles become qint64. One instance, built on first use, is
 * handed to each engine that asks.
 */
#include "utils_qml.h"

#include "dialogs.h"
#include "files.h"
#include "formatters.h"
#include "text_utils.h"

namespace {
// QML's undefined arrives as an invalid variant and null as a null one; both give nullopt.
std::optional<QString> optionalText(const QVariant& text) {
  if (!text.isValid() || text.isNull()) return std::nullopt;
  return text.toString();
}
// 0 counts as a real id: 0 gives 0, while -1 gives nullopt.
std::optional<int> optionalId(int id) { return id < 0 ? std::nullopt : std::optional<int>(id); }
}  // namespace

UtilsQml* UtilsQml::create(QQmlEngine*, QJSEngine*) {
  static UtilsQml* utils = [] {
    auto* created = new UtilsQml;
    // Without this the QML engine would own the object and could delete it while the static
    // pointer still refers to it.
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return utils;
}

QColor UtilsQml::successColor() { return Utils::kSuccessColor; }
QColor UtilsQml::errorColor() { return Utils::kErrorColor; }

void UtilsQml::showSnackBar(const QString& message, const QColor& backgroundColor) {
  Utils::showSnackBar(message, backgroundColor);
}

void UtilsQml::showTextDialog(const QString& title, const QString& text, bool markAsRead, int noteId, int topicId) {
  Utils::showTextDialog(title, text, markAsRead, optionalId(noteId), optionalId(topicId));
}

bool UtilsQml::openWebPage(const QString& url) { return Utils::openWebPage(url); }

QString UtilsQml::formatDjangoDateTime(const QVariant& text) { return Utils::formatDjangoDateTime(optionalText(text)); }

QString UtilsQml::formatDjangoDateTimeMinusYear(const QVariant& text) {
  return Utils::formatDjangoDateTimeMinusYear(optionalText(text));
}

QString UtilsQml::formatDateTime(const QDateTime& dateTime, bool toLocal) {
  return Utils::formatDateTime(dateTime, toLocal);
}

QString UtilsQml::getTimeStringFromDateTime(const QDateTime& dateTime) {
  return Utils::getTimeStringFromDateTime(dateTime);
}

QString UtilsQml::getDateStringFromDateTime(const QDateTime& dateTime, bool showMonthShort) {
  return Utils::getDateStringFromDateTime(dateTime, showMonthShort);
}

QString UtilsQml::numberText(double value, int decimals) { return Utils::numberText(value, decimals); }

QString UtilsQml::percentText(double value, int decimals) { return Utils::percentText(value, decimals); }

// QML passes numbers as doubles; the cast drops the fraction, so 2.9 counts as 2.
QString UtilsQml::countText(double count) { return Utils::countText(static_cast<qint64>(count)); }

QString UtilsQml::getStorageStringFromByte(double bytes) {
  return Utils::getStorageStringFromByte(static_cast<qint64>(bytes));
}

QString UtilsQml::getTextFromSeconds(int seconds) { return Generator::getTextFromSeconds(seconds); }

QString UtilsQml::getDummyText() { return MyTextUtils::getDummyText(); }
