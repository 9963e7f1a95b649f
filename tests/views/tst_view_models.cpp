// The models page in the real root view, against the fake gateway: the rows of
// its input type with their actions (first in the row, in sight at 1280 and 390), the supervised training dialog's
// messages, a retraining from its dialog end to end, a task of forty inputs
// filled by the keys to its last (or left wanting, the wanting input brought
// into sight); the dialogs fit and read in the dark theme at 1280 and 390.
#include "helpers/services/localizations/translator.h"
#include "helpers/theme/app_notifier.h"
#include "route/navigation_service.h"
#include "support/message_spies.h"
#include "support/scripted_file_picker.h"
#include "support/await_task.h"
#include "support/signed_in_view.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString kModels = QStringLiteral("/api/model-hub/models/");

QJsonObject modelJson(const QString& id, const QString& inputType, const QString& scope, const QJsonArray& tasks = {}) {
  return {{"id", id}, {"name", "Model " + id}, {"input_type", inputType}, {"scope", scope},
          {"project_name", "Sales"}, {"framework", "sklearn"}, {"description", "A sample model"},
          {"model_url", "http://127.0.0.1:9/" + id + ".bin"}, {"tasks", tasks},
          {"created_at", "2026-03-05T10:00:00Z"}};
}

}  // namespace

class TestViewModels : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void rowsOfThePageTypeWithTheirActions();
  void captionReadsInTheLanguage_data();
  void captionReadsInTheLanguage();
  void actionsLeadTheRow_data();
  void actionsLeadTheRow();
  void supervisedTrainingShowsEveryMissingItem();
  void retrainFromTheDialog();
  void filePickKeepsTheKeysPlace_data();
  void filePickKeepsTheKeysPlace();
  void everyInputOfALongTaskReached_data();
  void everyInputOfALongTaskReached();
  void dialogsFitAndReadInTheDarkTheme();
  void imageDialogLaidOutOnFirstOpening();
  void scopeStaysWithItsPage();

 private:
  QQuickItem* anywhere(const QString& name) const { return m_view->find(name); }
  void openPage(const QString& route);

  std::unique_ptr<SignedInView> m_app;
  FakeGateway* m_gateway = nullptr;
  ViewHarness* m_view = nullptr;
};

void TestViewModels::init() {
  m_app = std::make_unique<SignedInView>();
  m_gateway = &m_app->gateway();
  const QJsonArray tasks{QJsonObject{{"key", "churn"}, {"label", "Churn"}, {"description", "Who leaves"},
                                     {"training_inputs", QJsonArray{QJsonObject{{"name", "target"}, {"type", "string"}, {"description", "Target"}},
                                                                    QJsonObject{{"name", "history"}, {"type", "file"}}}}}};
  m_gateway->on("GET", kModels, FakeResponse::json(200, QJsonArray{modelJson("t1", "tabular", "user", tasks),
                                                                   modelJson("t2", "tabular", "public", tasks),
                                                                   modelJson("i1", "image", "user")}));
  m_gateway->on("GET", "/api/projects/", FakeResponse::json(200, QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Sales"}}}));
  m_gateway->on("GET", "/api/model-hub/tasks/", FakeResponse::json(200, QJsonArray{}));
  m_gateway->on("GET", "/api/model-hub/model-identifiers/", FakeResponse::json(200, QJsonArray{}));
  m_gateway->on("GET", "/api/model-hub/supervised-model-algorithms/",
                FakeResponse::json(200, QJsonArray{QJsonObject{{"id", 4}, {"name", "Forest"}, {"code", "rf"}, {"model_type", "classification"}}}));
  m_app->answerStatistics({{"projects", 1}, {"models", 3}});
  QVERIFY(m_app->start(1280, 800));
  m_view = m_app->view();
}

void TestViewModels::cleanup() {
  const QStringList messages = m_app->finish();
  m_app.reset();
  QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestViewModels::openPage(const QString& route) {
  NavigationService::instance()->offAllNamed(route);
  QTRY_VERIFY(shown(anywhere("modelsCard")));
}

// Each language words the kind of models its own way.
void TestViewModels::captionReadsInTheLanguage_data() {
  QTest::addColumn<QString>("code");
  QTest::addColumn<QString>("route");
  QTest::addColumn<QString>("caption");
  QTest::newRow("en image") << "en" << "/models/image" << "Image Models";
  QTest::newRow("en public") << "en" << "/public-models" << "All Models";
  QTest::newRow("fr image") << "fr" << "/models/image" << QString::fromUtf8("Modèles d'images");
  QTest::newRow("fr public") << "fr" << "/public-models" << QString::fromUtf8("Tous les modèles");
  QTest::newRow("es text") << "es" << "/models/text" << "Modelos de texto";
}

void TestViewModels::captionReadsInTheLanguage() {
  QFETCH(QString, code);
  QFETCH(QString, route);
  QFETCH(QString, caption);
  awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode(code)));
  openPage(route);
  QTRY_COMPARE(textOf(anywhere("modelsCaption")), caption);
  awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode("en")));
}

