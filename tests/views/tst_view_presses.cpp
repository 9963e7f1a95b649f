// Presses and Back as a hand gives them, against the development gateway's
// sample data: a key held down on a control presses it once, whatever the
// first press did and however the repeats come (flagged as the key's repeat
// or not, with or without a release before each); a click on another control
// a moment after a pop-up began to close reaches that control; one Back with
// a menu open closes the menu and leaves the page where it is, Alt first
// pressed alone as a keyboard sends it.
#include "app_constant.h"
#include "controller/component/pagination_controller.h"
#include "controller/controller_registry.h"
#include "dev_gateway.h"
#include "helpers/services/auth_service.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/widgets/popup_register.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {

/// A time on the events' clock for a key's first press, far from any other
/// key's, so that its repeats make a sequence of their own.
ulong pressesKeyTime() {
  static ulong at = 100000;
  at += 10000;
  return at;
}

/// The repeats of a key held down from `at`, as systems send them: the
/// toolkit's repeat flag on each press ("flagged"); a release and a press at
/// one time each, neither flagged (a desktop that repeats so, when the
/// toolkit has not yet seen the press behind the release: "pair"); or a
/// press with no release between, not flagged ("no release"). The first
/// repeat comes 700 ms after the first press, the next 40 ms later; then
/// the key is let go.
void pressesRepeat(ViewHarness* view, Qt::Key key, ulong at, const QString& repeat) {
  for (const ulong after : {700UL, 740UL}) {
    if (repeat == QLatin1String("flagged")) {
      view->sendKey(QEvent::KeyPress, key, at + after, true);
    } else if (repeat == QLatin1String("pair")) {
      view->sendKey(QEvent::KeyRelease, key, at + after);
      view->sendKey(QEvent::KeyPress, key, at + after);
    } else {
      view->sendKey(QEvent::KeyPress, key, at + after);
    }
  }
  view->sendKey(QEvent::KeyRelease, key, at + 760);
}

/// A click in the middle of an item, at once (no wait for it to settle).
void pressesClickNow(QQuickWindow* window, const QQuickItem* item, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mouseClick(window, button, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

}  // namespace

class TestViewPresses : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void init();
  void heldKeyPressesOnce_data();
  void heldKeyPressesOnce();
  void heldSpaceTypesInItsField_data();
  void heldSpaceTypesInItsField();
  void clickRightAfterAPopupCloses_data();
  void clickRightAfterAPopupCloses();
  void fieldClickedAsADialogClosesTakesTheKeys();
  void oneBackClosesTheMenuOnly_data();
  void oneBackClosesTheMenuOnly();
  void menuOpenedByAClickTakesTheKeys_data();
  void menuOpenedByAClickTakesTheKeys();

 private:
  void open(const QString& route, const QString& shownItem);
  /// Chooses an entry of a drop-down by its box and its entry.
  bool choose(const QString& dropDown, const QString& entry);
  /// The non-GET requests sent since the log was cleared.
  [[nodiscard]] QStringList changes() const;

  TestEnvironment m_env;
  FakeGateway m_server;
  DevGateway m_gateway{m_server, 3600};
  std::unique_ptr<ViewHarness> m_view;
};

void TestViewPresses::initTestCase() {
  m_env.initStorage();
  startDevGateway(m_gateway);
  AppConstant::setApiBaseUrl(m_server.apiBaseUrl());
  QVERIFY(awaitTask(AuthService::loginUser({{"email", "demo@norvia.ai"}, {"password", "demo1234"}})).success);
  m_view = std::make_unique<ViewHarness>();
  QVERIFY(m_view->start(1280, 720));
  NavigationService::instance()->offAllNamed(QStringLiteral("/dashboard"));
  QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/dashboard"));
}

