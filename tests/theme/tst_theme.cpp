// The theme change path: what a change stores, whom it tells and with which
// states, and which palettes and toolkit theme it selects.
#include "controller/my_controller.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/theme/admin_theme.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/theme/app_style.h"
#include "helpers/theme/app_theme.h"
#include "helpers/theme/theme_bridge.h"
#include "helpers/theme/theme_customizer.h"
#include "support/test_environment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace {

// Listeners receive references to states that go on changing, so the fields are copied at the
// moment of the call and can be compared later.
struct Call {
  ThemeMode previous;
  ThemeMode current;
  bool previousCondensed;
  bool currentCondensed;
};

// Reads the settings directly rather than through ThemeCustomizer, so the slots see what was
// really written. A missing or unreadable value gives an empty object, which does not match any
// expected one.
QJsonObject storedCustomizer() {
  const QString text = LocalStorage::platformStore().value(LocalStorage::themeCustomizerKey).toString();
  return QJsonDocument::fromJson(text.toUtf8()).object();
}

bool customizerStored() { return LocalStorage::platformStore().contains(LocalStorage::themeCustomizerKey); }

}  // namespace

// A theme change keeps a copy of the old state, selects the palettes and calls the listeners with
// both states; once the root is built it also stores the mode and notifies the root. Customizer,
// notifier, bridge and palettes are shared by the whole program, so a slot that changes them
// creates a TestEnvironment first.
class TestTheme : public QObject {
  Q_OBJECT

 private slots:
  void themeStoredOnlyOnceTheRootExists() {
    TestEnvironment env;
    env.initStorage();
    QList<Call> calls;
    // A listener lives as long as its owner. The owner is declared after the list its callback
    // writes to, so it is destroyed first and no call can reach a list that is gone.
    QObject owner;
    ThemeCustomizer::addListener(&owner, [&](const ThemeCustomizer& previous, const ThemeCustomizer& current) {
      calls.append({previous.theme, current.theme, previous.leftBarCondensed, current.leftBarCondensed});
    });
    QSignalSpy rootTold(AppNotifier::instance(), &AppNotifier::notified);

    // Before the root view is built: palettes and listeners, nothing stored.
    ThemeCustomizer::setTheme(ThemeMode::dark);
    QVERIFY(AdminTheme::darkPalettes());
    QCOMPARE(calls.size(), 1);
    QVERIFY(!customizerStored());
    QCOMPARE(rootTold.count(), 0);

    // From here on a change is also stored and the root is notified; the dark mode set before this
    // call was not written.
    AppNotifier::instance()->rootBuilt();
    ThemeCustomizer::setTheme(ThemeMode::system);
    QCOMPARE(rootTold.count(), 1);
    // The whole object is compared, so an additional stored member would fail the check too.
    QCOMPARE(storedCustomizer(), QJsonObject({{"theme", "system"}}));
    // The system mode draws one look, the desktop's (light here), toolkit
    // and palettes alike.
    QVERIFY(!AppTheme::isDark());
    QVERIFY(!AdminTheme::darkPalettes());

    ThemeCustomizer::setTheme(ThemeMode::light);
    QCOMPARE(storedCustomizer(), QJsonObject({{"theme", "light"}}));
    QVERIFY(!AppTheme::isDark());
    // One call for each setTheme(), including the one made before the root was built: listeners do
    // not depend on rootBuilt().
    QCOMPARE(calls.size(), 3);
  }

