// The tabular prediction page in the real root view against the fake
// gateway: a model and its task chosen, two columns typed, a prediction made,
// and its row and the count shown above the history; a long input and its
// output opened whole from the history's eyes; Load more after another model
// was chosen.
#include "controller/layout/left_menu_model.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/utils/message_hub.h"
#include "route/navigation_service.h"
#include "route/routes_name.h"
#include "support/scripted_file_picker.h"
#include "support/await_task.h"
#include "support/signed_in_view.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QTemporaryDir>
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
  void kindsAndCountReadInTheLanguage();
  void eachPageSendsItsOwnInputs();
  void historyOnceOnEveryVisit_data();
  void historyOnceOnEveryVisit();
  void longTextsOpenWhole();
  void questionsLeftOpenAreAnsweredNoTogether();
  void loadMoreReadsTheListShown();
  void fieldsOfAWideTaskInSight();
  void historyOfTheWrongShapeSaysSo_data();
  void historyOfTheWrongShapeSaysSo();

 private:
  QQuickItem* anywhere(const QString& name) const { return m_view->find(name); }
  /// Opens a route as the user does: its entry in the left menu (its group
  /// opened first when closed), or the dashboard's card for the page the menu lacks.
  void openFromMenu(const QString& route);
  /// Chooses a model and its task in the page's drop-downs.
  void choose(const QString& model, const QString& task);

  std::unique_ptr<SignedInView> m_app;
  FakeGateway* m_gateway = nullptr;
  ViewHarness* m_view = nullptr;
};

