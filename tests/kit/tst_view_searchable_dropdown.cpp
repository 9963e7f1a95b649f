// The kit's searchable drop-down (a country field) driven
// by the keyboard and the mouse in an offscreen window: type to filter, Up and
// Down, Enter chooses, Escape closes without choosing, Tab moves on; the page
// owns the value; a value the list lacks; the plain (unsearchable) form.
// Set NORVIA_DROPDOWN_SHOTS to a folder to keep a picture of the open list.
#include "helpers/theme/app_fonts.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/theme/app_style.h"
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {

QString samplePath() { return QStringLiteral(NORVIA_SOURCE_DIR "/tests/kit/SearchableDropDownSample.qml"); }

QQuickItem* findIn(QQuickItem* item, const QString& name) {
  if (item == nullptr) return nullptr;
  if (item->objectName() == name) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = findIn(child, name)) return found;
  }
  return nullptr;
}

/// A controller's list of choices as a property that builds the whole list
/// at each read (as controllers' lists are), counting the reads.
class CountingChoices : public QObject {
  Q_OBJECT
  Q_PROPERTY(QVariantList choices READ choices NOTIFY choicesChanged)

 public:
  explicit CountingChoices(int count) : m_count(count) {}
  [[nodiscard]] QVariantList choices() const {
    ++reads;
    QVariantList list;
    for (int i = 1; i <= m_count; ++i) {
      list.append(QVariantMap{{"text", QStringLiteral("Model %1").arg(i)}, {"value", QStringLiteral("m%1").arg(i)}});
    }
    return list;
  }
  void change(int count) {
    m_count = count;
    emit choicesChanged();
  }
  mutable int reads = 0;

 signals:
  void choicesChanged();

 private:
  int m_count;
};

}  // namespace

class TestViewSearchableDropDown : public QObject {
  Q_OBJECT

 private slots:
  // Registers the QML modules and collects warnings, once the test runner has
  // installed its own message handler.
  void initTestCase() { m_harness = std::make_unique<ViewHarness>(); }
  void cleanupTestCase() { m_harness.reset(); }
  void init();
  void cleanup();
  void keyboardFiltersMovesAndChooses();
  void escapeAndTabCloseWithoutChoosing();
  void plainDropDownOpensWithDownOnly();
  void mouseChoosesAndUnlistedValues();
  void delayedFilterFollowsOnceTypingPauses();
  void longListOpensOnItsValue();
  void choicesReadOncePerChange();

 private:
  /// Anywhere in the window: the open list lives in its overlay.
  [[nodiscard]] QQuickItem* find(const QString& name) const { return findIn(m_window->contentItem(), name); }
  [[nodiscard]] QString shownText(const QString& name) const { return find(name)->property("text").toString(); }
  [[nodiscard]] bool popupOpen(const QString& name) const {
    QObject* popup = m_page->findChild<QObject*>(name);
    return popup != nullptr && popup->property("opened").toBool();
  }
  /// Closed, or never built: the list is built the first time it opens.
  [[nodiscard]] bool popupClosed(const QString& name) const {
    QObject* popup = m_page->findChild<QObject*>(name);
    return popup == nullptr || !popup->property("visible").toBool();
  }
  void key(Qt::Key k) {
    QTest::keyClick(m_window.get(), k);
    ViewHarness::settle(20);
  }
  void type(const char* text) {
    for (const char* c = text; *c != 0; ++c) QTest::keyClick(m_window.get(), *c);
    ViewHarness::settle(20);
  }
  [[nodiscard]] int current(const QString& list) const { return find(list)->property("currentIndex").toInt(); }
  [[nodiscard]] QVariantList chosen() const { return m_page->property("chosen").toList(); }

  std::unique_ptr<ViewHarness> m_harness;
  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<QQmlEngine> m_engine;
  std::unique_ptr<QQuickWindow> m_window;
  QQuickItem* m_page = nullptr;
};

void TestViewSearchableDropDown::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  AppStyle::init();
  AppFonts::load();
  AppNotifier::instance()->rootBuilt();
  ViewHarness::clearMessages();
  m_engine = std::make_unique<QQmlEngine>();
  m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
  QQmlComponent component(m_engine.get(), QUrl::fromLocalFile(samplePath()));
  m_page = qobject_cast<QQuickItem*>(component.create());
  QVERIFY2(m_page != nullptr, qPrintable(component.errorString()));
  m_window = std::make_unique<QQuickWindow>();
  m_window->resize(640, 720);
  m_page->setParentItem(m_window->contentItem());
  m_window->show();
  m_window->requestActivate();
  QVERIFY(QTest::qWaitForWindowActive(m_window.get(), 2000));
  ViewHarness::settle(50);
  // Tab from nowhere reaches the first drop-down's box.
  m_window->contentItem()->forceActiveFocus();
  key(Qt::Key_Tab);
  QTRY_VERIFY(find("countryField")->hasActiveFocus());
}