  // The previous state is a copy taken by setTheme(), not by each change. Code that compares the
  // two states in a listener therefore sees the last theme change again whenever something else
  // triggers a call.
  void listenersGetTheStateBeforeAndAfter() {
    TestEnvironment env;
    env.initStorage();
    QList<Call> calls;
    QObject owner;
    ThemeCustomizer::addListener(&owner, [&](const ThemeCustomizer& previous, const ThemeCustomizer& current) {
      calls.append({previous.theme, current.theme, previous.leftBarCondensed, current.leftBarCondensed});
    });

    ThemeCustomizer::setTheme(ThemeMode::dark);
    QCOMPARE(calls.last().previous, ThemeMode::light);
    QCOMPARE(calls.last().current, ThemeMode::dark);

    // Condensing takes no copy: the previous state is still the one before
    // the last theme change.
    ThemeCustomizer::toggleLeftBarCondensed();
    QCOMPARE(calls.last().previous, ThemeMode::light);
    QCOMPARE(calls.last().current, ThemeMode::dark);
    // The copy was taken before the bar was condensed, so the two states differ in this field as
    // well as in the mode.
    QVERIFY(!calls.last().previousCondensed);
    QVERIFY(calls.last().currentCondensed);

    // notify() only calls the listeners, with the same two states.
    ThemeCustomizer::notify();
    // One call each from setTheme(), toggleLeftBarCondensed() and notify().
    QCOMPARE(calls.size(), 3);
    QCOMPARE(calls.last().previous, ThemeMode::light);
  }

  // The controller's listener compares the previous and current states and updates when they
  // differ in mode or language name, so the number of updates depends on what the copy holds.
  void controllerUpdatesWhenModeOrLanguageNameDiffers() {
    TestEnvironment env;
    env.initStorage();
    MyController controller;
    // onInit() registers the controller's own listener; without it the spy would count nothing.
    controller.onInit();
    QSignalSpy updates(&controller, &ReactiveController::updated);

    ThemeCustomizer::setTheme(ThemeMode::dark);
    QCOMPARE(updates.count(), 1);
    ThemeCustomizer::setTheme(ThemeMode::dark);  // same mode: the copy equals the state
    QCOMPARE(updates.count(), 1);

    ThemeCustomizer::setTheme(ThemeMode::light);
    // The second setTheme(dark) refreshed the copy to dark, so going to light is a difference
    // again.
    QCOMPARE(updates.count(), 2);
    ThemeCustomizer::setTheme(ThemeMode::dark);
    QCOMPARE(updates.count(), 3);
    // The copy still holds light: every condensing updates again.
    ThemeCustomizer::toggleLeftBarCondensed();
    ThemeCustomizer::toggleLeftBarCondensed();
    // Three updates from real mode changes plus two from the condensings, because the copy has
    // light and the state has dark.
    QCOMPARE(updates.count(), 5);
  }

  void noListenerAfterItsControllerIsDeleted() {
    TestEnvironment env;
    env.initStorage();
    // Counts are measured against this starting value, so listeners registered elsewhere do not
    // disturb the check.
    const int before = ThemeCustomizer::listenerCount();
    int calls = 0;
    auto* controller = new MyController;
    controller->onInit();
    ThemeCustomizer::addListener(controller, [&](const ThemeCustomizer&, const ThemeCustomizer&) { ++calls; });
    // One listener comes from onInit() and one from the line above; both are owned by the
    // controller and must go with it.
    QCOMPARE(ThemeCustomizer::listenerCount(), before + 2);

    ThemeCustomizer::setTheme(ThemeMode::dark);
    QCOMPARE(calls, 1);
    delete controller;
    QCOMPARE(ThemeCustomizer::listenerCount(), before);
    ThemeCustomizer::setTheme(ThemeMode::light);
    // The count stays at 1 because the second change no longer reaches the callback of the deleted
    // controller.
    QCOMPARE(calls, 1);

    // Pages opened and closed again and again leave no listeners behind.
    for (int visit = 0; visit < 5; ++visit) {
      // The page lives for one pass of the loop, so its destructor has to remove the listener that
      // onInit() added.
      MyController page;
      page.onInit();
      // Runs a walk while the page's listener is registered, so removal is tested after use and
      // not just after registration.
      ThemeCustomizer::toggleLeftBarCondensed();
    }
    QCOMPARE(ThemeCustomizer::listenerCount(), before);
  }