void TestViewPredictions::init() {
  m_app = std::make_unique<SignedInView>();
  m_gateway = &m_app->gateway();
  const QJsonArray details{QJsonObject{{"column_name", "tenure_months"}}, QJsonObject{{"column_name", "plan"}}};
  m_gateway->on("GET", "/api/model-hub/models/",
                FakeResponse::json(200, QJsonArray{
                    QJsonObject{{"id", "m-img"}, {"name", "Leaf detector"}, {"input_type", "image"},
                                {"created_at", "2026-11-01T08:00:00Z"},
                                {"tasks", QJsonArray{QJsonObject{{"key", "leaf"}, {"label", "Leaf"}}}}},
                    QJsonObject{{"id", "m-txt"}, {"name", "Mood reader"}, {"input_type", "text"},
                                {"created_at", "2026-11-01T08:00:00Z"},
                                {"tasks", QJsonArray{QJsonObject{{"key", "mood"}, {"label", "Mood"}}}}},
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
  QVERIFY(m_app->start(1280, 800));
  m_view = m_app->view();
}

void TestViewPredictions::cleanup() {
  const QStringList messages = m_app->finish();
  m_app.reset();
  QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestViewPredictions::openFromMenu(const QString& route) {
  if (route == QStringLiteral("/model-predictions")) {
    QVERIFY(m_view->click("menu:" + RoutesName::dashboard()));
    QTRY_VERIFY(shown(anywhere("statCard:predictions")));
    QVERIFY(m_view->click("statCard:predictions"));
  } else {
    if (!shown(anywhere("menu:" + route))) {
      for (const LeftMenuEntry& entry : LeftMenuModel::allEntries()) {
        for (const LeftMenuLink& link : entry.links) {
          if (link.route == route) QVERIFY(m_view->click("menuGroupHeader:" + entry.labelKey));
        }
      }
    }
    QVERIFY(m_view->click("menu:" + route));
  }
  QTRY_COMPARE(NavigationService::instance()->currentPath(), route);
}

void TestViewPredictions::choose(const QString& model, const QString& task) {
  QTRY_VERIFY(shown(anywhere("predictionModelField")));
  QVERIFY(m_view->click("predictionModelField"));
  QTRY_VERIFY(shown(anywhere("predictionModelChoice:" + model)));
  QVERIFY(m_view->click("predictionModelChoice:" + model));
  QTRY_VERIFY(!shown(anywhere("predictionModelList")));
  QVERIFY(m_view->click("predictionTaskField"));
  QTRY_VERIFY(shown(anywhere("predictionTaskChoice:" + task)));
  QVERIFY(m_view->click("predictionTaskChoice:" + task));
  QTRY_VERIFY(!shown(anywhere("predictionTaskList")));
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
  QVERIFY(m_view->waitForFrame());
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
  // Tall enough for the history under the form; the default window's width,
  // in which the whole row stands in sight (the table does not scroll sideways).
  m_view->resize(1280, 1400);
  NavigationService::instance()->offAllNamed("/predictions/text");
  QTRY_VERIFY(shown(anywhere("viewInput:1")));
  QVERIFY(m_view->waitForFrame());
  QTRY_VERIFY(inSight(anywhere("deletePrediction:1")));
  QTRY_VERIFY(inSight(anywhere("viewInput:1")));
  QQuickItem* table = anywhere("predictionTable");
  QVERIFY2(table->property("contentWidth").toReal() <= table->width() + 0.5,
           qPrintable(QStringLiteral("%1 in %2").arg(table->property("contentWidth").toReal()).arg(table->width())));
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

// A screen reader presses buttons behind a question: a second row's delete
// button opens a second question over the first, and a menu entry leaves the
// page, whose closing answers both "no" in one turn. Each deletion hears its
// own "no" once (the first was woken a second time, in a wait already gone,
// and norvia crashed); nothing is deleted.
void TestViewPredictions::questionsLeftOpenAreAnsweredNoTogether() {
  m_gateway->on("GET", kPredictions,
                FakeResponse::json(200, QJsonObject{{"count", 2}, {"next", QJsonValue()},
                                                    {"results", QJsonArray{row("1", R"({"plan":"basic"})", "stays"),
                                                                           row("2", R"({"plan":"family"})", "leaves")}}}));
  NavigationService::instance()->offAllNamed("/predictions/tabular");
  QTRY_VERIFY(shown(anywhere("deletePrediction:2")));
  const auto readerPress = [this](const QString& name) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(anywhere(name));
    QVERIFY2(accessible != nullptr && accessible->actionInterface() != nullptr, qPrintable(name));
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  };
  QVERIFY(m_view->click("deletePrediction:1"));
  QVERIFY(m_view->waitForPopup("confirmDialog"));
  readerPress("deletePrediction:2");
  QTRY_COMPARE(MessageHub::instance()->pendingConfirmations(), 2);
  readerPress("menu:" + RoutesName::dashboard());
  QTRY_COMPARE(NavigationService::instance()->currentPath(), RoutesName::dashboard());
  QTRY_COMPARE(MessageHub::instance()->pendingConfirmations(), 0);
  QTRY_VERIFY(m_view->popupGone("confirmDialog"));
  QTest::qWait(100);  // what was left to deliver is delivered
  for (const RecordedRequest& request : m_gateway->requests()) QVERIFY2(request.method != "DELETE", qPrintable(request.path));
}

// Each prediction page sends what it shows: the text page its own model, task
// and text, never the tabular page's choices and values; the image page the
// pictures picked on it, never those picked on another page.
// French reads the kinds of input and the count in French; the kind chosen is
// still the one the page works with.
void TestViewPredictions::kindsAndCountReadInTheLanguage() {
  awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode("fr")));
  NavigationService::instance()->offAllNamed("/predictions/tabular");
  QTRY_VERIFY(shown(anywhere("deletePrediction:1")));
  QCOMPARE(textOf(anywhere("predictionCount")), QStringLiteral("1 sur 1"));
  QCOMPARE(anywhere("inputType")->property("displayText").toString(), QStringLiteral("tabulaire"));
  QVERIFY(m_view->click("inputTypeField"));
  QTRY_VERIFY(shown(anywhere("inputTypeChoice:texte")));
  QVERIFY(m_view->click("inputTypeChoice:texte"));
  QTRY_COMPARE(anywhere("inputType")->property("value").toString(), QStringLiteral("text"));
  QCOMPARE(anywhere("inputType")->property("displayText").toString(), QStringLiteral("texte"));
  awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode("en")));
}

