// The controllers of the gallery's cards, buttons and list group pages, and
// the portlet card's state.
#include "controller/component/base_ui/card_pages_controllers.h"
#include "support/test_environment.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

#include <memory>
#include <optional>

using PortletTaps = QList<QPair<int, char>>;

// The environment is rebuilt for each test and data row. The portlet tests run on real timers, so
// they take seconds and have to allow for a busy machine; the others call a controller and read
// its state straight away.
class TestGalleryCardControllers : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TestEnvironment> m_env;

 private slots:
  void init() {
    m_env = std::make_unique<TestEnvironment>();
    m_env->initStorage();
  }
  void cleanup() { m_env.reset(); }

  // Taps at given times (ms from the start, "r" reload, "m" minimise, "c"
  // close), then the flags read at given times.
  void portletTapSequences_data() {
    QTest::addColumn<PortletTaps>("taps");
    QTest::addColumn<QList<int>>("checkAt");
    QTest::addColumn<QString>("expected");  // per check: L loading, M minimised, C closed, - none
    using Taps = PortletTaps;
    // Each word of the expected text belongs to the check at the same position: here "L" at 50 ms,
    // "L" at 1700 ms and "-" at 2400 ms, after the 2 s reload has ended.
    QTest::newRow("reload ends after 2 s") << Taps{{0, 'r'}} << QList<int>{50, 1700, 2400} << QStringLiteral("L L -");
    // If the second tap restarted the wait, loading would last until 3000 ms and the check at 2400
    // would read "L". The one at 3400 makes sure no second reload was queued.
    QTest::newRow("second reload does not extend the first")
        << Taps{{0, 'r'}, {1000, 'r'}} << QList<int>{1800, 2400, 3400} << QStringLiteral("L - -");
    // Loading and minimised are separate flags: both are set at 600 ms, and the end of the reload
    // clears just the first.
    QTest::newRow("minimise during a reload keeps the spinner")
        << Taps{{0, 'r'}, {500, 'm'}} << QList<int>{600, 2400} << QStringLiteral("LM M");
    QTest::newRow("close during a reload") << Taps{{0, 'r'}, {500, 'c'}} << QList<int>{600, 2400} << QStringLiteral("LC C");
    QTest::newRow("minimise twice opens again") << Taps{{0, 'm'}, {100, 'm'}} << QList<int>{50, 200} << QStringLiteral("M -");
  }
  void portletTapSequences() {
    QFETCH(PortletTaps, taps);
    QFETCH(QList<int>, checkAt);
    QFETCH(QString, expected);
    const QStringList wanted = expected.split(u' ');
    {
      const CustomCardPortletsState fresh;
      QVERIFY(!fresh.isLoading() && !fresh.isMinimized() && !fresh.isClosed());
    }
    // The flags read at each check, or none when the machine stalled past a
    // check's time (by more than the slack below): then the card's own timer
    // may have run before the check could, and the sequence runs again.
    constexpr int kSlackMs = 150;
    // Plays the whole sequence on a new state, so a repeated attempt carries over no flags or
    // pending reload from the one before.
    const auto run = [&]() -> std::optional<QStringList> {
      CustomCardPortletsState state;
      QStringList got;
      QElapsedTimer clock;
      clock.start();
      int nextTap = 0;
      // Applies the taps that are due and not yet applied. nextTap lives outside the lambda, so a
      // tap is applied once however often this is called. The taps must be listed in order of
      // time, as the loop stops at the first one still to come.
      const auto tapUntil = [&](int ms) {
        while (nextTap < taps.size() && taps.at(nextTap).first <= ms) {
          switch (taps.at(nextTap++).second) {
            case 'r': state.onLoadingToggle(); break;
            case 'm': state.onMinimizeToggle(); break;
            default: state.onCloseToggle(); break;
          }
        }
      };
      for (const int at : checkAt) {
        while (clock.elapsed() < at) {
          tapUntil(int(clock.elapsed()));
          // Waiting through the event loop lets the card's own reload timer run; a blocking sleep
          // would hold it back.
          QTest::qWait(10);
        }
        // The slack keeps a late check on the right side of the reload's end: one due at 1800 ms
        // may run until 1950, still before 2000.
        if (clock.elapsed() > at + kSlackMs) return std::nullopt;
        // Catches taps that came due after the last poll, so they are in effect before the flags
        // are read.
        tapUntil(at);
        QString flags;
        if (state.isLoading()) flags += u'L';
        if (state.isMinimized()) flags += u'M';
        if (state.isClosed()) flags += u'C';
        got << (flags.isEmpty() ? QStringLiteral("-") : flags);
      }
      return got;
    };
    std::optional<QStringList> got;
    // Only a stalled run is repeated. A run that returns flags ends the loop even if they are
    // wrong, so retries can't hide a real failure.
    for (int attempt = 0; attempt < 5 && !got; ++attempt) got = run();
    QVERIFY2(got, "every attempt stalled past a check");
    QCOMPARE(*got, wanted);
  }

  void portletGoneDuringReloadDoesNothingLater() {
    QPointer<CustomCardPortletsState> state = new CustomCardPortletsState;
    state->onLoadingToggle();
    // Deletes the state while its reload is still pending; the QPointer turns null by itself.
    delete state.data();
    QTest::qWait(CustomCardPortletsState::reloadMs + 200);  // the wait's end must not reach the gone state
    QVERIFY(state.isNull());
  }

  void buttonsSelectionIsExclusive_data() {
    QTest::addColumn<QList<int>>("presses");
    QTest::addColumn<QList<bool>>("selected");
    QTest::newRow("opening") << QList<int>{} << QList<bool>{true, false, false};
    QTest::newRow("second") << QList<int>{1} << QList<bool>{false, true, false};
    QTest::newRow("selected again keeps it") << QList<int>{2, 2} << QList<bool>{false, false, true};
    // There are three buttons, so 3 and -1 lie just past either end; the earlier press on 1 must
    // stay in force.
    QTest::newRow("outside the group changes nothing") << QList<int>{1, 3, -1} << QList<bool>{false, true, false};
  }
  void buttonsSelectionIsExclusive() {
    QFETCH(QList<int>, presses);
    QFETCH(QList<bool>, selected);
    ButtonsController controller;
    for (int index : presses) controller.onSelect(index);
    QCOMPARE(controller.selectedToggles(), selected);
  }

  // The two check boxes are independent, so clearing the first leaves the second ticked. The radio
  // choice is replaced by the latest pick.
  void listGroupChoices() {
    ListGroupController controller;
    QCOMPARE(controller.selectedContent(), 0);
    QVERIFY(controller.selectedRadio().isEmpty());
    controller.onFirstCheckBox(true);
    QVERIFY(controller.firstChecked());
    QVERIFY(!controller.secondChecked());
    controller.onSecondCheckBox(true);
    controller.onFirstCheckBox(QVariant());  // an absent value is false
    QVERIFY(!controller.firstChecked());
    QVERIFY(controller.secondChecked());
    controller.onRadioChange(QStringLiteral("second"));
    controller.onRadioChange(QStringLiteral("first"));
    QCOMPARE(controller.selectedRadio(), QStringLiteral("first"));
    controller.onSelectContent(2);
    // Picking the same entry again must keep it selected, not switch it off.
    controller.onSelectContent(2);
    QCOMPARE(controller.selectedContent(), 2);
    QList<int> badges;
    for (const QVariant& row : controller.listItems()) badges << row.toMap().value(QStringLiteral("badge")).toInt();
    QCOMPARE(badges, (QList<int>{12, 65, 5, 99, 8}));
  }

  // Each controller draws its own twelve filler texts. Whole lists are compared, so single texts
  // may coincide as long as the two draws differ somewhere.
  void fillersDrawnPerController() {
    CardController first;
    CardController second;
    QCOMPARE(first.dummyTexts().size(), 12);
    QVERIFY(first.dummyTexts() != second.dummyTexts());
    BadgesController badges;
    QCOMPARE(badges.dummyTexts().size(), 12);
  }
};

QTEST_MAIN(TestGalleryCardControllers)
#include "tst_gallery_card_controllers.moc"
