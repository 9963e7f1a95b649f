// The FAQ, notifications, contact and update-suggestion pages in the real root
// view against the fake gateway, driven by mouse and keys.

#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/message_hub.h"
#include "route/navigation_service.h"
#include "support/signed_in_view.h"

#include <QAccessible>
#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QQuickItem>
#include <QSettings>
#include <QTest>

#include <atomic>
#include <cmath>
#include <memory>

namespace {

const QString kSupportFaq = QStringLiteral("/api/faq/");
const QString kSupportNotifications = QStringLiteral("/api/notifications/");
const QString kSupportContact = QStringLiteral("/api/contact/");

// A small picture as a gateway would send it.
QByteArray png() {
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

}  // namespace

class TestViewSupport : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void faqAnswersOpenByPointerAndKeys();
  void notificationCardsWithTheirPictures();
  void notificationPictureThatFailedIsAskedAgainOnRefresh();
  void noNotifications();
  void contactFormSendsAndLeaves();
  void updateSuggestionShowsTheMessageAlone();

 private:
  QQuickItem* anywhere(const QString& name) const { return m_view->find(name); }
  void open(const QString& route, const QString& ready);

  std::unique_ptr<SignedInView> m_app;
  FakeGateway* m_gateway = nullptr;
  ViewHarness* m_view = nullptr;
};

void TestViewSupport::init() {
  m_app = std::make_unique<SignedInView>();
  m_gateway = &m_app->gateway();
  m_app->answerStatistics({{"projects", 1}});
  LocalStorage::platformStore().setValue(LocalStorage::nameKey, "Amina Njeri");
  LocalStorage::platformStore().setValue(LocalStorage::emailKey, "amina@example.org");
  QVERIFY(m_app->start(1280, 800));
  m_view = m_app->view();
  MessageHub::instance()->resetForTesting();
}

void TestViewSupport::cleanup() {
  const QStringList messages = m_app->finish();
  m_app.reset();
  QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestViewSupport::open(const QString& route, const QString& ready) {
  NavigationService::instance()->toNamed(route);
  QTRY_VERIFY(shown(m_view->findInPage(ready)));
}

void TestViewSupport::faqAnswersOpenByPointerAndKeys() {
  m_gateway->on("GET", kSupportFaq, FakeResponse::json(200, QJsonArray{QJsonObject{{"question", "Q one"}, {"answer", "A one"}},
                                                                QJsonObject{{"question", "Q two"}, {"answer", "A two"}},
                                                                QJsonObject{{"question", "Q three"}, {"answer", "A three"}}}));
  open("/pages/faqs", "faqHeader:2");
  QCOMPARE(textOf(m_view->findInPage("pageTitle")), Translator::translate("faqs"));
  QCOMPARE(textOf(anywhere("faqsHeading")), Translator::translate("frequently_asked_questions"));
  QCOMPARE(textOf(anywhere("faqQuestion:0")), QStringLiteral("Q one"));
  QVERIFY(!shown(anywhere("faqAnswer:0")));

  // At 1280 (lg) each question takes five columns of twelve, two to a line.
  const auto place = [this](int row) {
    QQuickItem* panel = anywhere(QStringLiteral("faq:%1").arg(row));
    return panel != nullptr ? panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height())) : QRectF();
  };
  QQuickItem* list = anywhere("faqList");
  const qreal fiveColumns = std::floor(list->width() * 5 / 12);
  QCOMPARE(place(0).width(), fiveColumns - 24);
  QCOMPARE(place(1).top(), place(0).top());
  QCOMPARE(place(1).left(), place(0).left() + fiveColumns);
  QCOMPARE(place(2).left(), place(0).left());
  QCOMPARE(place(2).top(), place(0).bottom() + 24);

  QVERIFY(m_view->click("faqHeader:0"));
  QTRY_VERIFY(shown(anywhere("faqAnswer:0")));
  QCOMPARE(textOf(anywhere("faqAnswer:0")), QStringLiteral("A one"));
  // The next line stands under the taller question of the line.
  QTRY_COMPARE(place(2).top(), place(0).bottom() + 24);
  QVERIFY(m_view->click("faqHeader:1"));
  QTRY_VERIFY(shown(anywhere("faqAnswer:1")));
  QVERIFY(shown(anywhere("faqAnswer:0")));  // the first stays open
  QVERIFY(m_view->click("faqHeader:0"));
  QTRY_VERIFY(!shown(anywhere("faqAnswer:0")));

  // From the keyboard: the list takes the focus, Left and Right move within
  // a line, Up and Down from line to line, Enter and Space toggle.
  list->forceActiveFocus(Qt::TabFocusReason);
  m_view->pressKey(Qt::Key_Up);
  m_view->pressKey(Qt::Key_Return);
  QTRY_VERIFY(shown(anywhere("faqAnswer:0")));
  m_view->pressKey(Qt::Key_Right);
  m_view->pressKey(Qt::Key_Space);
  QTRY_VERIFY(!shown(anywhere("faqAnswer:1")));
  m_view->pressKey(Qt::Key_Down);
  m_view->pressKey(Qt::Key_Return);
  QTRY_VERIFY(shown(anywhere("faqAnswer:2")));
  QCOMPARE(m_gateway->count("GET", kSupportFaq), 1);
}