void TestViewPredictions::eachPageSendsItsOwnInputs() {
  openFromMenu("/predictions/tabular");
  choose("Churn forecaster", "Churn");
  QTRY_VERIFY(shown(anywhere("column:tenure_months")));
  QVERIFY(m_view->typeInto("column:tenure_months", "7"));

  openFromMenu("/predictions/text");
  QCOMPARE(NavigationService::instance()->depth(), 2);
  QTRY_VERIFY(shown(anywhere("predictionText")));
  QCOMPARE(textOf(anywhere("predictionModelText")), QString());  // no model chosen here yet
  choose("Mood reader", "Mood");
  QVERIFY(m_view->typeInto("predictionTextField", "fresh text"));
  QVERIFY(m_view->click("predictButton"));
  QTRY_COMPARE(m_gateway->count("POST", kPredictions), 1);
  const RecordedRequest text = m_gateway->requestsTo("POST", kPredictions).value(0);
  QCOMPARE(text.part("model")->content, QByteArray("m-txt"));
  QCOMPARE(text.part("task_key")->content, QByteArray("mood"));
  QCOMPARE(text.part("input_text")->content, QByteArray("fresh text"));
  QVERIFY(!text.part("input_file"));

  QTemporaryDir folder;
  const QString leaf = folder.filePath("leaf.jpg");
  const QString bark = folder.filePath("bark.jpg");
  for (const QString& path : {leaf, bark}) {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(path, "JPG"));
  }
  ScriptedFilePicker picker;
  openFromMenu("/model-predictions");
  QTRY_VERIFY(shown(anywhere("pickImages")));
  picker.pickNext(leaf);
  QVERIFY(m_view->click("pickImages"));
  QTRY_VERIFY(anywhere("picked:leaf.jpg") != nullptr);

  openFromMenu("/predictions/image");
  QTRY_VERIFY(shown(anywhere("pickImages")));
  QVERIFY(anywhere("picked:leaf.jpg") == nullptr);
  choose("Leaf detector", "Leaf");
  picker.pickNext(bark);
  QVERIFY(m_view->click("pickImages"));
  QTRY_VERIFY(anywhere("picked:bark.jpg") != nullptr);
  QVERIFY(m_view->click("predictButton"));
  QTRY_COMPARE(m_gateway->count("POST", kPredictions), 2);
  const RecordedRequest image = m_gateway->requestsTo("POST", kPredictions).value(1);
  QCOMPARE(image.part("model")->content, QByteArray("m-img"));
  QStringList files;
  for (const RecordedPart& part : image.parts) {
    if (part.name == QStringLiteral("input_file")) files.append(part.fileName);
  }
  QCOMPARE(files, QStringList{"bark.jpg"});
  QTRY_COMPARE(textOf(anywhere("bottomTitledSnackBarTitle")), QStringLiteral("Success"));
}

// A prediction page opened again (from the menu, or the dashboard's card for
// the page the menu lacks) loads its history afresh: each record once, a
// count never above the total.
void TestViewPredictions::historyOnceOnEveryVisit_data() {
  QTest::addColumn<QString>("route");
  QTest::newRow("image") << "/predictions/image";
  QTest::newRow("text") << "/predictions/text";
  QTest::newRow("tabular") << "/predictions/tabular";
  QTest::newRow("all") << "/model-predictions";
}
void TestViewPredictions::historyOnceOnEveryVisit() {
  QFETCH(QString, route);
  // 45 records, 20 a page, texts and pictures alike.
  m_gateway->on("GET", kPredictions, [](const RecordedRequest& request) {
    const int page = std::max(1, request.queryValue("page").toInt());
    QJsonArray results;
    for (int i = (page - 1) * 20 + 1; i <= std::min(45, page * 20); ++i) {
      QJsonObject record = row(QString::number(i), "in", "out");
      record.insert("input_type", i % 2 == 0 ? "image" : "text");
      results.append(record);
    }
    return FakeResponse::json(200, QJsonObject{{"count", 45}, {"next", page * 20 < 45 ? QJsonValue("more") : QJsonValue()},
                                               {"results", results}});
  });
  for (int visit = 1; visit <= 2; ++visit) {
    openFromMenu(route);
    QTRY_COMPARE(textOf(anywhere("predictionCount")), QStringLiteral("20 of 45"));
    QTRY_VERIFY(shown(anywhere("loadMorePredictions")));
    auto* controller = m_view->currentPage()->property("controller").value<QObject*>();
    QCOMPARE(controller->property("predictions").value<QAbstractItemModel*>()->rowCount(), 20);
    QCOMPARE(m_gateway->count("GET", kPredictions), visit);
    openFromMenu("/projects");
  }
}