  void listenerChangingTheListDuringTheWalk() {
    TestEnvironment env;
    env.initStorage();
    QObject owner;
    QStringList visits;
    ThemeCustomizer::addListener(&owner, [&](const ThemeCustomizer&, const ThemeCustomizer&) {
      visits.append(QStringLiteral("first"));
      // This adds a further listener on each walk. The one from the first walk is called in the
      // second, and the one added in the second would have to wait for a third.
      ThemeCustomizer::addListener(&owner, [&](const ThemeCustomizer&, const ThemeCustomizer&) {
        visits.append(QStringLiteral("added"));
      });
    });
    // A listener that deletes a controller whose listener comes later in the
    // same walk: that listener is not called.
    QPointer<MyController> doomed = new MyController;
    // The callback holds the QPointer by reference. Deleting the controller sets it to null, so in
    // the second walk the delete does nothing.
    ThemeCustomizer::addListener(&owner, [&](const ThemeCustomizer&, const ThemeCustomizer&) { delete doomed; });
    int doomedCalls = 0;
    // Registered after the deleting listener, so its turn comes when its owner is already gone.
    ThemeCustomizer::addListener(doomed, [&](const ThemeCustomizer&, const ThemeCustomizer&) { ++doomedCalls; });

    ThemeCustomizer::setTheme(ThemeMode::dark);
    QCOMPARE(visits, QStringList{QStringLiteral("first")});  // the added one waits for the next walk
    QVERIFY(doomed.isNull());
    QCOMPARE(doomedCalls, 0);

    ThemeCustomizer::notify();
    // The second walk calls "first" again and then the listener added in the first walk, in the
    // order of registration.
    QCOMPARE(visits, (QStringList{QStringLiteral("first"), QStringLiteral("first"), QStringLiteral("added")}));
  }

  // The mode is restored only from an object whose theme member is one of the three names in lower
  // case. Other input, whether a wrong type, broken JSON or nothing at all, falls back to light
  // without failing.
  void fromJSON_data() {
    QTest::addColumn<QString>("stored");
    // Separates an empty stored text from no stored value: the slot passes the first as a string
    // and the second as std::nullopt.
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("mode");
    QTest::newRow("dark") << R"({"theme":"dark"})" << true << int(ThemeMode::dark);
    QTest::newRow("light") << R"({"theme":"light"})" << true << int(ThemeMode::light);
    QTest::newRow("system") << R"({"theme":"system"})" << true << int(ThemeMode::system);
    QTest::newRow("capitals") << R"({"theme":"DARK"})" << true << int(ThemeMode::light);
    QTest::newRow("text null") << R"({"theme":"NULL"})" << true << int(ThemeMode::light);
    QTest::newRow("json null") << R"({"theme":null})" << true << int(ThemeMode::light);
    QTest::newRow("a number") << R"({"theme":2})" << true << int(ThemeMode::light);
    QTest::newRow("unknown name") << R"({"theme":"sepia"})" << true << int(ThemeMode::light);
    QTest::newRow("no member") << "{}" << true << int(ThemeMode::light);
    QTest::newRow("empty") << "" << true << int(ThemeMode::light);
    QTest::newRow("blank") << " \n\t" << true << int(ThemeMode::light);
    QTest::newRow("not JSON") << "dark" << true << int(ThemeMode::light);
    // The text is valid JSON and contains the right word, but it is an array and so has no theme
    // member to read.
    QTest::newRow("an array") << R"(["dark"])" << true << int(ThemeMode::light);
    QTest::newRow("nothing stored") << QString() << false << int(ThemeMode::light);
  }
  void fromJSON() {
    QFETCH(QString, stored);
    QFETCH(bool, present);
    QFETCH(int, mode);
    TestEnvironment env;
    // Set beforehand so that the check below proves a reset; a field that was false from the start
    // would prove nothing.
    ThemeCustomizer::instance().leftBarCondensed = true;
    const ThemeCustomizer& restored = ThemeCustomizer::fromJSON(present ? std::optional<QString>(stored) : std::nullopt);
    // The addresses are compared: fromJSON() fills the shared instance and returns it, so
    // references held elsewhere see the restored mode.
    QCOMPARE(&restored, &ThemeCustomizer::instance());
    QCOMPARE(int(restored.theme), mode);
    QVERIFY(!restored.leftBarCondensed);  // never stored: a restart expands the bar
    QVERIFY(!restored.currentLanguage.has_value());
  }

