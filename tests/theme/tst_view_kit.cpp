// The interface kit drawn for real: a page of every kit item in an offscreen
// window, light and dark. Set NORVIA_KIT_SHOTS to a folder to keep the two
// pictures (kit-light.png, kit-dark.png).
#include "helpers/theme/app_fonts.h"
#include "helpers/theme/app_icons.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/theme/app_style.h"
#include "helpers/theme/app_theme.h"
#include "helpers/theme/theme_customizer.h"
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>

#include "helpers/widgets/shadow_image_provider.h"
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QTest>

namespace {

// The path is put together at compile time from the source folder define, so the page is read from
// the source tree and not from the resources.
QString samplePath() { return QStringLiteral(NORVIA_SOURCE_DIR "/tests/theme/KitSample.qml"); }

// The sample page in its own window, with the app's QML modules.
struct KitPage {
  // Declared before the window so that it is destroyed after it: members go in reverse order, and
  // the page's items need their engine until the end.
  QQmlEngine engine;
  std::unique_ptr<QQuickWindow> window;
  QQuickItem* page = nullptr;

  // Prints the QML errors and returns false when the sample doesn't load. The page is then still
  // null and find() would follow it, so callers check the result before anything else.
  bool open(int width = 1280, int height = 980) {
    // Has to come before the component, which resolves the page's imports as it loads.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    ShadowImageProvider::install(&engine);
    QQmlComponent component(&engine, QUrl::fromLocalFile(samplePath()));
    QObject* created = component.create();
    if (created == nullptr) {
      qWarning() << component.errors();
      return false;
    }
    page = qobject_cast<QQuickItem*>(created);
    window = std::make_unique<QQuickWindow>();
    window->resize(width, height);
    // This sets the visual parent only. The window doesn't own the page, which is why the
    // destructor deletes it.
    page->setParentItem(window->contentItem());
    window->show();
    ViewHarness::settle(50);
    return true;
  }

  // Runs before the members are destroyed, giving the order page, window, engine. After a failed
  // open() both pointers are null and nothing happens here.
  ~KitPage() {
    delete page;
    window.reset();
  }

  // By objectName through the visual tree (delegates of a Repeater are not
  // QObject children of the page).
  [[nodiscard]] QQuickItem* find(const QString& name) const { return findIn(page, name); }
  // Depth first, the item itself before its children, so with a repeated name the first in child
  // order wins. Null when no item has the name; the item passed in must not be null.
  static QQuickItem* findIn(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems()) {
      if (QQuickItem* found = findIn(child, name)) return found;
    }
    return nullptr;
  }
  // A kit text hands out its inner text item as "label", and the font is read from there. An
  // unknown name gives a default QFont, so the comparison fails instead of the test crashing.
  [[nodiscard]] QFont labelFont(const QString& name) const {
    QQuickItem* text = find(name);
    return text ? text->property("label").value<QQuickItem*>()->property("font").value<QFont>() : QFont();
  }
  // The name must be on the page: here the result of find() is used without a check.
  [[nodiscard]] QColor labelColor(const QString& name) const {
    return find(name)->property("label").value<QQuickItem*>()->property("color").value<QColor>();
  }
};

}  // namespace

// Each test makes its own TestEnvironment, then calls prepare(), then opens a KitPage. As locals
// they go in reverse order, so the page is gone before the environment. The theme is set for the
// whole application, so no test may count on the mode an earlier one left.
class TestViewKit : public QObject {
  Q_OBJECT

 private:
  // Registers the QML modules and collects warnings; made once the test
  // runner has installed its own message handler.
  std::unique_ptr<ViewHarness> m_harness;

  // Called before the page is opened, so that its items are built in the wanted mode. Tests that
  // look at fonts alone skip this and call only AppFonts::load().
  static void prepare(TestEnvironment& env, ThemeMode mode) {
    env.initStorage();
    AppStyle::init();
    AppFonts::load();
    AppNotifier::instance()->rootBuilt();
    ThemeCustomizer::setTheme(mode);
  }

 private slots:
  void initTestCase() { m_harness = std::make_unique<ViewHarness>(); }
  void cleanupTestCase() { m_harness.reset(); }