// The history shown is one model's list: choosing another model reads that
// model's first page, and Load more then asks for that list's next page (it
// asked for the next page of the newly chosen model's list while another list
// was shown: rows skipped or doubled, or a 404).
void TestViewPredictions::loadMoreReadsTheListShown() {
  // 45 records of every model, 30 of the mood reader's; 20 a page.
  m_gateway->on("GET", kPredictions, [](const RecordedRequest& request) {
    const int page = std::max(1, request.queryValue("page").toInt());
    const QString model = request.queryValue("model");
    const int total = model.isEmpty() ? 45 : 30;
    QJsonArray results;
    for (int i = (page - 1) * 20 + 1; i <= std::min(total, page * 20); ++i) {
      QJsonObject record = row((model.isEmpty() ? QString() : model + "-") + QString::number(i), "in", "out");
      record.insert("input_type", "text");
      results.append(record);
    }
    return FakeResponse::json(200, QJsonObject{{"count", total},
                                               {"next", page * 20 < total ? QJsonValue("more") : QJsonValue()},
                                               {"results", results}});
  });
  openFromMenu("/predictions/text");
  QTRY_COMPARE(textOf(anywhere("predictionCount")), QStringLiteral("20 of 45"));

  QVERIFY(m_view->click("predictionModelField"));
  QTRY_VERIFY(shown(anywhere("predictionModelChoice:Mood reader")));
  QVERIFY(m_view->click("predictionModelChoice:Mood reader"));
  QTRY_COMPARE(textOf(anywhere("predictionCount")), QStringLiteral("20 of 30"));
  QCOMPARE(m_gateway->last().query, (QList<std::pair<QString, QString>>{
                                        {"model", "m-txt"}, {"page", "1"}, {"page_size", "20"}, {"tai", ""},
                                        {"is_education", "false"}}));
  QTRY_VERIFY(shown(anywhere("deletePrediction:m-txt-1")));
  QVERIFY(!anywhere("deletePrediction:1"));

  QVERIFY(m_view->clickInSight("loadMorePredictions"));
  QTRY_COMPARE(textOf(anywhere("predictionCount")), QStringLiteral("30 of 30"));
  const RecordedRequest more = m_gateway->last();
  QCOMPARE(more.queryValue("model"), QStringLiteral("m-txt"));
  QCOMPARE(more.queryValue("page"), QStringLiteral("2"));
  QCOMPARE(m_gateway->count("GET", kPredictions), 3);
}