void TestViewModels::rowsOfThePageTypeWithTheirActions() {
  openPage("/models/tabular");
  QTRY_VERIFY(shown(anywhere("retrainModel:t1")));
  QCOMPARE(textOf(anywhere("modelsCaption")), "Tabular " + Translator::translate("models"));
  QVERIFY(shown(anywhere("deleteModel:t1")));
  // A public model cannot be deleted from here; an image model is not listed.
  // (Under load the table makes its rows over more than one frame.)
  QTRY_VERIFY(shown(anywhere("retrainModel:t2")));
  QVERIFY(!shown(anywhere("deleteModel:t2")));
  QVERIFY(anywhere("retrainModel:i1") == nullptr);
  QVERIFY(shown(anywhere("trainButton")));

  openPage("/models/text");
  QTRY_VERIFY(!shown(anywhere("retrainModel:t1")));
  QVERIFY(!shown(anywhere("trainButton")));
  QVERIFY(!shown(anywhere("noModels")));  // models exist, only none of this type
}

void TestViewModels::actionsLeadTheRow_data() {
  QTest::addColumn<int>("width");
  QTest::newRow("1280") << 1280;
  QTest::newRow("390") << 390;
}

void TestViewModels::actionsLeadTheRow() {
  QFETCH(int, width);
  m_view->resize(width, 800);
  openPage("/models/tabular");
  QTRY_VERIFY(shown(anywhere("retrainModel:t1")));
  QVERIFY(m_view->waitForFrame());
  // The action column comes first, so a row's buttons are in sight without
  // scrolling the table sideways, at any width.
  QTRY_COMPARE(anywhere("tableActionHeading")->x(), 24.0);
  for (const char* action : {"downloadModel:t1", "retrainModel:t1", "deleteModel:t1"})
    QTRY_VERIFY2(inSight(anywhere(QString::fromLatin1(action))), action);
  // Download, delete, then retrain.
  const auto left = [this](const char* action) {
    const QQuickItem* button = anywhere(QString::fromLatin1(action));
    return button->mapToScene(QPointF(0, 0)).x();
  };
  QVERIFY(left("downloadModel:t1") < left("deleteModel:t1"));
  QVERIFY(left("deleteModel:t1") < left("retrainModel:t1"));
  // In the default window every column stands in sight, the description and
  // the date too: the table does not scroll sideways.
  if (width == 1280) {
    QQuickItem* table = anywhere("modelTable");
    QTRY_VERIFY2(table->property("contentWidth").toReal() <= table->width() + 0.5,
                 qPrintable(QStringLiteral("%1 in %2").arg(table->property("contentWidth").toReal()).arg(table->width())));
  }
}