  void pageDrawsWithoutWarnings_data() {
    QTest::addColumn<int>("mode");
    // The mode travels as an int, which QFETCH can read without ThemeMode being a registered
    // meta-type; the test casts it back.
    QTest::newRow("light") << int(ThemeMode::light);
    QTest::newRow("dark") << int(ThemeMode::dark);
  }
  void pageDrawsWithoutWarnings() {
    QFETCH(int, mode);
    TestEnvironment env;
    prepare(env, static_cast<ThemeMode>(mode));
    // Cleared after the setup, so only messages from loading and drawing the page count.
    ViewHarness::clearMessages();
    KitPage kit;
    QVERIFY(kit.open());
    // Grabbing renders the scene, so the messages are compared after it: some warnings appear only
    // while drawing.
    const QImage shot = kit.window->grabWindow();
    QVERIFY(!shot.isNull());
    QCOMPARE(ViewHarness::messages(), QStringList());
    const QByteArray folder = qgetenv("NORVIA_KIT_SHOTS");
    // An unset and an empty variable look the same here, and both mean that no picture is kept.
    if (!folder.isEmpty()) {
      QDir().mkpath(QString::fromLocal8Bit(folder));
      const QString name = mode == int(ThemeMode::dark) ? QStringLiteral("kit-dark.png") : QStringLiteral("kit-light.png");
      QVERIFY(shot.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + name));
    }
    // Content bound to a card's width leaves the card's size to its layout.
    QQuickItem* filled = kit.find(QStringLiteral("filledCard"));
    QCOMPARE(filled->width(), filled->parentItem()->width());
    // Content 24 high with 12 above and below it: 48.
    QCOMPARE(filled->height(), 24.0 + 2 * 12);
    // The page background is the content palette's.
    const QColor background = shot.pixelColor(2, shot.height() - 2);
    QCOMPARE(background.rgb(), mode == int(ThemeMode::dark) ? 0xFF343A40u : 0xFFFAFBFEu);
  }

  void textsDrawTheTypeScale() {
    TestEnvironment env;
    prepare(env, ThemeMode::light);
    KitPage kit;
    QVERIFY(kit.open());

    const QFont general = kit.labelFont(QStringLiteral("textGeneral"));
    QCOMPARE(general.pixelSize(), 14);
    QCOMPARE(general.weight(), QFont::Normal);
    // The font keeps letter spacing in 1/64 pixel steps.
    QVERIFY(qAbs(general.letterSpacing() - 0.15) < 1.0 / 64);
    QCOMPARE(kit.labelColor(QStringLiteral("textGeneral")).rgba(), 0xFF1B1B1Fu);

    const QFont label = kit.labelFont(QStringLiteral("text_labelLarge"));
    QCOMPARE(label.pixelSize(), 14);
    QCOMPARE(label.weight(), QFont::Medium);
    QCOMPARE(kit.labelFont(QStringLiteral("textBold")).weight(), QFont::DemiBold);
    QCOMPARE(kit.labelFont(QStringLiteral("text_headlineSmall")).pixelSize(), 26);
    // Adding 0.15 tests for a negative spacing: at -0.15 the sum is about zero.
    QVERIFY(qAbs(kit.labelFont(QStringLiteral("text_headlineMedium")).letterSpacing() + 0.15) < 1.0 / 64);

    // Muted texts differ by opacity, out of 255: 200 is about 78 percent, 160 about 63.
    QCOMPARE(kit.labelColor(QStringLiteral("textMuted")).alpha(), 200);
    QCOMPARE(kit.labelColor(QStringLiteral("textXMuted")).alpha(), 160);

    // A given style replaces the type and everything else.
    const QFont styled = kit.labelFont(QStringLiteral("textStyled"));
    QCOMPARE(styled.pixelSize(), 12);
    QCOMPARE(styled.weight(), QFont::Medium);
    QCOMPARE(kit.labelColor(QStringLiteral("textStyled")).rgba(), 0xFFD4526Eu);

    // Every text is drawn in Poppins, whatever family name its weight has.
    for (const QString& name : {QStringLiteral("textGeneral"), QStringLiteral("text_labelLarge"), QStringLiteral("textBold")}) {
      // QFont only repeats what was asked for. QFontInfo tells which font was matched, so a
      // fallback shows up here.
      const QFontInfo info(kit.labelFont(name));
      QVERIFY2(info.family().startsWith(QLatin1String("Poppins")), qPrintable(name + QLatin1String(": ") + info.family()));
    }

    // The theme switch recolours the texts.
    ThemeCustomizer::setTheme(ThemeMode::dark);
    ViewHarness::settle();
    QCOMPARE(kit.labelColor(QStringLiteral("textGeneral")).rgba(), 0xFFD7D7D7u);
  }

  void poppinsWeightsAreBundled_data() {
    QTest::addColumn<int>("weight");
    for (int weight : {300, 400, 500, 600, 700}) QTest::addRow("%d", weight) << weight;
  }
  void poppinsWeightsAreBundled() {
    QFETCH(int, weight);
    TestEnvironment env;
    AppFonts::load();
    // Both family and weight are set, because a weight may be registered under a family name of
    // its own.
    QFont font(AppFonts::poppinsFamily(weight));
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setPixelSize(20);
    const QFontInfo info(font);
    QVERIFY2(info.family().startsWith(QLatin1String("Poppins")), qPrintable(info.family()));
    QCOMPARE(info.weight(), weight);
    // The latin file carries the letters of all four languages.
    const QRawFont raw = QRawFont::fromFont(font);
    for (char32_t letter : {U'A', U'z', U'é', U'ñ', U'ç', U'œ', U'€'}) {
      QVERIFY2(raw.supportsCharacter(letter), qPrintable(QString::number(letter, 16)));
    }
  }

  void everyIconIsInItsFont() {
    TestEnvironment env;
    AppFonts::load();
    for (const auto& [set, family] : {std::pair(AppIcons::outline(), AppFonts::outlineFamily()),
                                      std::pair(AppIcons::line(), AppFonts::lineFamily())}) {
      QFont font(family);
      font.setPixelSize(24);
      const QRawFont raw = QRawFont::fromFont(font);
      // Checked before the glyphs: if the family weren't loaded, the loop below would be looking
      // through some substitute font.
      QCOMPARE(raw.familyName(), family);
      for (auto it = set.cbegin(); it != set.cend(); ++it) {
        QVERIFY2(raw.supportsCharacter(char32_t(it.value().toInt())), qPrintable(family + QLatin1Char(' ') + it.key()));
      }
    }
    // Pins the code points, so an enum that drifts from its font fails here even if the new number
    // has a glyph too.
    QCOMPARE(int(OutlineIcons::sun), 57723);
    QCOMPARE(int(OutlineIcons::moon), 57633);
    QCOMPARE(int(LineIcons::loginBoxLine), 0xEED4);
  }

  void gridFollowsTheWindow() {
    TestEnvironment env;
    prepare(env, ThemeMode::light);
    KitPage kit;
    QVERIFY(kit.open(1280, 980));  // lg
    QQuickItem* grid = kit.find(QStringLiteral("grid"));
    QCOMPARE(grid->property("screenMediaType").toString(), QStringLiteral("lg"));
    const double width = grid->width();
    // Three of twelve columns, rounded down so that four cells fit in one row: a width of 1250
    // gives 312, and 4 x 312 = 1248.
    const double cell = std::floor(width * 3 / 12);
    for (int i = 0; i < 4; ++i) {
      QQuickItem* item = kit.find(QStringLiteral("cell%1").arg(i));
      QCOMPARE(item->width(), cell);
      QCOMPARE(item->x(), cell * i);
      QCOMPARE(item->y(), 0.0);
      QCOMPARE(item->property("leftGutter").toDouble(), 12.0);
    }

    kit.window->resize(900, 980);  // md: two per row
    // open() never ties the page to the window's size, so the width is set on both.
    kit.page->setWidth(900);
    ViewHarness::settle(50);
    QCOMPARE(grid->property("screenMediaType").toString(), QStringLiteral("md"));
    const double half = std::floor(grid->width() * 6 / 12);
    // With two cells in a row, index 2 starts the second row: x is 0 and y lies below the first
    // cell plus the 24 gap.
    QQuickItem* third = kit.find(QStringLiteral("cell2"));
    QCOMPARE(third->width(), half);
    QCOMPARE(third->x(), 0.0);
    QVERIFY(third->y() >= kit.find(QStringLiteral("cell0"))->height() + 24);
    QCOMPARE(kit.find(QStringLiteral("responsive"))->property("screenMediaType").toString(), QStringLiteral("md"));
  }

  void buttonsAnswerOnlyWhenEnabled() {
    TestEnvironment env;
    prepare(env, ThemeMode::light);
    KitPage kit;
    QVERIFY(kit.open());
    QQuickItem* button = kit.find(QStringLiteral("buttonElevated"));
    QVERIFY(button->height() >= 48);  // the padded tap target
    // The click goes to the window at the button's centre in scene coordinates, so it takes the
    // normal delivery path and reaches whatever is on top there.
    QTest::mouseClick(kit.window.get(), Qt::LeftButton, {}, button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    QCOMPARE(kit.page->property("clicks").toInt(), 1);
    QQuickItem* disabled = kit.find(QStringLiteral("buttonDisabled"));
    QTest::mouseClick(kit.window.get(), Qt::LeftButton, {}, disabled->mapToScene(QPointF(disabled->width() / 2, disabled->height() / 2)).toPoint());
    // Still 1: the click on the disabled button wasn't counted.
    QCOMPARE(kit.page->property("clicks").toInt(), 1);
    // A card's tap area answers taps beside its button, not on it.
    QQuickItem* card = kit.find(QStringLiteral("tappableCard"));
    QQuickItem* inCard = kit.find(QStringLiteral("buttonInCard"));
    QTest::mouseClick(kit.window.get(), Qt::LeftButton, {}, inCard->mapToScene(QPointF(inCard->width() / 2, inCard->height() / 2)).toPoint());
    QCOMPARE(kit.page->property("clicks").toInt(), 2);
    QCOMPARE(card->property("taps").toInt(), 0);
    // 20 from the left edge at half height is a spot on the card beside its button.
    QTest::mouseClick(kit.window.get(), Qt::LeftButton, {}, card->mapToScene(QPointF(20, card->height() / 2)).toPoint());
    QCOMPARE(card->property("taps").toInt(), 1);
    QCOMPARE(kit.page->property("clicks").toInt(), 2);
    // A block button spans its parent.
    QQuickItem* block = kit.find(QStringLiteral("buttonBlock"));
    QCOMPARE(block->width(), block->parentItem()->width());
  }

  // A glyph button's words show in the shared tooltip while the pointer rests
  // on it, also words given after it was built; buttons without words build
  // no tooltip at all.
  void glyphButtonsShowTheirWords() {
    TestEnvironment env;
    prepare(env, ThemeMode::light);
    KitPage kit;
    QVERIFY(kit.open());
    QQuickWindow* window = kit.window.get();
    // Qt Quick Controls keeps the shared tooltip in this engine property and makes it on first
    // use. It is read anew on each call, as it is null until then; the name is internal to Qt.
    const auto tip = [&kit]() { return kit.engine.property("_q_QQuickToolTip").value<QObject*>(); };
    // Moves to a point 60 below the centre first, so that the pointer enters the item from outside
    // and a hover begins.
    const auto hover = [window](QQuickItem* item) {
      const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
      QTest::mouseMove(window, centre + QPoint(0, 60));
      QTest::mouseMove(window, centre);
    };
    QCOMPARE(tip(), nullptr);
    hover(kit.find(QStringLiteral("buttonGlyph")));
    // The tooltip comes up through the event loop, so this polls until it exists and is visible.
    QTRY_VERIFY(tip() != nullptr && tip()->property("visible").toBool());
    QCOMPARE(tip()->property("text").toString(), QStringLiteral("Edit"));
    QQuickItem* late = kit.find(QStringLiteral("buttonLateTip"));
    // setProperty() returns false for a property the item doesn't declare, so a renamed toolTip
    // fails here.
    QVERIFY(late->setProperty("toolTip", QStringLiteral("Send")));
    hover(late);
    // The tooltip is the same object as before and may still say "Edit", so the text is awaited
    // before the visibility.
    QTRY_COMPARE(tip()->property("text").toString(), QStringLiteral("Send"));
    QTRY_VERIFY(tip()->property("visible").toBool());
  }
};

// The include below is needed because a class with Q_OBJECT is declared in a .cpp.
QTEST_MAIN(TestViewKit)
#include "tst_view_kit.moc"
