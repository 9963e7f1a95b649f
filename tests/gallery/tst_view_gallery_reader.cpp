// What a screen reader hears on the gallery pages whose words a reader could
// not tell apart: the form elements' fields named by the labels drawn beside
// them (not by their placeholders, class names there), the notifications
// page's sample toasts each a group of its own name, and each tab strip named
// by its set, the view under it no second tab list and no Tab stop; the
// ratings as the eye sees them, and the date buttons by their labels with
// the date picked as what they hold; long texts heard whole, markup never,
// and fields named by their labels, not by their hints.
#include "controller/component/rating_bar_controller.h"
#include "controller/controller_registry.h"
#include "support/accessibility_check.h"
#include "support/gallery_page.h"
#include "support/scripted_date_time_picker.h"

#include <QAccessible>
#include <QHash>
#include <QSet>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

/// Every element a reader finds in the window: its names by role, and the
/// objects met.
void readerNames(QAccessibleInterface* at, QMultiHash<QAccessible::Role, QString>& names, QSet<QObject*>& met) {
  if (at == nullptr || at->state().invisible) return;
  names.insert(at->role(), at->text(QAccessible::Name));
  met.insert(at->object());
  for (int i = 0; i < at->childCount(); ++i) readerNames(at->child(i), names, met);
}

}  // namespace

class TestViewGalleryReader : public QObject {
  Q_OBJECT

  GalleryPage m_gallery;

 private slots:
  void init() { QAccessible::setActive(true); }
  void cleanup() { m_gallery.close(); }