void TestViewSupport::notificationCardsWithTheirPictures() {
  const QString picture = QStringLiteral("http://127.0.0.1:%1/media/n.png").arg(m_gateway->port());
  m_gateway->on("GET", "/media/n.png", FakeResponse::text(200, png(), "image/png"));
  m_gateway->on("GET", kSupportNotifications,
                FakeResponse::json(200, QJsonArray{QJsonObject{{"id", 2}, {"title", "Maintenance"}, {"message", "Sunday"},
                                                               {"image", picture}, {"is_broadcast", true},
                                                               {"sent_at", "2024-03-05T14:07:00Z"}},
                                                   QJsonObject{{"id", 1}, {"title", "Trained"}, {"image", ""},
                                                               {"sent_at", "2024-03-04T09:00:00Z"}}}));
  open("/notifications", "notification:1");

  QCOMPARE(textOf(anywhere("notificationTitle:2")), QStringLiteral("Maintenance"));
  QCOMPARE(textOf(anywhere("notificationMessage:2")), QStringLiteral("Sunday"));
  QVERIFY(shown(anywhere("notificationBroadcast:2")));
  QCOMPARE(textOf(anywhere("notificationBroadcast:2")), Translator::translate("broadcast"));
  QVERIFY(!shown(anywhere("notificationBroadcast:1")));
  // A reader hears a card whole, its tag too.
  const auto heard = [this](const char* card) {
    return QAccessible::queryAccessibleInterface(anywhere(card))->text(QAccessible::Name);
  };
  QVERIFY2(heard("notification:2").endsWith(QStringLiteral(", ") + Translator::translate("broadcast")),
           qPrintable(heard("notification:2")));
  QVERIFY(!heard("notification:1").contains(Translator::translate("broadcast")));
  QVERIFY(!shown(anywhere("notificationImage:1")));
  QCOMPARE(textOf(anywhere("notificationMessage:1")), QString());

  // The picture comes through the gateway's provider, with the session's token.
  QQuickItem* image = anywhere("notificationImage:2");
  QVERIFY(shown(image));
  QCOMPARE(image->height(), 120.0);
  QTRY_COMPARE(image->property("status").toInt(), 1);  // Image.Ready
  QCOMPARE(m_gateway->requestsTo("GET", "/media/n.png").value(0).bearerToken(), *LocalStorage::getAccessToken());

  // The keyboard walks the cards from the first.
  QQuickItem* list = anywhere("notificationList");
  list->forceActiveFocus(Qt::TabFocusReason);
  QCOMPARE(list->property("currentIndex").toInt(), 0);
  m_view->pressKey(Qt::Key_Down);
  QCOMPARE(list->property("currentIndex").toInt(), 1);

  // Refresh loads again; a failed refresh keeps the cards.
  m_gateway->on("GET", kSupportNotifications, FakeResponse::json(500, QJsonObject{}));
  QVERIFY(m_view->click("refreshNotifications"));
  QTRY_COMPARE(m_gateway->count("GET", kSupportNotifications), 2);
  QTRY_VERIFY(shown(anywhere("notification:1")));
  QCOMPARE(MessageHub::instance()->snackBar().value("message").toString(),
           Translator::translate("error_occurred_while_fetching_notifications"));
}

// A card's picture that could not be had says so, the sentence over the reason,
// heard as one; the refresh that makes the cards again asks for it again, and
// it shows. (It kept the loading glyph with no reason, and a card made again
// took the failure kept for the last one.)
void TestViewSupport::notificationPictureThatFailedIsAskedAgainOnRefresh() {
  const QString picture = QStringLiteral("http://127.0.0.1:%1/media/n.png").arg(m_gateway->port());
  auto asked = std::make_shared<std::atomic<int>>(0);
  m_gateway->on("GET", "/media/n.png", [asked](const RecordedRequest&) {
    return asked->fetch_add(1) == 0 ? FakeResponse::json(500, QJsonObject{{"detail", "Busy"}})
                                    : FakeResponse::text(200, png(), "image/png");
  });
  m_gateway->on("GET", kSupportNotifications,
                FakeResponse::json(200, QJsonArray{QJsonObject{{"id", 2}, {"title", "Maintenance"}, {"message", "Sunday"},
                                                               {"image", picture}, {"sent_at", "2024-03-05T14:07:00Z"}}}));
  open("/notifications", "notification:2");
  QQuickItem* image = anywhere("notificationImage:2");
  QTRY_VERIFY(image->property("failed").toBool());
  const QString why = image->property("failureText").toString();
  QVERIFY2(why.startsWith(QLatin1String("500 ")), qPrintable(why));
  QStringList shownThere;
  for (const QString& text : m_view->shownTexts()) shownThere << text;
  QVERIFY(shownThere.contains(Translator::translate("picture_not_loaded")));
  QVERIFY(shownThere.contains(why));
  QQuickItem* failure = ViewHarness::firstItem(image, [](QQuickItem* item) { return item->objectName() == "pictureFailure"; });
  QCOMPARE(QAccessible::queryAccessibleInterface(failure)->text(QAccessible::Name),
           Translator::translate("picture_not_loaded_because").arg(why));
  const QStringList faults = m_view->textFitFaults() + m_view->contrastFaults();
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  QCOMPARE(m_gateway->count("GET", "/media/n.png"), 1);
  ViewHarness::clearMessages();  // the toolkit's own warning of the failure, with the words

  QVERIFY(m_view->click("refreshNotifications"));
  QTRY_COMPARE(m_gateway->count("GET", kSupportNotifications), 2);
  QTRY_COMPARE(anywhere("notificationImage:2")->property("status").toInt(), 1);  // Image.Ready
  QCOMPARE(m_gateway->count("GET", "/media/n.png"), 2);
  // The card made again never showed the last failure (the toolkit would have said it again).
  QVERIFY2(ViewHarness::messages().isEmpty(), qPrintable(ViewHarness::messages().join('\n')));
}

