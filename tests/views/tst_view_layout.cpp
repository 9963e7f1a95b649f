// The main and sign-in layouts in the real root view: their two forms, the
// theme toggle and panel, the language menu, the menu, sign-out, and signing in.
#include "app_constant.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/theme/theme_customizer.h"
#include "model/login_response.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {
bool shown(QQuickItem* item) { return item != nullptr && item->isVisible() && item->width() > 0; }

void click(ViewHarness& view, QQuickItem* item) {
  QVERIFY(item != nullptr);
  const QPointF center = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
  QTest::mouseClick(view.window(), Qt::LeftButton, {}, center.toPoint());
  ViewHarness::settle(30);
}

void type(ViewHarness& view, const char* text) {
  for (const char* c = text; *c != '\0'; ++c) QTest::keyClick(view.window(), *c);
}

/// The first item of this objectName in the visual tree under `root`
/// (delegates and pop-ups have no object parent to search).
QQuickItem* findItem(QQuickItem* root, const QString& name) {
  if (root == nullptr) return nullptr;
  if (root->objectName() == name) return root;
  for (QQuickItem* child : root->childItems()) {
    if (QQuickItem* found = findItem(child, name)) return found;
  }
  return nullptr;
}

/// The item with this objectName inside the page shown on top.
QQuickItem* inPage(ViewHarness& view, const QString& name) { return findItem(view.currentPage(), name); }

/// The item with this objectName anywhere in the window (pop-ups included).
QQuickItem* anywhere(ViewHarness& view, const QString& name) {
  return findItem(view.window()->contentItem(), name);
}
}  // namespace

class TestViewLayout : public QObject {
  Q_OBJECT

  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
  std::unique_ptr<ViewHarness> m_view;