void TestViewPresses::cleanupTestCase() {
  const QStringList messages = ViewHarness::messages();
  ViewHarness::clearMessages();
  m_view.reset();
  QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestViewPresses::init() {
  // Nothing left open by the row before.
  while (PopupRegister::instance()->closeTop()) {
  }
  QTRY_COMPARE(PopupRegister::instance()->count(), 0);
}

void TestViewPresses::open(const QString& route, const QString& shownItem) {
  NavigationService::instance()->toTopLevel(route);
  QTRY_COMPARE(NavigationService::instance()->currentPath(), route);
  QTRY_VERIFY(shown(m_view->find(shownItem)));
  QVERIFY(m_view->waitForFrame());
}

bool TestViewPresses::choose(const QString& dropDown, const QString& entry) {
  if (!m_view->click(dropDown + QStringLiteral("Field")) || !m_view->waitForPopup(dropDown + QStringLiteral("Popup")))
    return false;
  const QString name = dropDown + QStringLiteral("Choice:") + entry;
  if (!QTest::qWaitFor([&] { return shown(m_view->find(name)); }, 5000) || !m_view->click(name)) return false;
  return m_view->waitForPopupGone(dropDown + QStringLiteral("Popup"));
}

QStringList TestViewPresses::changes() const {
  QStringList sent;
  for (const RecordedRequest& request : m_server.requests()) {
    if (request.method != QLatin1String("GET")) sent << request.method + QLatin1Char(' ') + request.path;
  }
  return sent;
}

// Return or Space held on Predict, on "Create project", on a project's edit
// button and on the pagination bar's next arrow. The first press sends the
// prediction (its answer is in, and the button free again, before the repeats
// come), opens the dialog, whose name field then has the focus, or marks the
// next page (which opens, sends and steps nothing: the repeats are the held
// key's all the same); the repeats send nothing more, reach nothing in the
// dialog and move no further: no second prediction, no "Name is required", no
// space typed, no save, no page after the next.
void TestViewPresses::heldKeyPressesOnce_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("repeat");
  for (const char* repeat : {"flagged", "pair", "no release"}) {
    QTest::addRow("Predict, Return, %s", repeat) << "predictButton" << int(Qt::Key_Return) << repeat;
    QTest::addRow("Create project, Return, %s", repeat) << "createProjectButton" << int(Qt::Key_Return) << repeat;
    QTest::addRow("Next page, Return, %s", repeat) << "roundNext" << int(Qt::Key_Return) << repeat;
  }
  QTest::newRow("Predict, Space, pair") << "predictButton" << int(Qt::Key_Space) << "pair";
  QTest::newRow("Create project, Space, flagged") << "createProjectButton" << int(Qt::Key_Space) << "flagged";
  QTest::newRow("Edit project, Return, no release") << "editProject:*" << int(Qt::Key_Return) << "no release";
  QTest::newRow("Edit project, Space, pair") << "editProject:*" << int(Qt::Key_Space) << "pair";
}

