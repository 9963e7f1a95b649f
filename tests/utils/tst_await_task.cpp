// The tests' way of waiting for a task: one that misses its time fails the
// test, and is waited out first, so that it never goes on into objects of a
// test that has returned (the test's gateway, controller and locals).
#include "support/await_task.h"

#include <QCoroTimer>
#include <QTest>

#include <chrono>
#include <memory>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

/// Sleeps `ms`, then says so in `ended` and gives 7.
QCoro::Task<int> awaitTaskLate(std::chrono::milliseconds ms, std::shared_ptr<bool> ended) {
  co_await QCoro::sleepFor(ms);
  *ended = true;
  co_return 7;
}

}  // namespace

class TestAwaitTask : public QObject {
  Q_OBJECT

 private slots:
  void aTaskOverItsTimeFailsOnceItHasEnded() {
    const auto ended = std::make_shared<bool>(false);
    bool failed = false;
    try {
      (void)awaitTask(awaitTaskLate(300ms, ended), 20);
    } catch (const std::runtime_error&) {
      failed = true;
      // Ended by the time the test hears of it: nothing runs on after it.
      QVERIFY(*ended);
    }
    QVERIFY(failed);
    QCOMPARE(awaitTask(awaitTaskLate(1ms, ended)), 7);
  }
};

QTEST_MAIN(TestAwaitTask)
#include "tst_await_task.moc"