void TestViewModels::supervisedTrainingShowsEveryMissingItem() {
  openPage("/models/tabular");
  QTRY_VERIFY(shown(anywhere("trainButton")));
  QVERIFY(m_view->click("trainButton"));
  QVERIFY(m_view->waitForPopup("trainSckitDialog"));
  QVERIFY(m_view->click("trainSckitDialogSave"));
  QTRY_COMPARE(textOf(anywhere("sckitFileError")), Translator::translate("select_a_file"));
  QCOMPARE(textOf(anywhere("sckitProjectError")), Translator::translate("select_a_project"));
  QCOMPARE(textOf(anywhere("sckitNameError")), Translator::translate("enter_a_name"));
  QCOMPARE(textOf(anywhere("trainSckitDialogErrorLine")), Translator::translate("select_an_algorithm"));
  QCOMPARE(m_gateway->count("POST", "/api/model-hub/train-supervised-model/"), 0);
}

void TestViewModels::retrainFromTheDialog() {
  QTemporaryDir folder;
  const QString path = folder.filePath("history.csv");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("a,b\n1,2\n");
  file.close();
  m_gateway->on("POST", "/api/model-hub/retrain/:id/", FakeResponse::json(201, QJsonObject{}));
  openPage("/models/tabular");
  QTRY_VERIFY(shown(anywhere("retrainModel:t1")));
  QVERIFY(m_view->click("retrainModel:t1"));
  QVERIFY(m_view->waitForPopup("retrainDialog"));
  QCOMPARE(textOf(anywhere("retrainNameField")), QStringLiteral("Model t1"));

  QVERIFY(m_view->click("retrainTaskField"));
  QTRY_VERIFY(shown(anywhere("retrainTaskChoice:Churn")));
  QVERIFY(m_view->click("retrainTaskChoice:Churn"));
  QTRY_VERIFY(shown(anywhere("retrainInput:targetField")));
  QVERIFY(m_view->typeInto("retrainInput:targetField", "churned"));
  ScriptedFilePicker picker;
  picker.pickNext(path);
  QVERIFY(m_view->click("retrainPick:history"));
  QTRY_COMPARE(textOf(anywhere("retrainFile:history")), QStringLiteral("history: history.csv"));

  QVERIFY(m_view->click("retrainDialogSave"));
  QVERIFY(m_view->waitForPopupGone("retrainDialog"));
  const RecordedRequest sent = m_gateway->requestsTo("POST", "/api/model-hub/retrain/t1/").value(0);
  QCOMPARE(sent.part("target")->content, QByteArray("churned"));
  QCOMPARE(sent.part("training_file")->fileName, QStringLiteral("history.csv"));
  // The page under the dialog stays.
  QVERIFY(shown(anywhere("modelsCard")));
  QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/models/tabular"));
}

// By the keys alone: Tab to a file input's button, Space, a file picked. The
// row shows the file and keeps its button, which keeps the focus, so the next
// Tab goes on from there, as it did before the pick (the pick rebuilt every
// row: the button with the focus went, and Tab started again at the dialog's
// close glyph).
void TestViewModels::filePickKeepsTheKeysPlace_data() {
  QTest::addColumn<int>("width");
  QTest::newRow("1280") << 1280;
  QTest::newRow("390") << 390;
}

void TestViewModels::filePickKeepsTheKeysPlace() {
  QFETCH(int, width);
  QTemporaryDir folder;
  const QString path = folder.filePath("history.csv");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("a,b\n1,2\n");
  file.close();
  m_view->resize(width, 800);
  openPage("/models/tabular");
  QTRY_VERIFY(shown(anywhere("retrainModel:t1")));
  QVERIFY(m_view->clickInSight("retrainModel:t1"));
  QVERIFY(m_view->waitForPopup("retrainDialog"));
  QVERIFY(m_view->click("retrainTaskField"));
  QTRY_VERIFY(shown(anywhere("retrainTaskChoice:Churn")));
  QVERIFY(m_view->click("retrainTaskChoice:Churn"));
  QTRY_VERIFY(anywhere("retrainPick:history") != nullptr);

  const auto focused = [this] { return m_view->window()->activeFocusItem(); };
  QVERIFY(m_view->tabTo("retrainPick:history"));
  const QPointer<QQuickItem> pick(focused());
  m_view->pressKey(Qt::Key_Tab);
  const QPointer<QQuickItem> next(focused());
  QVERIFY(next != nullptr && next != pick);
  m_view->pressKey(Qt::Key_Backtab);
  QTRY_COMPARE(focused(), pick.data());

  ScriptedFilePicker picker;
  picker.pickNext(path);
  m_view->pressKey(Qt::Key_Space);
  QTRY_COMPARE(textOf(anywhere("retrainFile:history")), QStringLiteral("history: history.csv"));
  QVERIFY(!pick.isNull());
  QCOMPARE(focused(), pick.data());
  m_view->pressKey(Qt::Key_Tab);
  QCOMPARE(focused(), next.data());
}