  /// A signed-in user on the dashboard: the sign-in page forwards a valid token.
  void startSignedIn(int width = 1280, int height = 800) {
    LoginResponse user;
    user.name = QStringLiteral("Ada Lovelace");
    user.email = QStringLiteral("ada@norvia.ai");
    user.accountType = QStringLiteral("individual");
    LocalStorage::setLoggedInUser(user);
    awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(7200)));
    m_view = std::make_unique<ViewHarness>();
    QVERIFY(m_view->start(width, height));
    QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/dashboard"));
    ViewHarness::settle(50);
  }

 private slots:
  void init() {
    m_env = std::make_unique<TestEnvironment>();
    m_env->initStorage();
    m_gateway = std::make_unique<FakeGateway>();
    AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
    m_gateway->on("POST", "/api/auth/stats/", FakeResponse::json(200, QJsonObject{}));
    ViewHarness::clearMessages();
  }
  void cleanup() {
    m_view.reset();
    m_gateway.reset();
    m_env.reset();
  }

  void largeAndSmallForms_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("large");
    QTest::newRow("768 is small") << 768 << false;
    QTest::newRow("769 is large") << 769 << true;
  }
  void largeAndSmallForms() {
    QFETCH(int, width);
    QFETCH(bool, large);
    startSignedIn(width, 800);
    QCOMPARE(shown(inPage(*m_view, "topBar")), large);
    QCOMPARE(shown(inPage(*m_view, "leftBar")), large);
    QCOMPARE(shown(inPage(*m_view, "smallAppBar")), !large);
    QVERIFY2(ViewHarness::messages().isEmpty(), qPrintable(ViewHarness::messages().join('\n')));
  }

  void smallLayoutMenuIsADrawer() {
    startSignedIn(600, 800);
    QObject* drawer = m_view->currentPage()->findChild<QObject*>("leftDrawer");
    QVERIFY(drawer != nullptr);
    click(*m_view, inPage(*m_view, "drawerButton"));
    QTRY_VERIFY(drawer->property("opened").toBool());
    QQuickItem* weather = findItem(drawer->property("contentItem").value<QQuickItem*>(), "menu:/weather");
    QVERIFY(shown(weather));
    click(*m_view, weather);
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/weather"));
    QTRY_VERIFY(!drawer->property("visible").toBool());
  }

  void condensedMenuMovesTheContent() {
    startSignedIn();
    QQuickItem* content = inPage(*m_view, "layoutContent");
    QCOMPARE(content->x(), 250.0);
    click(*m_view, inPage(*m_view, "menuSwitch"));
    QVERIFY(AppNotifier::instance()->leftBarCondensed());
    QTRY_COMPARE(content->x(), 60.0);
    QTRY_COMPARE(inPage(*m_view, "leftBar")->width(), 60.0);
  }

  void condensedGroupOpensItsEntriesToTheRight() {
    startSignedIn();
    click(*m_view, inPage(*m_view, "menuSwitch"));
    QTRY_COMPARE(inPage(*m_view, "leftBar")->width(), 60.0);
    QQuickItem* anchor = inPage(*m_view, "groupPopup:learning");
    QVERIFY(shown(anchor));
    click(*m_view, anchor);
    QTRY_VERIFY(anchor->property("open").toBool());
    // The entries open beside the glyph, the first at the anchor's top.
    QQuickItem* entry = nullptr;
    QTRY_VERIFY((entry = anywhere(*m_view, "popupEntry:/courses")) != nullptr && shown(entry));
    const QPointF anchorCorner = anchor->mapToScene(QPointF(0, 0));
    QVERIFY(entry->mapToScene(QPointF(0, 0)).x() >= anchorCorner.x() + anchor->width());
    click(*m_view, entry);
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/courses"));
    QVERIFY(!shown(anywhere(*m_view, "popupEntry:/courses")));
  }

  void popupMenuPlacement() {
    startSignedIn();
    auto positionFor = [](QQuickItem* menu) {
      QVariant at;
      QMetaObject::invokeMethod(menu, "menuPosition", Q_RETURN_ARG(QVariant, at), Q_ARG(QVariant, 10.0),
                                Q_ARG(QVariant, 100.0), Q_ARG(QVariant, 40.0), Q_ARG(QVariant, 40.0));
      return at.toPointF();
    };
    // To the right of a 40 by 40 anchor at (10, 100), without offsets.
    QCOMPARE(positionFor(inPage(*m_view, "groupPopup:learning")), QPointF(50, 100));
    // Below it, shifted 36 to the left (the top bar's language menu).
    QCOMPARE(positionFor(inPage(*m_view, "languageMenu")), QPointF(-26, 140));

    // A tap on the barrier closes the menu; the anchor opens it again.
    QQuickItem* menu = inPage(*m_view, "accountMenu");
    click(*m_view, menu);
    QVERIFY(menu->property("open").toBool());
    QTest::mouseClick(m_view->window(), Qt::LeftButton, {}, QPoint(600, 500));
    QTRY_VERIFY(!menu->property("open").toBool());
    click(*m_view, menu);
    QVERIFY(menu->property("open").toBool());
  }

  void themeToggleSwitchesAndPersists() {
    startSignedIn();
    ThemeCustomizer::setTheme(ThemeMode::system);
    ViewHarness::settle();
    click(*m_view, inPage(*m_view, "themeToggle"));
    QCOMPARE(AppNotifier::instance()->themeMode(), QStringLiteral("dark"));
    QVERIFY(AppNotifier::instance()->dark());
    QVERIFY(LocalStorage::platformStore().value(LocalStorage::themeCustomizerKey).toString().contains("dark"));
    click(*m_view, inPage(*m_view, "themeToggle"));
    QCOMPARE(AppNotifier::instance()->themeMode(), QStringLiteral("light"));
    QVERIFY(LocalStorage::platformStore().value(LocalStorage::themeCustomizerKey).toString().contains("light"));
  }

  void themePanelChoosesAndCloses() {
    startSignedIn();
    QObject* panel = m_view->currentPage()->findChild<QObject*>("themePanel");
    QVERIFY(panel != nullptr);
    QMetaObject::invokeMethod(panel, "open");
    QTRY_VERIFY(panel->property("opened").toBool());
    QQuickItem* darkSwitch = anywhere(*m_view, "darkSwitch");
    QQuickItem* lightSwitch = anywhere(*m_view, "lightSwitch");
    QVERIFY(lightSwitch->property("value").toBool());
    QVERIFY(!darkSwitch->property("value").toBool());

    click(*m_view, darkSwitch);
    QCOMPARE(AppNotifier::instance()->themeMode(), QStringLiteral("dark"));
    QTRY_VERIFY(!panel->property("visible").toBool());

    // Choosing the mode already in use tells the listeners all the same: the panel closes.
    QMetaObject::invokeMethod(panel, "open");
    QTRY_VERIFY(panel->property("opened").toBool());
    QVERIFY(darkSwitch->property("value").toBool());
    click(*m_view, darkSwitch);
    QTRY_VERIFY(!panel->property("visible").toBool());
    QCOMPARE(AppNotifier::instance()->themeMode(), QStringLiteral("dark"));
  }

  void mouseDragFromTheRightEdgeOpensTheThemePanel() {
    startSignedIn();
    QObject* panel = m_view->currentPage()->findChild<QObject*>("themePanel");
    QVERIFY(panel != nullptr);
    QQuickWindow* window = m_view->window();
    const int y = window->height() / 2;
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(window->width() - 3, y));
    for (int x = window->width() - 8; x > window->width() - 80; x -= 8) QTest::mouseMove(window, QPoint(x, y));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(window->width() - 80, y));
    QTRY_VERIFY(panel->property("opened").toBool());
  }

  void languageMenuChangesTheTexts() {
    m_gateway->on("GET", "/api/auth/update-language/", FakeResponse::json(200, QJsonObject{}));
    startSignedIn();
    click(*m_view, inPage(*m_view, "languageMenu"));
    QQuickItem* french = anywhere(*m_view, "language:fr");
    QVERIFY(shown(french));
    click(*m_view, french);
    QTRY_COMPARE(AppNotifier::instance()->languageCode(), QStringLiteral("fr"));
    QCOMPARE(LocalStorage::getLanguage().value_or(QString()), QStringLiteral("fr"));
    QTRY_COMPARE(m_gateway->count("GET", "/api/auth/update-language/"), 1);
    QTRY_VERIFY(!shown(anywhere(*m_view, "language:fr")));
    // The menu follows: "Dashboard" is "Tableau de bord" in French.
    QCOMPARE(Translator::translate("logout"), QStringLiteral("Se déconnecter"));
  }

  void menuOpensPagesAndHighlightsThem() {
    startSignedIn();
    QQuickItem* weather = inPage(*m_view, "menu:/weather");
    click(*m_view, weather);
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/weather"));
    QCOMPARE(NavigationService::instance()->depth(), 2);  // the dashboard stays beneath
    QVERIFY(inPage(*m_view, "menu:/weather")->property("active").toBool());
    // Choosing the page shown changes nothing.
    click(*m_view, inPage(*m_view, "menu:/weather"));
    QCOMPARE(NavigationService::instance()->depth(), 2);

    // The group holding the page opens by itself; only its own entry is highlighted.
    NavigationService::instance()->toNamed(QStringLiteral("/models/image"));
    ViewHarness::settle(50);
    QVERIFY(inPage(*m_view, "menuGroup:models")->property("expanded").toBool());
    QVERIFY(!inPage(*m_view, "menuGroup:predictions")->property("expanded").toBool());
    QVERIFY(shown(inPage(*m_view, "menu:/models/image")));
    QVERIFY(!shown(inPage(*m_view, "menu:/predictions/image")));
    QVERIFY2(ViewHarness::messages().isEmpty(), qPrintable(ViewHarness::messages().join('\n')));
  }

  void signOutFromTheAccountMenu() {
    startSignedIn();
    NavigationService::instance()->toNamed(QStringLiteral("/weather"));
    ViewHarness::settle(50);
    QCOMPARE(inPage(*m_view, "topBarUserName")->property("text").toString(), QStringLiteral("Ada Lovelace"));
    click(*m_view, inPage(*m_view, "accountMenu"));
    QQuickItem* logout = anywhere(*m_view, "accountMenu:logout");
    QVERIFY(shown(logout));
    click(*m_view, logout);

    QTRY_COMPARE(NavigationService::instance()->currentRoute(), QStringLiteral("/auth/login"));
    QCOMPARE(NavigationService::instance()->depth(), 1);
    QTRY_COMPARE(m_view->currentPage()->objectName(), QStringLiteral("LoginScreen"));
    QVERIFY(!AuthState::loggedIn());
    QVERIFY(LocalStorage::platformStore().allKeys().isEmpty());
    QVERIFY(m_env->secrets()->values().isEmpty());
    QVERIFY(!shown(anywhere(*m_view, "accountMenu:logout")));
    NavigationService::instance()->back();
    QCOMPARE(NavigationService::instance()->currentRoute(), QStringLiteral("/auth/login"));
  }

  void signInThroughThePage() {
    m_gateway->on("POST", "/api/auth/login/check/",
                  FakeResponse::json(200, QJsonObject{{"refresh", FakeGateway::jwt(7200)},
                                                      {"access", FakeGateway::jwt(3600)},
                                                      {"user_id", 7},
                                                      {"email", "ada@norvia.ai"},
                                                      {"name", "Ada"},
                                                      {"account_type", "individual"},
                                                      {"business_options", QJsonArray{}}}));
    m_view = std::make_unique<ViewHarness>();
    QVERIFY(m_view->start(1280, 800));
    QCOMPARE(m_view->currentPage()->objectName(), QStringLiteral("LoginScreen"));
    QVERIFY(shown(inPage(*m_view, "authBackground")));

    click(*m_view, inPage(*m_view, "loginBtn"));
    QCOMPARE(m_gateway->requests().size(), 0);  // empty fields
    QVERIFY(shown(inPage(*m_view, "emailError")));

    click(*m_view, inPage(*m_view, "emailField"));
    type(*m_view, "ada@norvia.ai");
    click(*m_view, inPage(*m_view, "passwordField"));
    type(*m_view, "secret-1");
    click(*m_view, inPage(*m_view, "loginBtn"));

    QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/dashboard"));
    QCOMPARE(m_gateway->requestsTo("POST", "/api/auth/login/check/").first().json().value("email").toString(),
             QStringLiteral("ada@norvia.ai"));
    QTRY_COMPARE(inPage(*m_view, "topBarUserName")->property("text").toString(), QStringLiteral("Ada"));
  }

  void smallSignInLayoutShowsThePageAlone() {
    m_view = std::make_unique<ViewHarness>();
    QVERIFY(m_view->start(575, 800));
    QVERIFY(!shown(inPage(*m_view, "authBackground")));
    QVERIFY(shown(inPage(*m_view, "loginBtn")));
    m_view.reset();
    m_view = std::make_unique<ViewHarness>();
    QVERIFY(m_view->start(576, 800));
    QVERIFY(shown(inPage(*m_view, "authBackground")));
  }
};

QTEST_MAIN(TestViewLayout)
#include "tst_view_layout.moc"