void TestViewSearchableDropDown::cleanup() {
  delete m_page;
  m_page = nullptr;
  m_window.reset();
  m_engine.reset();
  m_env.reset();
  const QStringList messages = ViewHarness::messages();
  ViewHarness::clearMessages();
  QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestViewSearchableDropDown::keyboardFiltersMovesAndChooses() {
  QCOMPARE(shownText("countryText"), QStringLiteral("Kenya"));

  // A letter on the box opens the list filtered by it; the filter takes the rest.
  type("a");
  QTRY_VERIFY(popupOpen("countryPopup"));
  QVERIFY(find("countryFilter")->hasActiveFocus());
  QCOMPARE(shownText("countryFilter"), QStringLiteral("a"));
  type("N");
  QCOMPARE(find("countryList")->property("count").toInt(), 4);  // Ghana, Rwanda, Tanzania, Uganda
  QCOMPARE(current("countryList"), 0);

  key(Qt::Key_Down);
  key(Qt::Key_Down);
  key(Qt::Key_Up);
  QCOMPARE(current("countryList"), 1);
  key(Qt::Key_Return);

  QTRY_VERIFY(popupClosed("countryPopup"));
  QCOMPARE(chosen(), QVariantList{QStringLiteral("Rwanda")});
  QCOMPARE(shownText("countryText"), QStringLiteral("Rwanda"));
  QVERIFY(find("countryField")->hasActiveFocus());

  // Opened again, the list stands on the chosen entry, unfiltered.
  key(Qt::Key_Space);
  QTRY_VERIFY(popupOpen("countryPopup"));
  QCOMPARE(shownText("countryFilter"), QString());
  QCOMPARE(current("countryList"), 2);
  // A filter that matches nothing: Enter chooses nothing.
  type("zz");
  QCOMPARE(find("countryList")->property("count").toInt(), 0);
  key(Qt::Key_Enter);
  QVERIFY(popupOpen("countryPopup"));
  QCOMPARE(chosen().size(), 1);
}

void TestViewSearchableDropDown::escapeAndTabCloseWithoutChoosing() {
  key(Qt::Key_Down);
  QTRY_VERIFY(popupOpen("countryPopup"));
  QCOMPARE(current("countryList"), 1);  // Kenya
  key(Qt::Key_Down);
  key(Qt::Key_Escape);
  QTRY_VERIFY(popupClosed("countryPopup"));
  QVERIFY(chosen().isEmpty());
  QCOMPARE(shownText("countryText"), QStringLiteral("Kenya"));
  QVERIFY(find("countryField")->hasActiveFocus());

  // Tab in the open list closes it and moves on to the next field.
  key(Qt::Key_Return);
  QTRY_VERIFY(popupOpen("countryPopup"));
  key(Qt::Key_Tab);
  QTRY_VERIFY(popupClosed("countryPopup"));
  QVERIFY(chosen().isEmpty());
  QTRY_VERIFY(find("levelField")->hasActiveFocus());
}

void TestViewSearchableDropDown::plainDropDownOpensWithDownOnly() {
  key(Qt::Key_Tab);
  QTRY_VERIFY(find("levelField")->hasActiveFocus());
  QCOMPARE(shownText("levelText"), QStringLiteral("Education level"));
  QCOMPARE(shownText("levelError"), QStringLiteral("Choose a level"));
  QVERIFY(ViewHarness::shown(find("levelError")));

  // Without a filter box, letters do not open it.
  type("u");
  QVERIFY(popupClosed("levelPopup"));
  key(Qt::Key_Down);
  QTRY_VERIFY(popupOpen("levelPopup"));
  QVERIFY(!ViewHarness::shown(find("levelFilter")));
  QVERIFY(find("levelList")->hasActiveFocus());
  QCOMPARE(current("levelList"), 0);
  key(Qt::Key_Down);
  key(Qt::Key_Enter);
  QTRY_VERIFY(popupClosed("levelPopup"));
  QCOMPARE(m_page->property("level").toInt(), 2);
  QCOMPARE(shownText("levelText"), QStringLiteral("Secondary"));
  QTRY_VERIFY(!ViewHarness::shown(find("levelError")));
}

void TestViewSearchableDropDown::mouseChoosesAndUnlistedValues() {
  QTest::mouseClick(m_window.get(), Qt::LeftButton, {},
                    find("countryField")->mapToScene(QPointF(40, 24)).toPoint());
  QTRY_VERIFY(popupOpen("countryPopup"));
  QTRY_VERIFY(ViewHarness::shown(find("countryChoice:Zambia")));
  QQuickItem* zambia = find("countryChoice:Zambia");
  const QString shots = qEnvironmentVariable("NORVIA_DROPDOWN_SHOTS");
  if (!shots.isEmpty()) QVERIFY(m_window->grabWindow().save(shots + QStringLiteral("/dropdown-open.png")));
  QTest::mouseClick(m_window.get(), Qt::LeftButton, {},
                    zambia->mapToScene(QPointF(zambia->width() / 2, zambia->height() / 2)).toPoint());
  QTRY_VERIFY(popupClosed("countryPopup"));
  QCOMPARE(chosen(), QVariantList{QStringLiteral("Zambia")});

  // A value the list lacks: shown as it is where asked, else the placeholder.
  m_page->setProperty("country", QStringLiteral("Atlantis"));
  m_page->setProperty("level", 9);
  ViewHarness::settle(20);
  QCOMPARE(shownText("countryText"), QStringLiteral("Atlantis"));
  QCOMPARE(shownText("levelText"), QStringLiteral("Education level"));
}

void TestViewSearchableDropDown::delayedFilterFollowsOnceTypingPauses() {
  find("delayedField")->forceActiveFocus();
  // The opening letter filters at once.
  type("z");
  QTRY_VERIFY(popupOpen("delayedPopup"));
  QCOMPARE(find("delayedList")->property("count").toInt(), 2);  // Tanzania, Zambia
  // Further typing waits for the pause; the last text wins.
  type("A");
  type("m");
  QCOMPARE(shownText("delayedFilter"), QStringLiteral("zAm"));
  QCOMPARE(find("delayedList")->property("count").toInt(), 2);
  QTRY_COMPARE(find("delayedList")->property("count").toInt(), 1);
  key(Qt::Key_Return);
  QTRY_VERIFY(popupClosed("delayedPopup"));
}

void TestViewSearchableDropDown::longListOpensOnItsValue() {
  // Opened above its box and below it, the list shows the chosen entry whole.
  for (const int y : {600, 24}) {
    find("language")->setY(y);
    ViewHarness::settle(20);
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {},
                      find("languageField")->mapToScene(QPointF(40, 24)).toPoint());
    QTRY_VERIFY(popupOpen("languagePopup"));
    ViewHarness::settle(50);
    const QQuickItem* list = find("languageList");
    const QQuickItem* chosen = find("languageChoice:Language 24");
    QVERIFY(chosen != nullptr);
    const QRectF inList = chosen->mapRectToItem(list, QRectF(0, 0, chosen->width(), chosen->height()));
    QVERIFY2(inList.top() >= 0 && inList.bottom() <= list->height(),
             qPrintable(QStringLiteral("at %1..%2 in a list %3 high (opened at y %4)")
                            .arg(inList.top()).arg(inList.bottom()).arg(list->height()).arg(y)));
    key(Qt::Key_Escape);
    QTRY_VERIFY(popupClosed("languagePopup"));
  }
}