// A task of forty text inputs, the last asking for thirty columns: the dialog
// builds what is in sight, every column the last input asks for can be read,
// Tab walks from one input to the next (each brought into sight as it is
// reached) and every one is sent; an input left empty, out of sight (and
// unbuilt) once the keys have gone on to the action, is brought back into
// sight with the message, and nothing is sent.
void TestViewModels::everyInputOfALongTaskReached_data() {
  QTest::addColumn<int>("leftEmpty");
  QTest::newRow("every input filled, to the last") << -1;
  QTest::newRow("the sixth left empty") << 5;
}

void TestViewModels::everyInputOfALongTaskReached() {
  QFETCH(int, leftEmpty);
  QJsonArray inputs;
  for (int i = 0; i < 40; ++i) {
    QJsonObject input{{"name", QStringLiteral("input%1").arg(i)}, {"type", "string"},
                      {"description", QStringLiteral("Value %1").arg(i)}};
    if (i == 39) {
      QJsonArray columns;
      for (int c = 0; c < 30; ++c)
        columns.append(QJsonObject{{"column_name", QStringLiteral("col%1").arg(c)}, {"type", "int"}});
      input.insert("details", columns);
    }
    inputs.append(input);
  }
  const QJsonArray tasks{QJsonObject{{"key", "wide"}, {"label", "Wide"}, {"training_inputs", inputs}}};
  m_gateway->on("GET", kModels, FakeResponse::json(200, QJsonArray{modelJson("w1", "tabular", "user", tasks)}));
  m_gateway->on("POST", "/api/model-hub/retrain/:id/", FakeResponse::json(201, QJsonObject{}));
  m_view->resize(1280, 720);
  openPage("/models/tabular");
  QTRY_VERIFY(shown(anywhere("retrainModel:w1")));
  QVERIFY(m_view->click("retrainModel:w1"));
  QVERIFY(m_view->waitForPopup("retrainDialog"));
  QVERIFY(m_view->click("retrainTaskField"));
  QTRY_VERIFY(shown(anywhere("retrainTaskChoice:Wide")));
  QVERIFY(m_view->click("retrainTaskChoice:Wide"));
  QTRY_VERIFY(anywhere("retrainInput:input0") != nullptr);
  // A screenful is built, not the forty.
  QVERIFY(anywhere("retrainInput:input39") == nullptr);

  // What the last input's files must hold, to its last column.
  QQuickItem* requirements = anywhere("retrainRequirements");
  QVERIFY(requirements != nullptr);
  QQuickItem* body = requirements;
  while (body != nullptr && !body->inherits("QQuickFlickable")) body = body->parentItem();
  QVERIFY(body != nullptr);
  body->setProperty("contentY", requirements->mapToItem(body->property("contentItem").value<QQuickItem*>(),
                                                        QPointF(0, requirements->height())).y() - body->height());
  QTRY_VERIFY(ViewHarness::firstItem(requirements, [](QQuickItem* item) {
                return ViewHarness::textOf(item) == QStringLiteral("\u2022 col29: int") && inSight(item);
              }) != nullptr);

  // The keys alone, from the first input to the last.
  QVERIFY(m_view->tabTo("retrainInput:input0"));
  for (int i = 0; i < 40; ++i) {
    const QString field = QStringLiteral("retrainInput:input%1Field").arg(i);
    QTRY_VERIFY2(m_view->window()->activeFocusItem() == anywhere(field), qPrintable(field));
    QTRY_VERIFY2(inSight(anywhere(field)), qPrintable(field));
    if (i != leftEmpty) m_view->typeText(QStringLiteral("v%1").arg(i));
    if (i < 39) m_view->pressKey(Qt::Key_Tab);
  }
  // On to the action, and Space.
  SnackBarSpy said;
  QVERIFY(m_view->tabTo("retrainDialogSave"));
  if (leftEmpty >= 0) {
    QTRY_VERIFY(inSight(anywhere("retrainDialogSave")));
    const QQuickItem* wanting = anywhere(QStringLiteral("retrainInput:input%1Field").arg(leftEmpty));
    QVERIFY(wanting == nullptr || !inSight(wanting));
  }
  m_view->pressKey(Qt::Key_Space);
  if (leftEmpty < 0) {
    QVERIFY(m_view->waitForPopupGone("retrainDialog"));
    const RecordedRequest sent = m_gateway->requestsTo("POST", "/api/model-hub/retrain/w1/").value(0);
    for (int i = 0; i < 40; ++i) {
      const RecordedPart* part = sent.part(QStringLiteral("input%1").arg(i));
      QVERIFY2(part != nullptr && part->content == QStringLiteral("v%1").arg(i).toUtf8(), qPrintable(QString::number(i)));
    }
  } else {
    const QString field = QStringLiteral("retrainInput:input%1Field").arg(leftEmpty);
    QTRY_COMPARE(said.messages, QStringList{QStringLiteral("Please fill Value %1").arg(leftEmpty)});
    QTRY_VERIFY(anywhere(field) != nullptr && inSight(anywhere(field)));
    QVERIFY(m_view->popupOpen("retrainDialog"));
    QCOMPARE(m_gateway->count("POST", "/api/model-hub/retrain/w1/"), 0);
  }
}

