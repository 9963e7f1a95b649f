#pragma once

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariant>

/// `Utils` for the views: messages, the text dialog, web pages and the
/// formatters of the lists.
class UtilsQml : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Utils)
  QML_SINGLETON

  Q_PROPERTY(QColor successColor READ successColor CONSTANT)
  Q_PROPERTY(QColor errorColor READ errorColor CONSTANT)

 public:
  static UtilsQml* create(QQmlEngine*, QJSEngine*);

  [[nodiscard]] static QColor successColor();
  [[nodiscard]] static QColor errorColor();

  /// Red when no colour is given.
  Q_INVOKABLE static void showSnackBar(const QString& message, const QColor& backgroundColor = QColor());
  /// Ids below 0 stand for none.
  Q_INVOKABLE static void showTextDialog(const QString& title, const QString& text, bool markAsRead = false,
                                         int noteId = -1, int topicId = -1);
  Q_INVOKABLE static bool openWebPage(const QString& url);

  /// null or undefined give "-".
  Q_INVOKABLE static QString formatDjangoDateTime(const QVariant& text);
  Q_INVOKABLE static QString formatDjangoDateTimeMinusYear(const QVariant& text);
  Q_INVOKABLE static QString formatDateTime(const QDateTime& dateTime, bool toLocal = false);
  Q_INVOKABLE static QString getTimeStringFromDateTime(const QDateTime& dateTime);
  Q_INVOKABLE static QString getDateStringFromDateTime(const QDateTime& dateTime, bool showMonthShort = false);
  Q_INVOKABLE static QString getStorageStringFromByte(double bytes);
  /// A number in the current language's form (Utils::numberText).
  Q_INVOKABLE static QString numberText(double value, int decimals);
  /// A share in percent in the current language's form (Utils::percentText).
  Q_INVOKABLE static QString percentText(double value, int decimals);
  /// A count grouped as the current language groups it (Utils::countText).
  Q_INVOKABLE static QString countText(double count);
  Q_INVOKABLE static QString getTextFromSeconds(int seconds);
  Q_INVOKABLE static QString getDummyText();

 private:
  explicit UtilsQml(QObject* parent = nullptr) : QObject(parent) {}
};
