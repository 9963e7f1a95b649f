// The chat and profile pages in the real root view: searching and sending as
// a user does, the message still there after leaving and coming back, the
// list scrolled to it, nothing left ticking after leaving; the profile's card
// for a business owner (its id never broken inside) and an individual; the
// breadcrumb root.
#include "controller/apps/chat/chat_controller.h"
#include "controller/controller_registry.h"
#include "helpers/services/localizations/language.h"
#include "helpers/theme/app_notifier.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/signed_in_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <memory>

class TestViewSamples : public QObject {
  Q_OBJECT

  std::unique_ptr<SignedInView> m_app;
  ViewHarness* m_view = nullptr;

  void start(const QVariantMap& stored = {}, int width = 1280) {
    // The dashboard, which the breadcrumb and the sign-in page lead to.
    m_app = std::make_unique<SignedInView>(stored);
    m_app->answerStatistics({{"projects", 1}});
    QVERIFY(m_app->start(width, 1100));
    m_view = m_app->view();
  }
  void open(const QString& route, const QString& ready) {
    NavigationService::instance()->offAllNamed(route);
    QTRY_VERIFY(shown(m_view->find(ready)));
  }
  ChatController* chat() const { return ControllerRegistry::instance()->find<ChatController>(); }
  int visibleContacts() const {
    const QQuickItem* list = m_view->find("contactList");
    return list ? list->property("count").toInt() : -1;
  }

 private slots:
  void cleanup() {
    const QStringList messages = m_app->finish();
    m_app.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
  }

  void searchByNameOrLastMessage() {
    start();
    open("/chat", "contact:Annette");
    const int all = visibleContacts();
    QVERIFY(all >= 4);
    // The field's hint shows while it is empty, and only then.
    QCOMPARE(textOf(m_view->find("chatSearchHint")), QStringLiteral("People groups & messages"));
    QVERIFY(shown(m_view->find("chatSearchHint")));
    QVERIFY(m_view->typeInto("chatSearch", "ANN"));
    QVERIFY(!shown(m_view->find("chatSearchHint")));
    // Annette and Joanna by name, Amina by her last message (the annual review).
    QTRY_COMPARE(visibleContacts(), 3);
    QVERIFY(shown(m_view->find("contact:Joanna")));
    QVERIFY(shown(m_view->find("contact:Amina")));
    QVERIFY(!shown(m_view->find("noContacts")));

    m_view->typeText("zzz");
    QTRY_COMPARE(visibleContacts(), 0);
    QVERIFY(shown(m_view->find("noContacts")));
    QCOMPARE(textOf(m_view->find("noContacts")), QStringLiteral("Not User Found"));

    m_view->pressKey(Qt::Key_A, Qt::ControlModifier);
    m_view->pressKey(Qt::Key_Backspace);
    QTRY_COMPARE(visibleContacts(), all);
    QVERIFY(shown(m_view->find("chatSearchHint")));
  }

