// The basic tables page's records and cell rules.
#include "controller/component/basic_table_controller.h"

#include <QRegularExpression>
#include <QTest>

// Checks the static helpers and the fixed records of BasicTableController. Money and piece texts
// and the progress colours are compared with exact results, while the records are checked for
// counts, sample values and rules that hold between their fields. The slots share no state: the
// one that reads records builds its own controller.
class TestBasicTables : public QObject {
  Q_OBJECT

 private slots:
  void money_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Two decimals are written whatever the value has, so 128.5 becomes $128.50.
    QTest::newRow("one decimal") << 128.5 << QStringLiteral("$128.50");
    QTest::newRow("whole, no grouping") << 3680.0 << QStringLiteral("$3680.00");
    QTest::newRow("two decimals") << 6518.18 << QStringLiteral("$6518.18");
  }
  void money() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(BasicTableController::money(value), text);
  }

  void piecesAndProgressColours() {
    QCOMPARE(BasicTableController::pieces(82), QStringLiteral("82 Pcs"));
    // A bound belongs to the colour above it: 50 is orange while 49.9 is already blue, and 25 is
    // blue while 24.9 is red.
    const QList<std::pair<double, QRgb>> cases = {
        {100, 0xFF4CAF50}, {50, 0xFFFF9800}, {25, 0xFF2196F3}, {10, 0xFFF44336}, {49.9, 0xFF2196F3}, {24.9, 0xFFF44336}};
    for (const auto& [progress, colour] : cases)
      QVERIFY2(BasicTableController::getProgressColor(progress).rgba() == colour, qPrintable(QString::number(progress)));
  }

  void recordsHoldTheirFixedValues() {
    BasicTableController controller;
    QCOMPARE(controller.stripedData().size(), 4);
    QCOMPARE(controller.tableHeadData().size(), 5);
    QCOMPARE(controller.hoverableData().size(), 4);
    QCOMPARE(controller.smallTableData().size(), 5);
    QCOMPARE(controller.stripedData().at(3).birthDate, QStringLiteral("February 5, 1994"));
    QCOMPARE(controller.stripedData().at(0).avatar, QStringLiteral("assets/images/users/avatar-2.jpg"));

    // An account number is the letters and the phone's ten digits grouped 3, 3 and 4.
    const QStringList prefixes = {"AC", "SB", "DL", "CA"};
    for (qsizetype i = 0; i < prefixes.size(); ++i) {
      const QString account = controller.stripedData().at(i).accountNumber;
      // The first digits follow the letters without a space, as in AC123 456 7890.
      QVERIFY2(QRegularExpression(u"^"_qs + prefixes.at(i) + u"\\d{3} \\d{3} \\d{4}$"_qs).match(account).hasMatch(),
               qPrintable(account));
    }
    // Collected as text so that one comparison covers both values and order.
    QStringList bars;
    for (const auto& row : controller.tableHeadData()) bars << QString::number(row.progress);
    QCOMPARE(bars, QStringList({"100", "50", "25", "100", "10"}));

    // Every stored line total is price times quantity.
    for (const auto& row : controller.smallTableData())
      QVERIFY2(qFuzzyCompare(row.amount, row.price * row.quantity), qPrintable(row.product));
  }
};

// No window is shown, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestBasicTables)
#include "tst_basic_tables.moc"