void TestViewPresses::heldKeyPressesOnce() {
  QFETCH(QString, control);
  QFETCH(int, key);
  QFETCH(QString, repeat);
  const bool predicts = control == QLatin1String("predictButton");
  const bool pages = control == QLatin1String("roundNext");
  const auto markedPage = [] { return ControllerRegistry::instance()->find<PaginationController>()->currentPage(); };
  QString target = control;
  if (pages) {
    open(QStringLiteral("/base_ui/pagination"), control);
  } else if (predicts) {
    open(QStringLiteral("/predictions/text"), QStringLiteral("predictionModelField"));
    QVERIFY(choose(QStringLiteral("predictionModel"), QStringLiteral("Review sentiment (Swahili)")));
    QVERIFY(choose(QStringLiteral("predictionTask"), QStringLiteral("Sentiment of reviews")));
    QVERIFY(m_view->typeInto(QStringLiteral("predictionTextField"), QStringLiteral("Habari")));
  } else {
    open(QStringLiteral("/projects"), QStringLiteral("createProjectButton"));
    if (control.endsWith(QLatin1Char('*'))) {
      const QString prefix = control.chopped(1);
      QQuickItem* first = ViewHarness::firstItem(m_view->window()->contentItem(), [&prefix](QQuickItem* item) {
        return item->objectName().startsWith(prefix) && shown(item);
      });
      QVERIFY(first != nullptr);
      target = first->objectName();
    }
  }
  QVERIFY(m_view->tabTo(target));
  QVERIFY(m_view->waitForFrame());
  m_server.clearRequests();
  const int pageBefore = pages ? markedPage() : 0;
  QVERIFY(pageBefore < PaginationController::pageCount);

  const ulong at = pressesKeyTime();
  m_view->sendKey(QEvent::KeyPress, Qt::Key(key), at);
  if (pages) {
    QTRY_COMPARE(markedPage(), pageBefore + 1);
  } else if (predicts) {
    QTRY_COMPARE(changes(), QStringList{QStringLiteral("POST /api/model-hub/predictions/")});
    QTRY_VERIFY(!shown(m_view->find(QStringLiteral("predictSpinner"))));
    QTRY_VERIFY(m_view->find(QStringLiteral("predictButton"))->isEnabled());
  } else {
    QVERIFY(m_view->waitForPopup(QStringLiteral("projectDialog")));
    QTRY_VERIFY(m_view->find(QStringLiteral("projectNameField"))->hasActiveFocus());
  }
  QVERIFY(m_view->waitForFrame());
  const QString nameBefore = textOf(m_view->find(QStringLiteral("projectNameField")));

  pressesRepeat(m_view.get(), Qt::Key(key), at, repeat);
  ViewHarness::settle(100);
  QVERIFY(m_view->waitForFrame());
  if (pages) {
    QCOMPARE(markedPage(), pageBefore + 1);
    QCOMPARE(changes(), QStringList());
    return;
  }
  if (predicts) {
    QCOMPARE(changes(), QStringList{QStringLiteral("POST /api/model-hub/predictions/")});
    QCOMPARE(PopupRegister::instance()->count(), 0);
    return;
  }
  QCOMPARE(changes(), QStringList());
  QVERIFY(m_view->popupOpen(QStringLiteral("projectDialog")));
  QCOMPARE(m_view->popupComplaints(QStringLiteral("projectDialog")), QStringList());
  QCOMPARE(textOf(m_view->find(QStringLiteral("projectNameField"))), nameBefore);
  // The next press of the key, let go first, is delivered: Return in the
  // name field saves (or says what is missing).
  if (key == Qt::Key_Return) {
    m_view->sendKey(QEvent::KeyPress, Qt::Key_Return, at + 2000);
    m_view->sendKey(QEvent::KeyRelease, Qt::Key_Return, at + 2050);
    QTRY_VERIFY(!changes().isEmpty() || !m_view->popupComplaints(QStringLiteral("projectDialog")).isEmpty());
  }
}

// Space held in a text field types a space at each repeat: typing is no
// press of a control.
void TestViewPresses::heldSpaceTypesInItsField_data() {
  QTest::addColumn<QString>("repeat");
  QTest::newRow("flagged") << "flagged";
  QTest::newRow("pair") << "pair";
}

void TestViewPresses::heldSpaceTypesInItsField() {
  QFETCH(QString, repeat);
  open(QStringLiteral("/predictions/text"), QStringLiteral("predictionTextField"));
  QVERIFY(m_view->typeInto(QStringLiteral("predictionTextField"), QStringLiteral("a")));
  const QString before = textOf(m_view->find(QStringLiteral("predictionTextField")));
  const ulong at = pressesKeyTime();
  m_view->sendKey(QEvent::KeyPress, Qt::Key_Space, at);
  pressesRepeat(m_view.get(), Qt::Key_Space, at, repeat);
  QTRY_COMPARE(textOf(m_view->find(QStringLiteral("predictionTextField"))), before + QStringLiteral("   "));
}

