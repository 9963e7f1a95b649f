// What a page says or draws its own way, where the kit would do otherwise:
// one row a page, in the real root view against the fake gateway, opened and
// driven as a user does. The notifications' failed load names no cause; the
// kanban card's comment count reads as the real number it is; a card
// portlet's paragraph all but disappears while it reloads (though muted); the
// knowledge-base upload's button shows its refresh glyph, then its words and
// "..." beside the spinner, its Close outlined; the prediction history marks
// its date column as sorted newest first; an outfit's eye stands in the
// suggestion's cell. Long phrases show whole where a page once cut them: the
// zip upload's file prompt and the account choice's individual card in
// French, the expenses' top category and the update suggestion's hint in
// Spanish at 390.
#include "helpers/services/localizations/translator.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/utils/message_hub.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/scripted_file_picker.h"
#include "support/signed_in_view.h"

#include <QColor>
#include <QFile>
#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QJsonObject particularApplication(int id, const QString& name, const QString& key) {
  return {{"id", id},
          {"task_name", "Task"},
          {"task_key", "task"},
          {"name", name},
          {"description", QJsonValue::Null},
          {"key", key},
          {"label", QJsonValue::Null},
          {"data_link", QJsonValue::Null},
          {"hf_models", QJsonArray{QJsonObject{{"id", "m1"}, {"name", "Model m1"}, {"training_type", "pretrained"},
                                               {"created_at", "2026-01-01T00:00:00Z"}}}},
          {"created_at", "2026-01-01T00:00:00Z"},
          {"updated_at", "2026-01-01T00:00:00Z"}};
}

/// The texts under `item` cut short (an ellipsis or lines dropped), with their words.
QStringList particularCutTexts(const QQuickItem* item) {
  QStringList cut;
  if (item == nullptr) return {QStringLiteral("nothing to read")};
  for (QQuickItem* child : item->childItems()) {
    if (child->isVisible() && child->property("truncated").toBool()) cut << child->property("text").toString();
    cut << particularCutTexts(child);
  }
  return cut;
}