void TestViewModels::dialogsFitAndReadInTheDarkTheme() {
  AppNotifier::instance()->setThemeMode(AppNotifier::Dark);
  for (const int width : {1280, 390}) {
    m_view->resize(width, 800);
    openPage("/models/tabular");
    QTRY_VERIFY(shown(anywhere("trainButton")));
    QStringList faults = m_view->textFitFaults() + m_view->contrastFaults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY(m_view->click("trainButton"));
    QVERIFY(m_view->waitForPopup("trainSckitDialog"));
    faults = m_view->textFitFaults() + m_view->contrastFaults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    m_view->pressKey(Qt::Key_Escape);
    QTRY_VERIFY(m_view->popupGone("trainSckitDialog"));

    openPage("/models/image");
    QTRY_VERIFY(shown(anywhere("trainButton")));
    QVERIFY(m_view->click("trainButton"));
    QVERIFY(m_view->waitForPopup("trainCnnDialog"));
    faults = m_view->textFitFaults() + m_view->contrastFaults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    m_view->pressKey(Qt::Key_Escape);
    QTRY_VERIFY(m_view->popupGone("trainCnnDialog"));
  }
  AppNotifier::instance()->setThemeMode(AppNotifier::Light);
}

// The fields of the image training dialog stand one under the other, each
// label right above its box, from the first opening on.
void TestViewModels::imageDialogLaidOutOnFirstOpening() {
  openPage("/models/image");
  QTRY_VERIFY(shown(anywhere("trainButton")));
  QVERIFY(m_view->click("trainButton"));
  QVERIFY(m_view->waitForPopup("trainCnnDialog"));
  m_view->waitForFrame();
  auto top = [this](const char* name) { return anywhere(QString::fromLatin1(name))->mapToScene({0, 0}).y(); };
  auto bottom = [this, &top](const char* name) { return top(name) + anywhere(QString::fromLatin1(name))->height(); };
  const char* const fields[] = {"cnnProject", "cnnFramework", "cnnInputShape", "cnnName"};
  for (int i = 0; i + 1 < 4; ++i) {
    QVERIFY2(bottom(fields[i]) <= top(fields[i + 1]) + 0.5,
             qPrintable(QStringLiteral("%1 ends at %2, %3 starts at %4").arg(fields[i]).arg(bottom(fields[i]))
                            .arg(fields[i + 1]).arg(top(fields[i + 1]))));
  }
  // Each box lies inside its field, right under the label.
  for (const char* field : {"cnnProject", "cnnFramework"}) {
    const QString boxName = QString::fromLatin1(field) + "Field";
    QVERIFY2(top(field) <= top(qPrintable(boxName)) && bottom(qPrintable(boxName)) <= bottom(field) + 0.5,
             qPrintable(QStringLiteral("%1 spans %2 to %3, its box %4 to %5").arg(field).arg(top(field)).arg(bottom(field))
                            .arg(top(qPrintable(boxName))).arg(bottom(qPrintable(boxName)))));
  }
}

