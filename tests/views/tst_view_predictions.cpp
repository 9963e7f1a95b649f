// The tabular prediction page in the real root view against the fake
// gateway: a model and its task chosen, two columns typed, a prediction made,
// and its row and the count shown above the history; a long input and its
// output opened whole from the history's eyes.
#include "app_constant.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QTest>

#include <memory>

namespace {

const QString kPredictions = QStringLiteral("/api/model-hub/predictions/");

QJsonObject row(const QString& id, const QString& inputText, const QString& output) {
  return {{"id", id}, {"model_name", "Churn forecaster"}, {"input_type", "tabular"}, {"input_text", inputText},
          {"output_text", output}, {"task_key", "churn"}, {"predicted_at", "2026-12-01T08:30:00Z"}};
}

}  // namespace

class TestViewPredictions : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void predictOnTabularValues();
  void longTextsOpenWhole();

 private:
  QQuickItem* anywhere(const QString& name) const { return m_view->find(name); }

  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
  std::unique_ptr<ViewHarness> m_view;
};

void TestViewPredictions::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  m_gateway->on("POST", "/api/auth/stats/",
                FakeResponse::json(200, QJsonObject{{"projects", 0}, {"image_categories", 0}, {"task_applications", 0},
                                                    {"images", 0}, {"models", 0}, {"predictions", 0},
                                                    {"donate_url", QJsonValue::Null}, {"subscribe_link", ""},
                                                    {"credits", 0}, {"free_credits", 0}, {"total_credits", 0}}));
  const QJsonArray details{QJsonObject{{"column_name", "tenure_months"}}, QJsonObject{{"column_name", "plan"}}};
  m_gateway->on("GET", "/api/model-hub/models/",
                FakeResponse::json(200, QJsonArray{
                    QJsonObject{{"id", "m-img"}, {"name", "Leaf detector"}, {"input_type", "image"},
                                {"created_at", "2026-11-01T08:00:00Z"}},
                    QJsonObject{{"id", "m-tab"}, {"name", "Churn forecaster"}, {"input_type", "tabular"},
                                {"created_at", "2026-11-01T08:00:00Z"},
                                {"tasks", QJsonArray{QJsonObject{
                                              {"key", "churn"}, {"label", "Churn"},
                                              {"prediction_inputs", QJsonArray{QJsonObject{{"details", details}}}}}}}}}));
  m_gateway->on("GET", kPredictions,
                FakeResponse::json(200, QJsonObject{{"count", 1}, {"next", QJsonValue()},
                                                    {"results", QJsonArray{row("1", R"({"plan":"basic"})", "stays")}}}));
  m_gateway->on("POST", kPredictions, [](const RecordedRequest& request) {
    return FakeResponse::json(201, QJsonArray{row("2", QString::fromUtf8(request.part("input_text")->content), "leaves")});
  });
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  AuthState::setLoggedIn(true);
  m_view = std::make_unique<ViewHarness>();
  QVERIFY(m_view->start(1280, 800));
  QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/dashboard"));
  ViewHarness::settle(100);
  ViewHarness::clearMessages();
}

void TestViewPredictions::cleanup() {
  const QStringList messages = ViewHarness::messages();
  m_view.reset();
  m_gateway.reset();
  m_env.reset();
  QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestViewPredictions::predictOnTabularValues() {
  NavigationService::instance()->offAllNamed("/predictions/tabular");
  QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/predictions/tabular"));
  QTRY_VERIFY(shown(anywhere("deletePrediction:1")));
  QCOMPARE(textOf(anywhere("predictionCount")), QStringLiteral("1 of 1"));

  QVERIFY(m_view->click("predictionModelField"));
  QTRY_VERIFY(shown(anywhere("predictionModelChoice:Churn forecaster")));
  QVERIFY(!anywhere("predictionModelChoice:Leaf detector"));  // only the tabular models
  QVERIFY(m_view->click("predictionModelChoice:Churn forecaster"));
  QTRY_VERIFY(!shown(anywhere("predictionModelList")));
  QVERIFY(m_view->click("predictionTaskField"));
  QTRY_VERIFY(shown(anywhere("predictionTaskChoice:Churn")));
  QVERIFY(m_view->click("predictionTaskChoice:Churn"));

  QTRY_VERIFY(shown(anywhere("column:tenure_months")));
  QVERIFY(m_view->typeInto("column:tenure_months", "4"));
  QVERIFY(m_view->typeInto("column:plan", "family"));
  QVERIFY(m_view->click("predictButton"));

  QTRY_VERIFY(shown(anywhere("deletePrediction:2")));
  const QJsonObject sent =
      QJsonDocument::fromJson(m_gateway->requestsTo("POST", kPredictions).value(0).part("input_text")->content).object();
  QCOMPARE(sent, (QJsonObject{{"tenure_months", "4"}, {"plan", "family"}}));
  QCOMPARE(textOf(anywhere("predictionCount")), QStringLiteral("2 of 2"));
  // The new row stands on top.
  QVERIFY(anywhere("deletePrediction:2")->mapToScene({0, 0}).y() < anywhere("deletePrediction:1")->mapToScene({0, 0}).y());
  QTRY_COMPARE(textOf(anywhere("bottomTitledSnackBarTitle")), QStringLiteral("Success"));
}

void TestViewPredictions::longTextsOpenWhole() {
  QString input;
  for (int i = 0; i < 40; ++i) input += QStringLiteral("word%1 ").arg(i);
  input += QStringLiteral("end");
  m_gateway->on("GET", kPredictions,
                FakeResponse::json(200, QJsonObject{{"count", 1}, {"next", QJsonValue()},
                                                    {"results", QJsonArray{row("1", input, "stays")}}}));
  // Tall enough for the history under the form.
  m_view->resize(1380, 1400);
  NavigationService::instance()->offAllNamed("/predictions/text");
  QTRY_VERIFY(shown(anywhere("viewInput:1")));
  QTRY_VERIFY(inSight(anywhere("deletePrediction:1")));
  QTRY_VERIFY(inSight(anywhere("viewInput:1")));
  // The row keeps two lines of the text; its eye opens all of it.
  QVERIFY(m_view->click("viewInput:1"));
  QVERIFY(m_view->waitForPopup("textDialog"));
  QCOMPARE(textOf(anywhere("textDialogBody")), input);
  m_view->pressKey(Qt::Key_Escape);
  QTRY_VERIFY(m_view->popupGone("textDialog"));
  QVERIFY(m_view->click("viewOutput:1"));
  QVERIFY(m_view->waitForPopup("textDialog"));
  QCOMPARE(textOf(anywhere("textDialogBody")), QStringLiteral("stays"));
  m_view->pressKey(Qt::Key_Escape);
  QTRY_VERIFY(m_view->popupGone("textDialog"));
}

QTEST_MAIN(TestViewPredictions)
#include "tst_view_predictions.moc"