// A task of 3,000 columns: the page stands as high as all their fields, but
// only those in sight are built (all of them were: the window froze and its
// memory grew while one had the focus); a field scrolled to is built, typed
// in, and sent.
void TestViewPredictions::fieldsOfAWideTaskInSight() {
  QJsonArray details;
  for (int i = 1; i <= 3000; ++i) details.append(QJsonObject{{"column_name", QStringLiteral("f%1").arg(i)}});
  m_gateway->on("GET", "/api/model-hub/models/",
                FakeResponse::json(200, QJsonArray{QJsonObject{
                                            {"id", "m-wide"}, {"name", "Wide table"}, {"input_type", "tabular"},
                                            {"created_at", "2026-11-01T08:00:00Z"},
                                            {"tasks", QJsonArray{QJsonObject{
                                                          {"key", "wide"}, {"label", "Wide"},
                                                          {"prediction_inputs",
                                                           QJsonArray{QJsonObject{{"details", details}}}}}}}}}));
  openFromMenu("/predictions/tabular");
  choose("Wide table", "Wide");
  QTRY_VERIFY(shown(anywhere("column:f1")));
  QQuickItem* fields = anywhere("tabularColumns");
  QVERIFY(fields->height() > 3000 * 48);
  int built = 0;
  for (const QQuickItem* child : fields->childItems()) built += child->objectName().startsWith("column:") ? 1 : 0;
  QVERIFY2(built > 0 && built < 60, qPrintable(QString::number(built)));

  // By the keyboard: Tab goes from field to field past the first screenful,
  // each one brought into sight as it takes the focus.
  QVERIFY(m_view->typeInto("column:f1", "a"));
  for (int i = 0; i < 30; ++i) m_view->pressKey(Qt::Key_Tab);
  QTRY_VERIFY(anywhere("column:f31") != nullptr && anywhere("column:f31")->hasActiveFocus());
  QTRY_VERIFY(inSight(anywhere("column:f31")));

  // Further down, as a user scrolls: the field there is built; what is typed stays.
  QQuickItem* page = m_view->currentPage();
  page->setProperty("contentY", fields->mapToItem(page->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y() + 60 * 1500);
  QTRY_VERIFY(shown(anywhere("column:f1502")));
  QVERIFY(!anywhere("column:f1"));
  QVERIFY(m_view->typeInto("column:f1502", "b"));
  QVERIFY(m_view->clickInSight("predictButton"));
  QTRY_COMPARE(m_gateway->count("POST", kPredictions), 1);
  const QJsonObject sent =
      QJsonDocument::fromJson(m_gateway->requestsTo("POST", kPredictions).value(0).part("input_text")->content).object();
  QCOMPARE(sent, (QJsonObject{{"f1", "a"}, {"f1502", "b"}}));
}

// A history answered in the wrong shape says so where the history would
// stand, with Retry, as every page does: records that name nothing (every
// field null) read as a page that is no page does (the card was blank: no
// rows, no count, no message).
void TestViewPredictions::historyOfTheWrongShapeSaysSo_data() {
  QTest::addColumn<QByteArray>("answer");
  const QJsonObject nothing{{"id", QJsonValue()},          {"model_name", QJsonValue()}, {"input_type", QJsonValue()},
                            {"input_text", QJsonValue()},  {"output_text", QJsonValue()}, {"task_key", QJsonValue()},
                            {"predicted_at", QJsonValue()}};
  QTest::newRow("records whose every field is null")
      << QJsonDocument(QJsonObject{{"count", QJsonValue()}, {"next", QJsonValue()},
                                   {"results", QJsonArray{nothing, nothing}}})
             .toJson(QJsonDocument::Compact);
  QTest::newRow("a page that is a text") << QByteArray(R"("ready")");
}

void TestViewPredictions::historyOfTheWrongShapeSaysSo() {
  QFETCH(QByteArray, answer);
  m_gateway->on("GET", kPredictions, FakeResponse::text(200, answer, "application/json"));
  openFromMenu("/predictions/text");
  QTRY_VERIFY(shown(anywhere("pageFailure")));
  QVERIFY(textOf(anywhere("pageFailureText")).contains(Translator::translate("answer_wrong_shape")));
  QVERIFY(!shown(anywhere("noPredictions")));
  QVERIFY(!shown(anywhere("predictionTable")));

  m_gateway->on("GET", kPredictions,
                FakeResponse::json(200, QJsonObject{{"count", 1}, {"next", QJsonValue()},
                                                    {"results", QJsonArray{row("1", "Habari", "Hello")}}}));
  QVERIFY(m_view->clickInSight("pageRetry"));
  QTRY_VERIFY(shown(anywhere("predictionTable")));
  QVERIFY(!shown(anywhere("pageFailure")));
  QCOMPARE(textOf(anywhere("predictionCount")), QStringLiteral("1 of 1"));
}

QTEST_MAIN(TestViewPredictions)
#include "tst_view_predictions.moc"