// Each models page keeps its own scope and input type: the public models
// opened from "Go to" close the tabular page (Back leads to the dashboard),
// and opened over it in-page they leave it as it was, its refresh included.
void TestViewModels::scopeStaysWithItsPage() {
  m_gateway->on("GET", kModels, [](const RecordedRequest& request) {
    if (request.queryValue("scope") == QStringLiteral("public")) {
      return FakeResponse::json(200, QJsonArray{modelJson("p9", "tabular", "public")});
    }
    return FakeResponse::json(200, QJsonArray{modelJson("t1", "tabular", "user"), modelJson("i1", "image", "user")});
  });
  const auto listed = [this] {
    QStringList ids;
    auto* rows = m_view->currentPage()->property("controller").value<QObject*>()->property("rows").value<QAbstractItemModel*>();
    for (int row = 0; rows != nullptr && row < rows->rowCount(); ++row) {
      QVariantMap record;
      QMetaObject::invokeMethod(rows, "get", Q_RETURN_ARG(QVariantMap, record), Q_ARG(int, row));
      ids.append(record.value("recordId").toString());
    }
    return ids;
  };
  const QString tabularCaption = "Tabular " + Translator::translate("models");

  QVERIFY(m_view->click("menuGroupHeader:models"));
  QVERIFY(m_view->click("menu:/models/tabular"));
  QTRY_VERIFY(shown(anywhere("retrainModel:t1")));
  m_view->pressKey(Qt::Key_L, Qt::ControlModifier);
  QVERIFY(m_view->waitForPopup("goToRoute"));
  m_view->typeText(QStringLiteral("/public-models"));
  m_view->pressKey(Qt::Key_Return);
  QTRY_VERIFY(m_view->popupGone("goToRoute"));
  QTRY_VERIFY(shown(anywhere("retrainModel:p9")));
  QCOMPARE(listed(), QStringList{"p9"});
  m_view->pressKey(Qt::Key_Left, Qt::AltModifier);
  QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/dashboard"));

  // Opened over the tabular page, as a link inside a section does.
  QVERIFY(m_view->click("menuGroupHeader:models"));
  QVERIFY(m_view->click("menu:/models/tabular"));
  QTRY_VERIFY(shown(anywhere("retrainModel:t1")));
  NavigationService::instance()->toNamed(QStringLiteral("/public-models"));
  QTRY_VERIFY(shown(anywhere("retrainModel:p9")));
  m_view->pressKey(Qt::Key_Left, Qt::AltModifier);
  QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/models/tabular"));
  QTRY_COMPARE(textOf(anywhere("modelsCaption")), tabularCaption);
  QCOMPARE(listed(), QStringList{"t1"});
  m_gateway->clearRequests();
  QVERIFY(m_view->click("refreshModels"));
  QTRY_COMPARE(m_gateway->count("GET", kModels), 1);
  QCOMPARE(m_gateway->requestsTo("GET", kModels).first().queryValue("scope"), QString());
  QTRY_VERIFY(shown(anywhere("retrainModel:t1")));
  QCOMPARE(listed(), QStringList{"t1"});
}

QTEST_MAIN(TestViewModels)
#include "tst_view_models.moc"