/// The answers a row's page needs, given before the window opens.
void particularAnswers(FakeGateway& gateway, const QString& page) {
  const QJsonArray catalogue{particularApplication(1, "Swahili translator", "translation"),
                             particularApplication(2, "Handbook assistant", "kb_handbook")};
  if (page == QLatin1String("notifications")) {
    gateway.on("GET", "/api/notifications/", FakeResponse::json(500, QJsonObject{{"detail", "Down"}}));
  } else if (page == QLatin1String("expenses")) {
    gateway.on("GET", "/api/personal/expenses/",
               FakeResponse::json(200, QJsonArray{QJsonObject{{"id", 1}, {"amount", 40.0}, {"category", "food"},
                                                              {"sub_category", QJsonValue()}, {"note", "Lunch"},
                                                              {"date", "2026-12-01"},
                                                              {"created_at", "2026-12-01T08:00:00Z"}}}));
  } else if (page == QLatin1String("upload") || page == QLatin1String("history")) {
    gateway.on("GET", "/api/model-hub/task-applications/", FakeResponse::json(200, catalogue));
    gateway.on("GET", "/api/model-hub/task-applications/allowed-content-data/",
               FakeResponse::json(200, QJsonObject{{"text_only_task_apps", QJsonArray{"translation"}},
                                                   {"kb_task_apps", QJsonArray{"kb_handbook"}}}));
    gateway.on("GET", "/api/model-hub/task-applications/:id", FakeResponse::json(200, catalogue.first()));
    gateway.on("GET", "/api/projects/", FakeResponse::json(200, QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Staff"}}}));
    const QJsonObject record{{"id", "r1"}, {"model_name", "Model m1"}, {"input_text", "Habari"},
                             {"output_text", "Hello"}, {"task_key", "translation"}, {"input_type", "text"},
                             {"predicted_at", "2026-03-05T09:00:00Z"}};
    gateway.on("GET", "/api/model-hub/predictions/",
               FakeResponse::json(200, QJsonObject{{"count", 1}, {"next", QJsonValue()}, {"results", QJsonArray{record}}}));
  } else if (page == QLatin1String("outfits")) {
    gateway.on("GET", "/api/personal/outfits/",
               FakeResponse::json(200, QJsonArray{QJsonObject{{"id", 3}, {"occasion", "Wedding"}, {"weather", "Sunny"},
                                                              {"suggestion", "Linen trousers and a light shirt, cool shoes"},
                                                              {"created_at", "2026-12-01T08:00:00Z"}}}));
  }
}

/// The left edge of an item and of its right end, in the window.
std::pair<qreal, qreal> particularSpan(const QQuickItem* item) {
  const QPointF left = item->mapToScene(QPointF(0, 0));
  return {left.x(), left.x() + item->width()};
}

/// The shown table heading that reads `title`.
QQuickItem* particularHeading(ViewHarness& view, const QString& title) {
  return ViewHarness::firstItem(view.window()->contentItem(), [&title](QQuickItem* item) {
    return item->inherits("QQuickText") && item->property("text").toString() == title && ViewHarness::shown(item);
  });
}

}  // namespace

class TestViewPageParticulars : public QObject {
  Q_OBJECT

 private slots:
  void pagesSayAndDrawTheirOwnWay_data();
  void pagesSayAndDrawTheirOwnWay();
};

void TestViewPageParticulars::pagesSayAndDrawTheirOwnWay_data() {
  QTest::addColumn<QString>("page");
  QTest::newRow("notifications: a failed load names no cause") << "notifications";
  QTest::newRow("kanban: the comment count as a real number") << "kanban";
  QTest::newRow("card portlets: the paragraph fades while reloading") << "portlets";
  QTest::newRow("knowledge-base upload: the button's faces and an outlined Close") << "upload";
  QTest::newRow("prediction history: the date column sorted newest first") << "history";
  QTest::newRow("outfits: the eye beside the suggestion") << "outfits";
  QTest::newRow("zip upload: the file prompt whole in French") << "zip";
  QTest::newRow("expenses: the top category's name whole in Spanish at 390") << "expenses";
  QTest::newRow("update suggestion: the message's hint whole in Spanish at 390") << "suggestion";
  QTest::newRow("account choice: the individual card whole in French") << "account";
}

void TestViewPageParticulars::pagesSayAndDrawTheirOwnWay() {
  QFETCH(QString, page);
  SignedInView app;
  particularAnswers(app.gateway(), page);
  const bool small = page == QLatin1String("expenses") || page == QLatin1String("suggestion");
  QVERIFY(app.start(small ? 390 : 1280, 800));
  ViewHarness& view = *app.view();
  const auto shown = [&view](const QString& name) { return ViewHarness::shown(view.find(name)); };

  if (page == QLatin1String("notifications")) {
    QVERIFY(app.openByMenu(QStringLiteral("/notifications")));
    const QString phrase = Translator::translate(QStringLiteral("error_occurred_while_fetching_notifications"));
    QTRY_COMPARE(MessageHub::instance()->snackBar().value("message").toString(), phrase);
    QTRY_VERIFY(shown(QStringLiteral("pageFailure")));
    QVERIFY(app.view()->heardTexts().contains(phrase) || app.view()->shownTexts().contains(phrase));
  } else if (page == QLatin1String("kanban")) {
    NavigationService::instance()->offAllNamed(QStringLiteral("/kanbanBoard"));
    QTRY_VERIFY(shown(QStringLiteral("cardComments:ios App home page")));
    QCOMPARE(ViewHarness::textOf(view.find(QStringLiteral("cardComments:ios App home page"))),
             QStringLiteral("12.0 comments"));
  } else if (page == QLatin1String("portlets")) {
    NavigationService::instance()->offAllNamed(QStringLiteral("/base_ui/cards"));
    QTRY_VERIFY(view.scrollIntoSight(view.find(QStringLiteral("portletReload"))));
    QQuickItem* paragraph = view.find(QStringLiteral("portletText"));
    QVERIFY(paragraph != nullptr);
    const QQuickItem* drawn = paragraph->property("label").value<QQuickItem*>();
    QVERIFY(drawn != nullptr);
    QVERIFY2(drawn->property("color").value<QColor>().alpha() >= 150, "the paragraph reads before the reload");
    QVERIFY(view.click(QStringLiteral("portletReload")));
    QTRY_VERIFY(shown(QStringLiteral("portletSpinner")));
    // The secondary colour at alpha 2: muted does not bring it back.
    QCOMPARE(drawn->property("color").value<QColor>().alpha(), 2);
  } else if (page == QLatin1String("upload")) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("handbook.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4");
    file.close();
    auto gate = std::make_shared<FakeGate>();
    app.gateway().on("POST", "/api/kb/upload/", FakeResponse::json(201, QJsonObject{{"uploaded", 1}}).heldBy(gate));
    NavigationService::instance()->offAllNamed(QStringLiteral("/task/applications"));
    QTRY_VERIFY(shown(QStringLiteral("train:2")));
    QVERIFY(view.click(QStringLiteral("train:2")));
    QVERIFY(view.waitForPopup(QStringLiteral("kbUploadDialog")));
    // Idle: the refresh glyph before "Retrain"; Close outlined.
    QVERIFY(shown(QStringLiteral("kbUploadDialogActionGlyph")));
    QCOMPARE(view.find(QStringLiteral("kbUploadDialogCancel"))->property("type").toString(), QStringLiteral("outlined"));
    QVERIFY(view.click(QStringLiteral("kbProjectField")));
    QTRY_VERIFY(shown(QStringLiteral("kbProjectChoice:Staff")));
    QVERIFY(view.click(QStringLiteral("kbProjectChoice:Staff")));
    ScriptedFilePicker picker;
    picker.pickNext(path);
    QVERIFY(view.click(QStringLiteral("kbPickDocuments")));
    QTRY_VERIFY(shown(QStringLiteral("kbDocument:0")));
    QVERIFY(view.click(QStringLiteral("kbUploadDialogSave")));
    // Uploading: the spinner with "Retraining..." beside it.
    QTRY_VERIFY(shown(QStringLiteral("kbUploadDialogBusyText")));
    QVERIFY(shown(QStringLiteral("kbUploadDialogSpinner")));
    QCOMPARE(ViewHarness::textOf(view.find(QStringLiteral("kbUploadDialogBusyText"))),
             Translator::translate(QStringLiteral("retraining")) + QStringLiteral("..."));
    QVERIFY(!shown(QStringLiteral("kbUploadDialogActionGlyph")));
    gate->open();
    QVERIFY(view.waitForPopupGone(QStringLiteral("kbUploadDialog")));
  } else if (page == QLatin1String("history")) {
    NavigationService::instance()->offAllNamed(QStringLiteral("/task/applications/predictions?s=") +
                                               NavigationService::encodeRouteId(1));
    QTRY_VERIFY(shown(QStringLiteral("tableSortMark:predictedAtText")));
    // The mark stands after the date column's heading, and only there.
    const QQuickItem* heading = particularHeading(view, Translator::translate(QStringLiteral("created_at")));
    QVERIFY(heading != nullptr);
    const auto [markLeft, markRight] = particularSpan(view.find(QStringLiteral("tableSortMark:predictedAtText")));
    QVERIFY(markLeft >= particularSpan(heading).first);
    QVERIFY(view.find(QStringLiteral("tableSortMark:outputShort")) == nullptr ||
            !shown(QStringLiteral("tableSortMark:outputShort")));
  } else if (page == QLatin1String("outfits")) {
    QVERIFY(app.openByMenu(QStringLiteral("/outfits")));
    QTRY_VERIFY(shown(QStringLiteral("viewOutfit:3")));
    // The eye lies in the suggestion's column, well before the row's actions.
    const QQuickItem* heading = particularHeading(view, Translator::translate(QStringLiteral("suggestion")));
    const QQuickItem* dated = particularHeading(view, Translator::translate(QStringLiteral("created_on")));
    QVERIFY(heading != nullptr && dated != nullptr);
    const auto [eyeLeft, eyeRight] = particularSpan(view.find(QStringLiteral("viewOutfit:3")));
    QVERIFY2(eyeLeft >= particularSpan(heading).first && eyeRight <= particularSpan(dated).first,
             qPrintable(QStringLiteral("eye at %1..%2").arg(eyeLeft).arg(eyeRight)));
    QVERIFY(eyeRight < particularSpan(view.find(QStringLiteral("editOutfit:3"))).first);
  } else {
    // The page in its language, and the texts of one place on it whole.
    struct Place {
      const char* language;
      const char* route;
      const char* item;
    };
    const Place place = page == QLatin1String("zip")        ? Place{"fr", "/projects/zip", "pickZipButton"}
                        : page == QLatin1String("expenses") ? Place{"es", "/expenses", "expenseTopCategory"}
                        : page == QLatin1String("suggestion") ? Place{"es", "/suggest-update", "contact:message"}
                                                              : Place{"fr", "/select-account", "individualCard"};
    awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode(place.language)));
    NavigationService::instance()->offAllNamed(QString::fromLatin1(place.route));
    QTRY_VERIFY(shown(QString::fromLatin1(place.item)));
    ViewHarness::settle(50);
    // (The top category's card: its name above its value.)
    const QQuickItem* item = view.find(QString::fromLatin1(place.item));
    const QStringList cut = particularCutTexts(page == QLatin1String("expenses") ? item->parentItem() : item);
    awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode("en")));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
  }

  const QStringList messages = app.finish();
  QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

QTEST_MAIN(TestViewPageParticulars)
#include "tst_view_page_particulars.moc"