  void sentMessagesStayAndTheListEndsOnThem() {
    start();
    open("/chat", "contact:Tomas");
    QVERIFY(m_view->click("contact:Tomas"));
    QTRY_COMPARE(textOf(m_view->find("chatPartnerName")), QStringLiteral("Tomas"));

    QQuickItem* list = m_view->find("messageList");
    const int before = list->property("count").toInt();
    // An empty composer sends nothing.
    QVERIFY(m_view->click("chatSend"));
    QCOMPARE(list->property("count").toInt(), before);

    // Enough messages to overflow the list; the last is three blanks.
    const QStringList sent{"One", "Two", "Three", "Four", "Five", "Six", "Seven", "   "};
    for (const QString& text : sent) {
      QVERIFY(m_view->typeInto("chatComposer", text));
      QVERIFY(m_view->click("chatSend"));
      QCOMPARE(textOf(m_view->find("chatComposer")), QString());
    }
    QCOMPARE(list->property("count").toInt(), before + sent.size());
    QCOMPARE(chat()->messages()->records().constLast().message, QStringLiteral("   "));
    QTRY_VERIFY_WITH_TIMEOUT(list->property("atYEnd").toBool() && list->property("contentY").toReal() > 0, 3000);
    QCOMPARE(textOf(m_view->find("lastMessage:Tomas")), QStringLiteral("   "));
    // The blank message's bubble shows its sender's whole name.
    QList<QQuickItem*> senders;
    QList<QQuickItem*> items{list};
    while (!items.isEmpty()) {
      QQuickItem* item = items.takeFirst();
      if (item->objectName() == QLatin1String("messageSender") && item->isVisible()) senders << item;
      items += item->childItems();
    }
    QVERIFY(!senders.isEmpty());
    QQuickItem* lastSender = *std::max_element(senders.cbegin(), senders.cend(), [](QQuickItem* a, QQuickItem* b) {
      return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    QVERIFY2(!lastSender->property("label").value<QQuickItem*>()->property("truncated").toBool(), qPrintable(textOf(lastSender)));

    // Leaving stops the page's timers; nothing of it runs on later.
    QPointer<ChatController> controller = chat();
    open("/dashboard", "DashboardScreen");
    QTRY_VERIFY(controller.isNull());
    QTest::qWait(1300);

    open("/chat", "contact:Tomas");
    QVERIFY(m_view->click("contact:Tomas"));
    QTRY_COMPARE(m_view->find("messageList")->property("count").toInt(), before + sent.size());
    QCOMPARE(chat()->messages()->records().constLast().message, QStringLiteral("   "));
  }

  void breadcrumbRootOpensTheDashboard() {
    start();
    open("/chat", "contact:Annette");
    QVERIFY(m_view->click("breadcrumb:norvia"));
    QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/dashboard"));
    QCOMPARE(NavigationService::instance()->depth(), 1);  // the chat closed, nothing stacked
  }

  void businessProfileCopiesItsId() {
    start({{"name", "Neema Owino"}, {"email", "owner@norvia.ai"}, {"account_type", "business"},
           {"phone", "+255 700 000 001"}, {"business_id", "biz-7f3a"}});
    open("/pages/profile", "profileDetails");
    QVERIFY(!shown(m_view->find("profilePlaceholder")));
    QCOMPARE(textOf(m_view->find("profileName")), QStringLiteral("Neema Owino"));
    QCOMPARE(textOf(m_view->find("profileAccountType")), QStringLiteral("business Account"));
    QCOMPARE(textOf(m_view->find("topBarAccountType")), QStringLiteral("business"));
    QCOMPARE(m_view->find("profileValue:Mobile")->property("value").toString(), QStringLiteral("+255 700 000 001"));
    QVERIFY(shown(m_view->find("businessIdRow")));

    QGuiApplication::clipboard()->clear();
    QVERIFY(m_view->click("businessIdText"));
    m_view->pressKey(Qt::Key_A, Qt::ControlModifier);
    m_view->pressKey(Qt::Key_C, Qt::ControlModifier);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("biz-7f3a"));
  }

  // The business id is never broken inside: beside its label where it fits,
  // else whole on the next line, in every language, in the wide card and the
  // narrow one.
  void businessIdStaysWhole_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("id");
    QTest::newRow("Kiswahili, narrow") << "sw" << 390 << "b-duka-001";
    QTest::newRow("Kiswahili, wide") << "sw" << 1280 << "b-duka-001";
    QTest::newRow("French, wide, a long id") << "fr" << 1280 << "biz-7f3a-kariakoo-2026";
    QTest::newRow("English, narrow, a long id") << "en" << 390 << "biz-7f3a-kariakoo-2026";
  }
  void businessIdStaysWhole() {
    QFETCH(QString, language);
    QFETCH(int, width);
    QFETCH(QString, id);
    start({{"name", "Neema Owino"}, {"email", "owner@norvia.ai"}, {"account_type", "business"}, {"business_id", id}}, width);
    awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode(language)));
    const auto english = qScopeGuard([] { awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode("en"))); });
    open("/pages/profile", "profileDetails");
    QQuickItem* text = m_view->find("businessIdText");
    QTRY_COMPARE(textOf(text), id);
    QVERIFY(m_view->waitForFrame());
    QCOMPARE(text->property("lineCount").toInt(), 1);
    const QQuickItem* card = m_view->find("profileCard");
    const qreal right = text->mapToItem(card, QPointF(text->property("contentWidth").toReal(), 0)).x();
    QVERIFY2(right <= card->width(), qPrintable(QString::number(right)));
  }

  void individualProfileHasThreeRows() {
    start({{"name", "Juma"}, {"email", "demo@norvia.ai"}, {"account_type", "individual"}});
    open("/pages/profile", "profileDetails");
    QCOMPARE(textOf(m_view->find("profileAccountType")), QStringLiteral("individual Account"));
    QCOMPARE(m_view->find("profileValue:Mobile")->property("value").toString(), QString());
    QVERIFY(!shown(m_view->find("businessIdRow")));
  }

  // Other languages word the kind of account their own way.
  void accountTypeReadsInTheLanguage() {
    start({{"name", "Juma"}, {"email", "demo@norvia.ai"}, {"account_type", "business"}});
    awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode("fr")));
    open("/pages/profile", "profileDetails");
    QTRY_COMPARE(textOf(m_view->find("profileAccountType")), QStringLiteral("Compte entreprise"));
    QCOMPARE(textOf(m_view->find("topBarAccountType")), QStringLiteral("Entreprise"));
    awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode("en")));
  }
};

QTEST_MAIN(TestViewSamples)
#include "tst_view_samples.moc"