  // Works on a state of its own rather than the shared instance, so no environment is needed.
  // Language and bar are set as well, to show that the JSON leaves them out and clone() keeps
  // them.
  void storedFormAndCopies() {
    ThemeCustomizer state;
    state.theme = ThemeMode::dark;
    state.leftBarCondensed = true;
    state.currentLanguage = Language::getLanguageFromCode(QStringLiteral("fr"));
    QCOMPARE(QJsonDocument::fromJson(state.toJSON().toUtf8()).object(), QJsonObject({{"theme", "dark"}}));
    QCOMPARE(state.toString(), QStringLiteral("ThemeCustomizer{theme: dark}"));
    const ThemeCustomizer copy = state.clone();
    QCOMPARE(copy.theme, ThemeMode::dark);
    QVERIFY(copy.leftBarCondensed);
    QCOMPARE(copy.currentLanguage->languageName, state.currentLanguage->languageName);
  }

  // In the system mode the window follows the desktop when its setting
  // changes: toolkit theme and palettes together, the views told.
  void systemModeFollowsTheDesktop() {
    TestEnvironment env;
    env.initStorage();
    AppNotifier::instance()->rootBuilt();
    // The desktop colours apply while such an object exists. The inner one below puts the light
    // setting back when its block ends.
    const DesktopColours lightDesktop(false);
    ThemeCustomizer::setTheme(ThemeMode::system);
    QVERIFY(!AppTheme::isDark());
    // Created after the switch to system mode, so it counts signals from the desktop's change and
    // not from setTheme().
    QSignalSpy told(ThemeBridge::instance(), &ThemeBridge::changed);
    {
      const DesktopColours darkDesktop(true);
      QVERIFY(AppTheme::isDark());
      QVERIFY(AdminTheme::darkPalettes());
      // How many signals one change sends is left open; the views must be notified at least once.
      QVERIFY(told.count() > 0);
    }
    // Nobody called setTheme() here: the end of the inner block alone has to bring back the light
    // theme and palettes.
    QVERIFY(!AppTheme::isDark());
    QVERIFY(!AdminTheme::darkPalettes());
    // A chosen mode stays whatever the desktop says.
    ThemeCustomizer::setTheme(ThemeMode::light);
    // A named object keeps the dark desktop until the slot ends; an unnamed one would be destroyed
    // before the checks run.
    const DesktopColours darkAgain(true);
    QVERIFY(!AppTheme::isDark());
    QVERIFY(!AdminTheme::darkPalettes());
  }