  void elementsAreNamedByTheWordsDrawn_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("role");
    QTest::addColumn<QStringList>("heard");
    QTest::addColumn<QStringList>("unheard");
    QTest::addColumn<QStringList>("unmet");
    QTest::newRow("form elements' fields") << "/forms/basic_element" << int(QAccessible::EditableText)
        << QStringList{"Small", "Normal", "Large", "Grid Sizes", "Email Address", "Email (small)", "Email (normal)",
                       "Email (large)", "Zip", "TextArea", "Show/Hide Password", "Disable"}
        << QStringList{".input-sm", ".input-lg", ".col-sm-4", "col-form-label-sm", "col-form-label", "col-form-label-lg",
                       "Enter email", "ZIP", "Text Area", "Disable Value"}
        << QStringList{};
    QTest::newRow("form elements' selects") << "/forms/basic_element" << int(QAccessible::ComboBox)
        << QStringList{"Input Select", "State", "Works with selects 1", "Works with selects 2"}
        << QStringList{"Select an option", "States", "Open this select menu"} << QStringList{};
    QTest::newRow("toasts") << "/base_ui/notification" << int(QAccessible::Grouping)
        << QStringList{"Secondary toast", "Primary toast", "Toast with actions", "Primary toast with actions"}
        << QStringList{"Toast"} << QStringList{};
    QTest::newRow("tab strips") << "/base_ui/tab_bar" << int(QAccessible::PageTabList)
        << QStringList{"Default Tabs", "Full Width", "Background Indicator", "Bordered Indicator", "Soft Indicator",
                       "Custom Indicator #1", "Custom Indicator #2"}
        << QStringList{""} << QStringList{"defaultTabsView", "fullWidthView", "customIndicator2View"};
    // A long text is heard whole; a line drawn from markup as the words it draws.
    QTest::newRow("typography's texts") << "/base_ui/typography" << int(QAccessible::StaticText)
        << QStringList{"Quisque nec turpis at urna dictum luctus. Suspendisse convallis dignissim eros at volutpat. In "
                       "egestas mattis dui. Aliquam mattis dictum aliquet. Nulla sapien mauris, eleifend et sem ac, commodo "
                       "dapibus odio. Vivamus pretium nec odio cursus elementum. Suspendisse molestie ullamcorper ornare.",
                       "You can use the mark tag to highlight text.", "Nulla attr vitae elit libero, a pharetra augue."}
        << QStringList{} << QStringList{};
    // The bars say the share they fill: the first example's empty one, the fifth background bar's 0.8.
    QTest::newRow("progress bars") << "/base_ui/progress" << int(QAccessible::ProgressBar) << QStringList{"0%", "80%"}
                                   << QStringList{""} << QStringList{};
  }
  void elementsAreNamedByTheWordsDrawn() {
    QFETCH(QString, route);
    QFETCH(int, role);
    QFETCH(QStringList, heard);
    QFETCH(QStringList, unheard);
    QFETCH(QStringList, unmet);
    QVERIFY(m_gallery.open(route, 1280, 1400));
    ViewHarness* view = m_gallery.view();
    QVERIFY(view->waitForFrame());
    QMultiHash<QAccessible::Role, QString> names;
    QSet<QObject*> met;
    readerNames(QAccessible::queryAccessibleInterface(view->window()), names, met);
    const QStringList found = names.values(QAccessible::Role(role));
    for (const QString& name : heard)
      QVERIFY2(found.count(name) == 1, qPrintable(name + " among " + found.join(" | ")));
    for (const QString& name : unheard) QVERIFY2(!found.contains(name), qPrintable(name + " among " + found.join(" | ")));
    // No markup is spoken.
    for (const QString& name : found) QVERIFY2(!name.contains(QLatin1Char('<')), qPrintable(name));
    // Neither met by a reader nor by Tab.
    for (const QString& objectName : unmet) {
      QQuickItem* item = view->findInPage(objectName);
      QVERIFY2(item != nullptr, qPrintable(objectName));
      QVERIFY2(!met.contains(item) && !item->activeFocusOnTab(), qPrintable(objectName));
    }
  }

  // A field is named by the label drawn for it, its hint (drawn too while
  // it is empty) its description; a field no label names (the compose
  // dialog's message, which opens holding text) is named by what it holds,
  // never by a hint not drawn.
  void fieldsAreNamedByTheirLabels_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    QTest::newRow("contact message") << "/contact" << "" << "contact:messageField" << "Message" << "Enter your message";
    QTest::newRow("compose message") << "/email/inbox" << "composeButton" << "composeEditorArea" << "Message"
                                     << "Hint text goes here";
  }
  void fieldsAreNamedByTheirLabels() {
    QFETCH(QString, route);
    QFETCH(QString, opener);
    QFETCH(QString, field);
    QFETCH(QString, name);
    QFETCH(QString, hint);
    QVERIFY(m_gallery.open(route, 1280, 900));
    ViewHarness* view = m_gallery.view();
    if (!opener.isEmpty()) QVERIFY(view->click(opener));
    QQuickItem* item = nullptr;
    QTRY_VERIFY((item = view->find(field)) != nullptr && ViewHarness::shown(item));
    QAccessibleInterface* at = QAccessible::queryAccessibleInterface(item);
    QVERIFY(at != nullptr);
    QCOMPARE(at->role(), QAccessible::EditableText);
    QCOMPARE(at->text(QAccessible::Name), name);
    QCOMPARE(at->text(QAccessible::Description), hint);
    const QStringList faults = shownAccessibilityFaults(view->window()).filter("named by its placeholder");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }

  // The read-only ratings say the stars the eye sees lit (the hearts' half
  // heart is drawn whole: four); the clickable stars are a row of choices,
  // the last lit one checked, and follow a click.
  void ratingsAreHeardAsTheyAreSeen() {
    QVERIFY(m_gallery.open(QStringLiteral("/extended_ui/ratings"), 1280, 1400));
    ViewHarness* view = m_gallery.view();
    QVERIFY(view->waitForFrame());
    QMultiHash<QAccessible::Role, QString> names;
    QSet<QObject*> met;
    readerNames(QAccessible::queryAccessibleInterface(view->window()), names, met);
    QStringList shown = names.values(QAccessible::StaticText).filter(QStringLiteral("Rating: "));
    shown.sort();
    QCOMPARE(shown, (QStringList{"Rating: 2.5 of 5", "Rating: 3 of 5", "Rating: 3 of 5", "Rating: 3.5 of 5",
                                 "Rating: 4 of 5", "Rating: 4 of 5"}));

    const auto checkedStars = [view](const QString& row) {
      QStringList checked;
      for (int i = 0; QQuickItem* star = view->findInPage(row + "Star" + QString::number(i)); ++i) {
        QAccessibleInterface* at = QAccessible::queryAccessibleInterface(star);
        if (at == nullptr || at->role() != QAccessible::RadioButton || !at->state().checkable) return QStringList{"?"};
        if (at->state().checked) checked << at->text(QAccessible::Name);
      }
      return checked;
    };
    const auto rowName = [view](const char* row) {
      QAccessibleInterface* at = QAccessible::queryAccessibleInterface(view->findInPage(row));
      return at != nullptr ? at->text(QAccessible::Name) : QString();
    };
    QCOMPARE(rowName("editableStars"), QStringLiteral("Rating: 3 of 5"));
    QCOMPARE(checkedStars(QStringLiteral("editableStars")), QStringList{"3 of 5"});
    QCOMPARE(rowName("levelStars"), QStringLiteral("Level: 2 of 5"));
    QCOMPARE(checkedStars(QStringLiteral("levelStars")), QStringList{"2 of 5"});

    QVERIFY(view->click(QStringLiteral("editableStarsStar0")));
    QTRY_COMPARE(rowName("editableStars"), QStringLiteral("Rating: 1 of 5"));
    QCOMPARE(checkedStars(QStringLiteral("editableStars")), QStringList{"1 of 5"});
    QVERIFY(view->click(QStringLiteral("rating:Reset")));
    QTRY_COMPARE(rowName("editableStars"), QStringLiteral("Rating: 0 of 5"));
    QCOMPARE(checkedStars(QStringLiteral("editableStars")), QStringList{});
  }

  // A date button is named by the label over it; the date picked is what it
  // holds, not its name.
  void dateButtonsAreNamedByTheirLabels_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("form elements") << "/forms/basic_element" << "" << "pickDate" << "Date" << "Select Date" << "05/03/2024";
    QTest::newRow("wizard") << "/forms/wizard" << "wizardTab:Profile" << "dateOfBirth" << "Date Of Birth"
                            << "Select Date & Time" << "05/03/2024 ";
  }
  void dateButtonsAreNamedByTheirLabels() {
    QFETCH(QString, route);
    QFETCH(QString, tab);
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QVERIFY(m_gallery.open(route, 1280, 1400));
    ScriptedDateTimePicker picker;
    picker.pickDateNext(QDate(2024, 3, 5));
    picker.pickTimeNext(QTime(9, 30));
    ViewHarness* view = m_gallery.view();
    if (!tab.isEmpty()) QVERIFY(view->click(tab));
    QQuickItem* item = view->findInPage(button);
    QVERIFY(item != nullptr);
    QTRY_VERIFY(item->isVisible());
    QAccessibleInterface* at = QAccessible::queryAccessibleInterface(item);
    QVERIFY(at != nullptr);
    QCOMPARE(at->text(QAccessible::Name), name);
    QCOMPARE(at->text(QAccessible::Description), before);
    QVERIFY(m_gallery.clickInPage(item));
    QTRY_VERIFY2(at->text(QAccessible::Description).startsWith(after), qPrintable(at->text(QAccessible::Description)));
    QCOMPARE(at->text(QAccessible::Name), name);
  }
};

QTEST_MAIN(TestViewGalleryReader)
#include "tst_view_gallery_reader.moc"
