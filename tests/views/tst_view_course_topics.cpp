// The course topics page against the development gateway's sample world, as a
// user meets it: from the courses page to a course's topics, where a topic's
// delete button asks first. "Cancel" sends nothing; "Yes" deletes the topic
// at the gateway, the page reads the course's topics again and shows them
// without it, and says so. With no topic left, the course's line and "No
// topics yet" stand together at the top of the card.
#include "app_constant.h"
#include "dev_gateway.h"
#include "helpers/services/auth_service.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/dialogs.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/message_spies.h"
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QColor>
#include <QQuickItem>
#include <QTest>

#include <memory>

namespace {

// The sample world's first course and its four topics.
const QString kTopics = QStringLiteral("/api/courses/10/topics/");
const QStringList kTopicIds{"100", "101", "102", "103"};

}  // namespace

class TestViewCourseTopics : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void deleteAsksThenReloads();
  void noTopicsLeftStandAtTheTop();

 private:
  [[nodiscard]] QQuickItem* find(const QString& name) const { return m_view->find(name); }
  /// Deletes a topic by its row's button, answering the question with Yes.
  bool deleteTopic(const QString& id);

  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_server;
  std::unique_ptr<DevGateway> m_gateway;
  std::unique_ptr<ViewHarness> m_view;
};

void TestViewCourseTopics::initTestCase() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_server = std::make_unique<FakeGateway>();
  m_gateway = std::make_unique<DevGateway>(*m_server, 3600);
  startDevGateway(*m_gateway);
  AppConstant::setApiBaseUrl(m_server->apiBaseUrl());
  QVERIFY(awaitTask(AuthService::loginUser({{"email", "demo@norvia.ai"}, {"password", "demo1234"}})).success);
  m_view = std::make_unique<ViewHarness>();
  QVERIFY(m_view->start(1280, 800));
  NavigationService::instance()->toTopLevel(QStringLiteral("/courses"));
  QTRY_VERIFY(shown(find("courseTopics:10")));
  QVERIFY(m_view->click("courseTopics:10"));
  QTRY_VERIFY(shown(find("deleteTopic:100")));
}

void TestViewCourseTopics::cleanupTestCase() {
  m_view.reset();
  m_gateway.reset();
  m_server.reset();
  m_env.reset();
}

bool TestViewCourseTopics::deleteTopic(const QString& id) {
  if (!m_view->clickInSight("deleteTopic:" + id) || !m_view->waitForPopup("confirmDialog")) return false;
  if (!m_view->click("confirmYes")) return false;
  return QTest::qWaitFor([this, &id] { return find("deleteTopic:" + id) == nullptr && shown(find("topicsCard")); }, 10000);
}

void TestViewCourseTopics::deleteAsksThenReloads() {
  const int loads = m_server->count("GET", kTopics);
  QVERIFY(m_view->click("deleteTopic:101"));
  QVERIFY(m_view->waitForPopup("confirmDialog"));
  QCOMPARE(ViewHarness::textOf(find("confirmQuestion")), QStringLiteral("Are you sure you want to delete this topic?"));
  QVERIFY(m_view->click("confirmCancel"));
  QTRY_VERIFY(m_view->popupGone("confirmDialog"));
  QCOMPARE(m_server->count("DELETE", "/api/courses/topics/101/"), 0);
  QVERIFY(shown(find("deleteTopic:101")));

  SnackBarSpy snacks;
  QVERIFY(deleteTopic("101"));
  QCOMPARE(m_server->count("DELETE", "/api/courses/topics/101/"), 1);
  QCOMPARE(m_server->count("GET", kTopics), loads + 1);
  // The gateway's list, read again: the other three topics.
  for (const QString& id : kTopicIds) QCOMPARE(shown(find("deleteTopic:" + id)), id != QLatin1String("101"));
  QTRY_COMPARE(snacks.messages, QStringList{Translator::translate("topic_deleted_successfully")});
  QCOMPARE(snacks.colors, QList<QColor>{Utils::kSuccessColor});
}

void TestViewCourseTopics::noTopicsLeftStandAtTheTop() {
  for (const char* id : {"100", "102", "103"}) QVERIFY2(deleteTopic(QString::fromLatin1(id)), id);
  QQuickItem* line = find("topicsCourseName");
  QQuickItem* none = find("noTopics");
  QTRY_VERIFY(shown(none));
  QVERIFY(m_view->waitForFrame());
  QCOMPARE(ViewHarness::textOf(line), Translator::translate("course") + " : Introduction to Python");
  // Under the line, as far as between any heading and its text, not spread
  // over the card's height.
  const qreal gap = none->mapToScene(QPointF(0, 0)).y() - line->mapToScene(QPointF(0, line->height())).y();
  QVERIFY2(gap >= 0 && gap <= 40, qPrintable(QString::number(gap)));
  QVERIFY(find("topicsCard")->height() > 300);
}

QTEST_MAIN(TestViewCourseTopics)
#include "tst_view_course_topics.moc"