// A pop-up closed by Escape or by its own button, then one click on "Create
// project" 50 ms later, while the pop-up still fades or slides out: the
// create dialog opens. A project's edit dialog, the settings panel, "Go to".
void TestViewPresses::clickRightAfterAPopupCloses_data() {
  QTest::addColumn<QString>("opener");
  QTest::addColumn<QString>("popup");
  QTest::addColumn<QString>("closedBy");
  QTest::newRow("edit dialog, Escape") << "editProject:*" << "projectDialog" << "Escape";
  QTest::newRow("edit dialog, its close glyph") << "editProject:*" << "projectDialog" << "projectDialogClose";
  QTest::newRow("edit dialog, Cancel") << "editProject:*" << "projectDialog" << "projectDialogCancel";
  QTest::newRow("settings panel, Escape") << "settingsButton" << "themePanel" << "Escape";
  QTest::newRow("Go to, Escape") << "Ctrl+L" << "goToRoute" << "Escape";
}

void TestViewPresses::clickRightAfterAPopupCloses() {
  QFETCH(QString, opener);
  QFETCH(QString, popup);
  QFETCH(QString, closedBy);
  open(QStringLiteral("/projects"), QStringLiteral("createProjectButton"));
  QQuickWindow* window = m_view->window();
  if (opener == QLatin1String("Ctrl+L")) {
    m_view->pressKey(Qt::Key_L, Qt::ControlModifier);
  } else {
    const QString prefix = opener.chopped(opener.endsWith(QLatin1Char('*')) ? 1 : 0);
    QQuickItem* item = ViewHarness::firstItem(window->contentItem(), [&prefix](QQuickItem* each) {
      return each->objectName().startsWith(prefix) && shown(each);
    });
    QVERIFY(m_view->click(item));
  }
  QVERIFY(m_view->waitForPopup(popup));
  QVERIFY(m_view->waitForFrame());
  if (closedBy == QLatin1String("Escape")) {
    QTest::keyClick(window, Qt::Key_Escape);
  } else {
    pressesClickNow(window, m_view->find(closedBy));
  }
  QTest::qWait(50);
  pressesClickNow(window, m_view->find(QStringLiteral("createProjectButton")));
  QVERIFY(m_view->waitForPopup(QStringLiteral("projectDialog")));
  QTRY_COMPARE(textOf(m_view->find(QStringLiteral("projectDialogTitle"))), QStringLiteral("Add project"));
  QVERIFY(m_view->waitForFrame());
  QCOMPARE(m_view->popupComplaints(QStringLiteral("projectDialog")), QStringList());
}

// The colour dialog of /forms/basic_element closed by Escape, and 50 ms later
// a click on the text field that lies under its box as it fades: the field
// takes the click and keeps the focus (it is not given back to the dialog's
// opener once the dialog is gone), and what is typed goes into it.
void TestViewPresses::fieldClickedAsADialogClosesTakesTheKeys() {
  open(QStringLiteral("/forms/basic_element"), QStringLiteral("pickColor"));
  QQuickItem* field = m_view->find(QStringLiteral("textInput"));
  QVERIFY(m_view->scrollIntoSight(field));
  QVERIFY(m_view->typeInto(QStringLiteral("textInput"), QStringLiteral("a")));
  const QString before = textOf(field);
  QVERIFY(m_view->click(QStringLiteral("pickColor")));
  QVERIFY(m_view->waitForPopup(QStringLiteral("colorDialog")));
  QVERIFY(m_view->waitForFrame());
  QTest::keyClick(m_view->window(), Qt::Key_Escape);
  QTest::qWait(50);
  pressesClickNow(m_view->window(), field);
  QTRY_VERIFY(m_view->popupGone(QStringLiteral("colorDialog")));
  ViewHarness::settle(100);
  QVERIFY(field->hasActiveFocus());
  m_view->typeText(QStringLiteral("bc"));
  QCOMPARE(textOf(field), before + QStringLiteral("bc"));
}