  // Toolkit theme and palettes are separate sets of colours, so each has its own column, and in
  // each row they have to agree. The system mode appears twice, once for each desktop setting.
  void palettesFollowTheMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("darkToolkit");
    QTest::addColumn<bool>("darkPalettes");
    QTest::newRow("light") << int(ThemeMode::light) << false << false;
    QTest::newRow("dark") << int(ThemeMode::dark) << true << true;
    QTest::newRow("system, desktop dark") << int(ThemeMode::system) << true << true;
    QTest::newRow("system, desktop light") << int(ThemeMode::system) << false << false;
  }
  void palettesFollowTheMode() {
    QFETCH(int, mode);
    QFETCH(bool, darkToolkit);
    QFETCH(bool, darkPalettes);
    // The desktop set as the system mode is to look.
    const DesktopColours desktop(darkToolkit);
    TestEnvironment env;
    env.initStorage();
    AppNotifier::instance()->rootBuilt();
    ThemeCustomizer::setTheme(static_cast<ThemeMode>(mode));

    QCOMPARE(AppTheme::isDark(), darkToolkit);
    QCOMPARE(AppTheme::theme().scaffoldBackgroundColor.rgba(), darkToolkit ? 0xFF262729u : 0xFFF5F5F5u);
    QCOMPARE(AppTheme::theme().cardColor.rgba(), darkToolkit ? 0xFF1B1B1Cu : 0xFFFFFFFFu);
    QCOMPARE(AppTheme::theme().dividerColor.rgba(), darkToolkit ? 0xFF393A41u : 0xFFDDDDDDu);
    QCOMPARE(AppTheme::theme().primaryColor.rgba(), 0xFF275AC5u);

    // The palette set is fetched after the mode is chosen, so the reference is to the set now in
    // use.
    const AdminTheme& set = AdminTheme::theme();
    QCOMPARE(set.leftBarTheme.background.rgba(), darkPalettes ? 0xFF282C32u : 0xFFEAEBEFu);
    QCOMPARE(set.leftBarTheme.labelColor.rgba(), darkPalettes ? 0xFF879BAFu : 0xFF6C757Du);
    QCOMPARE(set.topBarTheme.background.rgba(), darkPalettes ? 0xFF2C3036u : 0xFFFFFFFFu);
    QCOMPARE(set.topBarTheme.onBackground.rgba(), darkPalettes ? 0xFFDCDCDCu : 0xFF313A46u);
    QCOMPARE(set.rightBarTheme.background.rgba(), darkPalettes ? 0xFF444D57u : 0xFFFFFFFFu);
    // The light active border is translucent, the dark one opaque.
    QCOMPARE(set.rightBarTheme.activeSwitchBorderColor.rgba(), darkPalettes ? 0xFF3A86FFu : 0x773A86FFu);
    QCOMPARE(set.contentTheme.background.rgba(), darkPalettes ? 0xFF343A40u : 0xFFFAFBFEu);
    QCOMPARE(set.contentTheme.onBackground.rgba(), darkPalettes ? 0xFFF1F1F2u : 0xFF313A46u);
    QCOMPARE(set.contentTheme.muted.rgba(), darkPalettes ? 0xFFAAB8C5u : 0xFF6C757Du);
    QCOMPARE(set.contentTheme.surface.rgba(), darkPalettes ? 0xFF444D57u : 0xFFFFFFFFu);

    // The Theme singleton hands the views the same colours.
    ThemeBridge* bridge = ThemeBridge::instance();
    // The bridge is what the views read, so it is compared with both sources; a bridge left on the
    // old set would show colours that differ from the theme.
    QCOMPARE(bridge->dark(), darkToolkit);
    QCOMPARE(bridge->darkPalettes(), darkPalettes);
    QCOMPARE(bridge->contentTheme().background, set.contentTheme.background);
    QCOMPARE(bridge->theme().cardColor, AppTheme::theme().cardColor);
  }

  // Copies the light palette, replaces the four fields that may differ and expects the dark
  // palette. If another field gets different values per mode, it has to be added here or the
  // comparison fails.
  void accentsAreTheSameInBothModes() {
    const ContentTheme& light = ContentTheme::lightContentTheme();
    const ContentTheme& dark = ContentTheme::darkContentTheme();
    ContentTheme lightAccents = light;
    lightAccents.background = dark.background;
    lightAccents.onBackground = dark.onBackground;
    lightAccents.muted = dark.muted;
    lightAccents.surface = dark.surface;
    QVERIFY(lightAccents == dark);
    // Shows that the comparison does notice the four fields; an operator that ignored them would
    // pass the check above as well.
    QVERIFY(!(light == dark));
  }

  // Most accents carry white text; warning and light are bright and carry the dark 0xFF313A46
  // instead.
  void namedAccents_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("color");
    QTest::addColumn<uint>("onColor");
    QTest::newRow("primary") << "primary" << 0xFF275AC5u << 0xFFFFFFFFu;
    QTest::newRow("secondary") << "secondary" << 0xFF6C757Du << 0xFFFFFFFFu;
    QTest::newRow("success") << "success" << 0xFF17A497u << 0xFFFFFFFFu;
    QTest::newRow("info") << "info" << 0xFF33B2DFu << 0xFFFFFFFFu;
    QTest::newRow("warning") << "warning" << 0xFFFEC20Du << 0xFF313A46u;
    QTest::newRow("danger") << "danger" << 0xFFD4526Eu << 0xFFFFFFFFu;
    QTest::newRow("light") << "light" << 0xFFEBEBF1u << 0xFF313A46u;
    QTest::newRow("dark") << "dark" << 0xFF49526Bu << 0xFFFFFFFFu;
    QTest::newRow("purple") << "purple" << 0xFF815AC5u << 0xFFFFFFFFu;
    QTest::newRow("pink") << "pink" << 0xFFFF679Bu << 0xFFFFFFFFu;
    // A name without an accent gives opaque black with white on it, so a view with a misspelled
    // name still gets usable colours.
    QTest::newRow("unknown") << "teal" << 0xFF000000u << 0xFFFFFFFFu;
  }
  void namedAccents() {
    QFETCH(QString, name);
    QFETCH(uint, color);
    QFETCH(uint, onColor);
    TestEnvironment env;
    // The same expected values are used for both modes, which checks through the bridge what
    // accentsAreTheSameInBothModes checks on the palettes.
    for (ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
      ThemeCustomizer::setTheme(mode);
      QCOMPARE(ThemeBridge::instance()->color(name).rgba(), color);
      QCOMPARE(ThemeBridge::instance()->onColor(name).rgba(), onColor);
    }
    // "teal" has no enum value, so its row skips the text check and tests the fallback colours
    // alone.
    if (const auto value = ContentThemeColors::fromName(name)) {
      QCOMPARE(ContentThemeColors::toString(*value), QStringLiteral("ContentThemeColor.") + name);
    }
  }

  void accentMapIsReadFromThePaletteInUse() {
    TestEnvironment env;
    ThemeCustomizer::setTheme(ThemeMode::dark);
    // Asked of the light palette, the map still comes from the set in use.
    const auto map = ContentTheme::lightContentTheme().getMappedIntoThemeColor();
    // One entry for each of the ten accents; each entry is itself a map in which the colour is
    // found under "color".
    QCOMPARE(map.size(), 10);
    QCOMPARE(map.value(ContentThemeColor::pink).value(QStringLiteral("color")).rgba(), 0xFFFF679Bu);
    QCOMPARE(ContentThemeColors::values().first(), ContentThemeColor::primary);
    QCOMPARE(ContentThemeColors::values().last(), ContentThemeColor::pink);
  }

  // Condensing the bar or choosing the current mode again calls the listeners but leaves the
  // colours alone, so the views must not be made to read them again.
  void viewsAreToldOnlyWhenTheSetChanges() {
    TestEnvironment env;
    env.initStorage();
    AppNotifier::instance()->rootBuilt();
    QSignalSpy changed(ThemeBridge::instance(), &ThemeBridge::changed);
    ThemeCustomizer::setTheme(ThemeMode::dark);
    QVERIFY(changed.count() >= 1);
    // Drops the signals of the change to dark, so the zero below covers the two calls that follow
    // and nothing else.
    changed.clear();
    ThemeCustomizer::toggleLeftBarCondensed();
    ThemeCustomizer::setTheme(ThemeMode::dark);
    QCOMPARE(changed.count(), 0);
    ThemeCustomizer::setTheme(ThemeMode::light);
    QVERIFY(changed.count() >= 1);
  }

  void styleDefaults() {
    TestEnvironment env;
    AppStyle::init();
    QCOMPARE(AppStyle::containerRadius().radius, 4.0);
    QCOMPARE(AppStyle::cardRadius().radius, 4.0);
    QCOMPARE(AppStyle::buttonRadius().radius, 4.0);
    // Half of this is 12, the gutter that getPadding() gives each side in tst_kit.cpp when no
    // spacing is passed.
    QCOMPARE(AppStyle::flexSpacing(), 24.0);
    QCOMPARE(AppTheme::textDirection(), Qt::LeftToRight);
    // The generated light scheme draws text in a near-black; the dark theme
    // puts its own surface colours over the generated ones.
    QCOMPARE(AppTheme::lightTheme().colorScheme.onSurface.rgba(), 0xFF1B1B1Fu);
    QCOMPARE(AppTheme::darkTheme().colorScheme.onSurface.rgba(), 0xFFD7D7D7u);
    // The same value as the dark scaffoldBackgroundColor in palettesFollowTheMode, so surfaces and
    // page background match.
    QCOMPARE(AppTheme::darkTheme().colorScheme.surface.rgba(), 0xFF262729u);
    // The inactive slider track is translucent in both themes, a little more so in the dark one:
    // 100 against 140 of 255.
    QCOMPARE(AppTheme::lightTheme().sliderInactiveTrackColor.alpha(), 140);
    QCOMPARE(AppTheme::darkTheme().sliderInactiveTrackColor.alpha(), 100);
  }
};

// Supplies main() with the application object; the moc file included below belongs to the Q_OBJECT
// class defined in this .cpp file.
QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