void TestViewSupport::noNotifications() {
  m_gateway->on("GET", kSupportNotifications, FakeResponse::json(200, QJsonArray{}));
  open("/notifications", "pageEmpty");
  QVERIFY(!shown(m_view->findInPage("notificationList")));
}

void TestViewSupport::contactFormSendsAndLeaves() {
  m_gateway->on("POST", kSupportContact, FakeResponse::json(201, QJsonObject{{"id", 1}}));
  open("/contact", "contact:nameField");
  QCOMPARE(textOf(anywhere("contact:nameField")), QStringLiteral("Amina Njeri"));
  QCOMPARE(textOf(anywhere("contact:emailField")), QStringLiteral("amina@example.org"));

  // Sent without a subject or a message: the messages show under the fields.
  QVERIFY(m_view->click("contactSubmit"));
  QTRY_COMPARE(textOf(anywhere("contact:subjectError")), QStringLiteral("subject is required"));
  QCOMPARE(textOf(anywhere("contact:messageError")), QStringLiteral("message is required"));
  QCOMPARE(m_gateway->count("POST", kSupportContact), 0);
  MessageHub::instance()->resetForTesting();

  // Tab moves through the form, also out of the message box; Space on the button sends.
  QVERIFY(m_view->typeInto("contact:nameField", " N."));
  m_view->pressKey(Qt::Key_Tab);
  m_view->pressKey(Qt::Key_Tab);
  m_view->typeText("Billing");
  m_view->pressKey(Qt::Key_Tab);
  m_view->typeText("Two invoices arrived.");
  m_view->pressKey(Qt::Key_Tab);
  QVERIFY(anywhere("contactSubmit")->hasActiveFocus());
  m_view->pressKey(Qt::Key_Space);
  QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/dashboard"));
  QCOMPARE(NavigationService::instance()->depth(), 1);  // the dashboard beneath, not a second one
  // The dashboard that took the page's place asks for its figures on the
  // gateway's thread meanwhile: the message is read by where it went, not as
  // the last request.
  QCOMPARE(m_gateway->count("POST", kSupportContact), 1);
  QCOMPARE(m_gateway->requestsTo("POST", kSupportContact).value(0).body, QByteArray(R"({"name":"Amina Njeri N.","subject":"Billing",)"
                                              R"("email":"amina@example.org","message":"Two invoices arrived."})"));
  QCOMPARE(MessageHub::instance()->snackBar().value("message").toString(), Translator::translate("inquiry_send"));
}

void TestViewSupport::updateSuggestionShowsTheMessageAlone() {
  m_gateway->on("POST", kSupportContact, FakeResponse::json(201, QJsonObject{{"id", 1}}));
  open("/suggest-update", "contact:messageField");
  QCOMPARE(textOf(m_view->findInPage("pageTitle")), Translator::translate("app_update"));
  QCOMPARE(m_view->findInPage("contact:nameField"), nullptr);
  QCOMPARE(m_view->findInPage("contact:subjectField"), nullptr);

  QVERIFY(m_view->typeInto("contact:messageField", "Offline mode, please."));
  QVERIFY(m_view->click("contactSubmit"));
  QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/dashboard"));
  const QList<RecordedRequest> sent = m_gateway->requestsTo("POST", kSupportContact);
  QCOMPARE(sent.size(), 1);
  QCOMPARE(sent.value(0).json().value("subject").toString(), QStringLiteral("App Update Suggestion"));
  QCOMPARE(sent.value(0).json().value("name").toString(), QStringLiteral("Amina Njeri"));
}

QTEST_MAIN(TestViewSupport)
#include "tst_view_support.moc"