// A menu open over the page, then Back as a keyboard gives it: Alt pressed
// alone first, then Left, then both let go. The menu closes; the page stays.
// Every toolkit menu of the pages, the kit's menus, a drop-down, a dialog,
// and a date picker over its dialog (which stays) alike.
void TestViewPresses::oneBackClosesTheMenuOnly_data() {
  QTest::addColumn<QString>("route");
  QTest::addColumn<QStringList>("openers");
  QTest::newRow("kanban card") << "/kanbanBoard" << QStringList{"cardMenuButton:ios App home page"};
  QTest::newRow("menu button") << "/email/inbox" << QStringList{"folderMenu"};
  QTest::newRow("widget card") << "/widgets" << QStringList{"TransactionsMenu"};
  QTest::newRow("selectable paragraph") << "/base_ui/utilities" << QStringList{"right:QQuickTextEdit"};
  QTest::newRow("account menu") << "/projects" << QStringList{"accountMenu"};
  QTest::newRow("language menu") << "/projects" << QStringList{"languageMenu"};
  QTest::newRow("drop-down") << "/predictions/text" << QStringList{"predictionModelField"};
  QTest::newRow("dialog") << "/projects" << QStringList{"createProjectButton"};
  QTest::newRow("date picker") << "/courses" << QStringList{"createCourseButton", "courseStartField"};
}

void TestViewPresses::oneBackClosesTheMenuOnly() {
  QFETCH(QString, route);
  QFETCH(QStringList, openers);
  NavigationService::instance()->toTopLevel(route);
  QTRY_COMPARE(NavigationService::instance()->currentPath(), route);
  QVERIFY(m_view->waitForFrame());
  const int pages = NavigationService::instance()->depth();
  for (const QString& opener : openers) {
    const int open = PopupRegister::instance()->count();
    if (opener.startsWith(QLatin1String("right:"))) {
      // A context menu, opened by the right button on what it belongs to.
      const QByteArray type = opener.mid(6).toLatin1();
      QQuickItem* item = ViewHarness::firstItem(
          m_view->currentPage(), [&type](QQuickItem* each) { return each->inherits(type.constData()) && shown(each); });
      QVERIFY(item != nullptr);
      QVERIFY(m_view->scrollIntoSight(item));
      pressesClickNow(m_view->window(), item, Qt::RightButton);
    } else {
      QQuickItem* item = nullptr;
      QTRY_VERIFY(shown(item = m_view->find(opener)));
      QVERIFY(m_view->scrollIntoSight(item));
      QVERIFY(m_view->click(item));
    }
    QTRY_COMPARE(PopupRegister::instance()->count(), open + 1);
    QTRY_VERIFY(PopupRegister::instance()->top()->property("opened").toBool());
    QVERIFY(m_view->waitForFrame());
  }
  const int open = PopupRegister::instance()->count();
  const QObject* newest = PopupRegister::instance()->top();

  QQuickWindow* window = m_view->window();
  QTest::keyPress(window, Qt::Key_Alt);
  ViewHarness::settle(50);
  QTest::keyPress(window, Qt::Key_Left, Qt::AltModifier);
  QTest::keyRelease(window, Qt::Key_Left, Qt::AltModifier);
  QTest::keyRelease(window, Qt::Key_Alt);
  QTRY_COMPARE(PopupRegister::instance()->count(), open - 1);
  QVERIFY(PopupRegister::instance()->top() != newest);
  if (open > 1) QVERIFY(PopupRegister::instance()->top()->property("opened").toBool());
  ViewHarness::settle(100);
  QCOMPARE(NavigationService::instance()->currentPath(), route);
  QCOMPARE(NavigationService::instance()->depth(), pages);
}

