// What a normal run writes to the developer log: nothing below warnings from
// the application's own categories, and never a user's text.
#include "helpers/forms/my_validators.h"
#include "helpers/utils/log_rules.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QTest>

namespace {

QStringList& captured() {
  static QStringList lines;
  return lines;
}

void capture(QtMsgType, const QMessageLogContext& context, const QString& message) {
  static QMutex mutex;
  QMutexLocker lock(&mutex);
  captured().append(QString::fromUtf8(context.category ? context.category : "") + QLatin1Char(' ') + message);
}

}  // namespace

class TestLogRules : public QObject {
  Q_OBJECT

 private slots:
  void applicationCategoriesSayWarningsOnly() {
    LogRules::install();
    for (const char* name : {"app.http", "app.forms", "app.secrets", "app.files", "app.some.new.area"}) {
      const QLoggingCategory category(name);
      QVERIFY2(!category.isDebugEnabled(), name);
      QVERIFY2(!category.isInfoEnabled(), name);
      QVERIFY2(category.isWarningEnabled(), name);
    }
    // Qt's own categories keep their defaults.
    QVERIFY(QLoggingCategory("qt.qml.binding.removal").isWarningEnabled());
  }

  // Even asked for, the name check says what it checks, never the value.
  void validatorNeverLogsTheValue() {
    QLoggingCategory::setFilterRules(QStringLiteral("app.forms.debug=true"));
    captured().clear();
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    MyNameValidator validator(2, 50);
    (void)validator.validate(QStringLiteral("Secret Given Name"), true, {});
    qInstallMessageHandler(previous);
    LogRules::install();
    QCOMPARE(captured().size(), 1);
    QVERIFY2(captured().first().startsWith(QStringLiteral("app.forms Validating field: required=true, min=2, max=50")),
             qPrintable(captured().first()));
    QVERIFY(!captured().first().contains(QStringLiteral("Secret")));
  }
};

QTEST_MAIN(TestLogRules)
#include "tst_log_rules.moc"