// The choices are read once each time they change, whatever their number:
// reading them entry by entry through the property built the whole list at
// each entry (seconds for a few thousand, minutes for 50,000).
void TestViewSearchableDropDown::choicesReadOncePerChange() {
  CountingChoices source(3000);
  m_page->setProperty("longSource", QVariant::fromValue(static_cast<QObject*>(&source)));
  ViewHarness::settle(20);
  QCOMPARE(source.reads, 1);
  QCOMPARE(shownText("manyText"), QString());

  // Opened, filtered and chosen from, the list is not read again.
  find("manyField")->forceActiveFocus();
  type("2");
  QTRY_VERIFY(popupOpen("manyPopup"));
  type("999");
  QTRY_COMPARE(find("manyList")->property("count").toInt(), 1);
  key(Qt::Key_Return);
  QTRY_VERIFY(popupClosed("manyPopup"));
  QCOMPARE(m_page->property("longValue").toString(), QStringLiteral("m2999"));
  QCOMPARE(shownText("manyText"), QStringLiteral("Model 2999"));
  QCOMPARE(source.reads, 1);

  // A change is read once; a shorter list without the chosen entry shows none.
  source.change(50);
  ViewHarness::settle(20);
  QCOMPARE(source.reads, 2);
  QCOMPARE(shownText("manyText"), QString());
}

QTEST_MAIN(TestViewSearchableDropDown)
#include "tst_view_searchable_dropdown.moc"