// A menu opened by a click takes the keys as a menu opened by them does: the
// focus is in the menu as it shows, Down moves it to an entry that shows its
// ring, and Return chooses that entry, which closes the menu. Every kind of
// menu the pages open: the kit's menu button, a toolkit menu of a page's
// own, a text's context menu, the frame's account and language menus, a
// page's language menu, and the drop-downs (the kit's, the gallery's, a
// toolkit combo box).
void TestViewPresses::menuOpenedByAClickTakesTheKeys_data() {
  QTest::addColumn<QString>("route");
  QTest::addColumn<QString>("opener");
  QTest::newRow("menu button") << "/email/inbox" << "folderMenu";
  QTest::newRow("kanban card") << "/kanbanBoard" << "cardMenuButton:ios App home page";
  QTest::newRow("widget card") << "/widgets" << "TransactionsMenu";
  QTest::newRow("selectable paragraph") << "/base_ui/utilities" << "right:QQuickTextEdit";
  QTest::newRow("account menu") << "/projects" << "accountMenu";
  QTest::newRow("language menu") << "/projects" << "languageMenu";
  QTest::newRow("dashboard's language menu") << "/dashboard" << "dashboardLanguageMenu";
  QTest::newRow("drop-down") << "/predictions/text" << "predictionModelField";
  QTest::newRow("gallery drop-down") << "/base_ui/dropdowns" << "singleButtonDropdowns1";
  QTest::newRow("toolkit combo box") << "/base_ui/notification" << "choice:Message Type";
}

void TestViewPresses::menuOpenedByAClickTakesTheKeys() {
  QFETCH(QString, route);
  QFETCH(QString, opener);
  NavigationService::instance()->toTopLevel(route);
  QTRY_COMPARE(NavigationService::instance()->currentPath(), route);
  QVERIFY(m_view->waitForFrame());
  QQuickItem* item = nullptr;
  Qt::MouseButton button = Qt::LeftButton;
  if (opener.startsWith(QLatin1String("right:"))) {
    const QByteArray type = opener.mid(6).toLatin1();
    item = ViewHarness::firstItem(m_view->currentPage(), [&type](QQuickItem* each) { return each->inherits(type.constData()) && shown(each); });
    button = Qt::RightButton;
  } else {
    QTRY_VERIFY(shown(item = m_view->find(opener)));
  }
  QVERIFY(item != nullptr);
  QVERIFY(m_view->scrollIntoSight(item));
  pressesClickNow(m_view->window(), item, button);
  QTRY_COMPARE(PopupRegister::instance()->count(), 1);
  QTRY_VERIFY(PopupRegister::instance()->top()->property("opened").toBool());
  QQuickItem* menu = PopupRegister::instance()->topItem();
  const auto focused = [this] { return m_view->window()->activeFocusItem(); };
  const auto focusName = [&focused] { return focused() != nullptr ? focused()->objectName() + QLatin1Char(' ') + focused()->metaObject()->className() : QString(); };
  // The keys go to the menu, or to the box whose list it is (a combo box
  // moves through its open list itself).
  const auto takesKeys = [&] { return focused() != nullptr && (focused() == menu || menu->isAncestorOf(focused()) || focused() == item); };
  // The entry Enter takes shows its ring.
  const auto ringed = [menu] {
    return ViewHarness::firstItem(menu, [](QQuickItem* each) {
             return QByteArray(each->metaObject()->className()).startsWith("FocusRing_QMLTYPE") && each->isVisible() &&
                    each->parentItem() != nullptr && each->parentItem()->isVisible();
           }) != nullptr;
  };
  QVERIFY2(takesKeys(), qPrintable(focusName()));

  m_view->pressKey(Qt::Key_Down);
  QVERIFY(m_view->waitForFrame());
  QVERIFY2(takesKeys() && focused() != menu, qPrintable(focusName()));
  QVERIFY2(ringed(), qPrintable(focusName()));
  const QString language = AppNotifier::instance()->languageCode();
  m_view->pressKey(Qt::Key_Return);
  QTRY_COMPARE(PopupRegister::instance()->count(), 0);
  // A language chosen: the next rows read English again.
  if (AppNotifier::instance()->languageCode() != language) AppNotifier::instance()->chooseLanguage(language);
}

QTEST_MAIN(TestViewPresses)
#include "tst_view_presses.moc"
