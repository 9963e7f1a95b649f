// What a screen reader hears of the kit's pop-ups and fields: a drop-down's
// filter, list, pop-up and options, the option under a choice list's
// highlight as it moves, a confirmation, a calendar and its days, and a
// field's message read as its description; the states drawn (turned off,
// modal, read-only, a list open), names heard whole and without markup,
// fields named by their labels, dialogs described by what they show, the
// left menu's entry of the page shown selected, messages
// announced once, a time picker's wheels as spin buttons, and the toolkit's
// buttons pressed by their action.
#include "helpers/theme/app_notifier.h"
#include "helpers/utils/message_hub.h"
#include "helpers/widgets/reader_accessible.h"
#include "route/routes_name.h"
#include "support/accessibility_check.h"
#include "support/await_task.h"
#include "support/signed_in_view.h"
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

/// What went out to a reader: each event's kind and the name of what it
/// came from, while it lives.
struct Heard {
  struct Event {
    QObject* object;
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    QVariant value;
  };
  QList<Event> events;
  Heard() {
    ReaderAccessible::setEventWatch([this](QAccessibleEvent* event) {
      QAccessibleInterface* accessible = event->accessibleInterface();
      QVariant value;
      if (event->type() == QAccessible::ValueChanged) value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
      events.append({event->object(), event->type(), accessible != nullptr ? accessible->role() : QAccessible::NoRole,
                     accessible != nullptr ? accessible->text(QAccessible::Name) : QString(), value});
    });
  }
  ~Heard() { ReaderAccessible::setEventWatch(nullptr); }
  Heard(const Heard&) = delete;
  Heard& operator=(const Heard&) = delete;
  /// The words of the alerts shown, in order.
  [[nodiscard]] QStringList announced() const {
    QStringList said;
    for (const Event& event : events) {
      if (event.type == QAccessible::ObjectShow && event.role == QAccessible::AlertMessage) said << event.name;
    }
    return said;
  }
};

/// What Qt 6.4 does with an event (QAccessible::updateAccessibility, which
/// does nothing while no reader is active, as offscreen): the update handler
/// installed gets it (the platform's bridge does when none is, and offscreen
/// there is none).
void tellAsQtDoes(QAccessibleEvent* event) {
  const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
  QAccessible::installUpdateHandler(installed);
  if (installed != nullptr) installed(event);
}

QAccessibleInterface* accessibleOf(QQuickItem* item) {
  return item != nullptr ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

QString textOf(QQuickItem* item, QAccessible::Text kind) {
  QAccessibleInterface* accessible = item != nullptr ? QAccessible::queryAccessibleInterface(item) : nullptr;
  return accessible != nullptr ? accessible->text(kind) : QStringLiteral("<none>");
}

/// The item in the window's overlay that stands for the open pop-up of this name.
QQuickItem* popupItem(const ViewHarness& view, const QString& objectName) {
  for (QObject* popup : view.popups(objectName)) {
    if (popup->property("opened").toBool()) return popup->property("contentItem").value<QQuickItem*>()->parentItem();
  }
  return nullptr;
}

}  // namespace

class TestViewReaderNames : public QObject {
  Q_OBJECT

  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<ViewHarness> m_view;
  std::unique_ptr<QObject> m_scene;

  QQuickItem* make(const QString& control) {
    QQmlComponent component(qmlEngine(m_view->root()));
    component.setData(QStringLiteral(R"(
      import QtQuick
      import QtQuick.Controls
      import QtQuick.Layouts
      import Norvia
      import Norvia.Core
      ColumnLayout { width: 500; %1 })")
                          .arg(control)
                          .toUtf8(),
                      QUrl());
    m_scene.reset(component.create());
    auto* scene = qobject_cast<QQuickItem*>(m_scene.get());
    if (scene == nullptr) qWarning() << component.errorString();
    else {
      scene->setParentItem(m_view->window()->contentItem());
      scene->setParent(m_view->window()->contentItem());  // found as the window's pop-ups are
    }
    return scene;
  }

 private slots:
  void init() {
    m_env = std::make_unique<TestEnvironment>();
    m_env->initStorage();
    m_view = std::make_unique<ViewHarness>();
    QVERIFY(m_view->start(800, 600));
    QAccessible::setActive(true);
  }
  void cleanup() {
    m_scene.reset();
    m_view.reset();
    m_env.reset();
  }

  // The drop-down's pop-up, filter and list carry the field's label, each
  // option its text.
  void dropDownListAndOptionsAreNamed() {
    QVERIFY(make(R"(SearchableDropDown { objectName: "project"; label: "Project"; choices: ["Receipts reader", "Invoices"] })"));
    QVERIFY(m_view->click(QStringLiteral("projectField")));
    QVERIFY(m_view->waitForPopup(QStringLiteral("projectPopup")));
    QCOMPARE(textOf(popupItem(*m_view, QStringLiteral("projectPopup")), QAccessible::Name), QStringLiteral("Project"));
    QCOMPARE(textOf(m_view->find(QStringLiteral("projectFilter")), QAccessible::Name), QStringLiteral("Project"));
    QCOMPARE(textOf(m_view->find(QStringLiteral("projectList")), QAccessible::Name), QStringLiteral("Project"));
    for (const QString& option : {QStringLiteral("Receipts reader"), QStringLiteral("Invoices")})
      QCOMPARE(textOf(m_view->find(QStringLiteral("projectChoice:") + option), QAccessible::Name), option);
    m_view->pressKey(Qt::Key_Escape);
  }

  // Down in an open choice list moves the option a reader is told of (the
  // one published as selected: its change is what a reader hears) with the
  // highlight: the kit's drop-down, and the notification gallery's own choice
  // box.
  void choiceListsTellTheOptionUnderTheHighlight_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("option");
    QTest::newRow("drop-down") << R"(SearchableDropDown { objectName: "kind"; label: "Kind"; searchable: false;
                                      choices: ["Toast", "Banner", "Dialog"]; value: "Toast" })"
                               << "kindField" << "kindChoice:";
    QTest::newRow("drop-down with its filter")
        << R"(SearchableDropDown { objectName: "kind"; label: "Kind";
                                   choices: ["Toast", "Banner", "Dialog"]; value: "Toast" })"
        << "kindField" << "kindChoice:";
    QTest::newRow("gallery choice box")
        << R"(ChoiceField { label: "Kind"; value: "toast";
                            options: [{ "value": "toast", "label": "Toast" }, { "value": "banner", "label": "Banner" },
                                      { "value": "dialog", "label": "Dialog" }] })"
        << "choice:Kind" << "option:";
  }
  void choiceListsTellTheOptionUnderTheHighlight() {
    QFETCH(QString, control);
    QFETCH(QString, box);
    QFETCH(QString, option);
    QVERIFY(make(control));
    QVERIFY(m_view->click(box));
    const auto selected = [&](const QString& text) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_view->find(option + text));
      return accessible != nullptr && accessible->state().selected;
    };
    QTRY_VERIFY(selected(QStringLiteral("Toast")));
    for (const QString& next : {QStringLiteral("Banner"), QStringLiteral("Dialog")}) {
      m_view->pressKey(Qt::Key_Down);
      QTRY_VERIFY2(selected(next), qPrintable(next));
      QCOMPARE(textOf(m_view->find(option + next), QAccessible::Name), next);
      QVERIFY(!selected(QStringLiteral("Toast")));
    }
    m_view->pressKey(Qt::Key_Escape);
  }

  // A field's message is read with it: the field keeps its name and the
  // message is its description (with the value before it where there is one).
  void fieldMessageIsItsDescription_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("description");
    QTest::newRow("text field") << R"(FormField { objectName: "f"; label: "Name"; message: "Name is required" })"
                                << "fField" << "Name is required";
    QTest::newRow("drop-down") << R"(SearchableDropDown { objectName: "f"; label: "Name"; choices: ["A", "B"]; value: "B";
                                      message: "Pick another" })"
                               << "fField" << "B. Pick another";
    QTest::newRow("date field") << R"(DateField { objectName: "f"; label: "Name"; message: "Name is required" })"
                                << "fField" << "Name is required";
    QTest::newRow("no message") << R"(FormField { objectName: "f"; label: "Name"; placeholderText: "Your name" })"
                                << "fField" << "Your name";
  }
  void fieldMessageIsItsDescription() {
    QFETCH(QString, control);
    QFETCH(QString, part);
    QFETCH(QString, description);
    QVERIFY(make(control));
    QQuickItem* field = m_view->find(part);
    QCOMPARE(textOf(field, QAccessible::Name), QStringLiteral("Name"));
    QCOMPARE(textOf(field, QAccessible::Description), description);
  }

  // A confirmation is named "Confirm" and described by its question; a
  // calendar by its field's label, and each of its days by its full date, with
  // one Press that picks it. The blank cells before the month's first day are
  // no part of the tree.
  void questionAndCalendarAreNamed() {
    auto answer = MessageHub::instance()->confirm(QStringLiteral("Delete project Roads?"));
    QVERIFY(m_view->waitForPopup(QStringLiteral("confirmDialog")));
    QQuickItem* question = popupItem(*m_view, QStringLiteral("confirmDialog"));
    QCOMPARE(textOf(question, QAccessible::Name), QStringLiteral("Confirm"));
    QCOMPARE(textOf(question, QAccessible::Description), QStringLiteral("Delete project Roads?"));
    m_view->pressKey(Qt::Key_Escape);
    QVERIFY(!awaitTask(std::move(answer)));
    QTRY_VERIFY(m_view->popupGone(QStringLiteral("confirmDialog")));

    QVERIFY(make(R"(DateField { objectName: "due"; label: "Due date"; value: "2024-03-05"
                                property string picked; onActivated: date => picked = date })"));
    QVERIFY(m_view->click(QStringLiteral("dueField")));
    QVERIFY(m_view->waitForPopup(QStringLiteral("duePicker")));
    QCOMPARE(textOf(popupItem(*m_view, QStringLiteral("duePicker")), QAccessible::Name), QStringLiteral("Due date"));
    QQuickItem* grid = m_view->find(QStringLiteral("duePickerGrid"));
    QVERIFY(grid != nullptr);
    QStringList days;
    for (QQuickItem* cell : grid->childItems()) {
      QAccessibleInterface* day = QAccessible::queryAccessibleInterface(cell);
      if (day == nullptr) continue;  // a blank cell, or the grid's own parts
      QCOMPARE(day->role(), QAccessible::Button);
      QCOMPARE(day->actionInterface()->actionNames().count(QAccessibleActionInterface::pressAction()), 1);
      days << day->text(QAccessible::Name);
    }
    QCOMPARE(days.size(), 31);  // March 2024, which starts on a Friday
    QCOMPARE(days.first(), QStringLiteral("Friday, 1 March 2024"));
    QCOMPARE(days.last(), QStringLiteral("Sunday, 31 March 2024"));
    QAccessible::queryAccessibleInterface(m_view->find(QStringLiteral("duePickerDay:2024-03-12")))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(m_view->popupGone(QStringLiteral("duePicker")));
    QCOMPARE(m_view->find(QStringLiteral("due"))->property("picked").toString(), QStringLiteral("2024-03-12"));
  }
  // A reader's Press and Toggle on the kit's check box and switch do what
  // Space does (Qt's own answer to them does nothing): the box turns and says
  // clicked; a held one says clicked and stays.
  void checkablesAnswerPressAndToggle_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("turns");
    QTest::newRow("check box") << u"MyCheckBox"_s << true;
    QTest::newRow("held check box") << u"MyCheckBox { held: true }"_s << false;
    QTest::newRow("switch") << u"MySwitch"_s << true;
    QTest::newRow("held switch") << u"MySwitch { held: true }"_s << false;
  }
  void checkablesAnswerPressAndToggle() {
    QFETCH(QString, control);
    QFETCH(bool, turns);
    QString type = control.section(u' ', 0, 0);
    QString body = control.contains(u'{') ? control.section(u'{', 1).chopped(1) : QString();
    QVERIFY(make(u"%1 { objectName: \"box\"; text: \"Remember me\"; Accessible.ignored: false; property int clicks: 0; onClicked: clicks++; %2 }"_s
                     .arg(type, body)));
    QQuickItem* box = m_view->find(u"box"_s);
    QVERIFY(box != nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible != nullptr && accessible->actionInterface() != nullptr);
    const QStringList actions = accessible->actionInterface()->actionNames();
    QCOMPARE(actions.count(QAccessibleActionInterface::pressAction()), 1);
    QCOMPARE(actions.count(QAccessibleActionInterface::toggleAction()), 1);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(box->property("clicks").toInt(), 1);
    QCOMPARE(box->property("checked").toBool(), turns);
    QVERIFY(accessible->state().checked == turns);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QTRY_COMPARE(box->property("clicks").toInt(), 2);
    QCOMPARE(box->property("checked").toBool(), false);
  }

  // A name is heard whole however long (a label's words, a button's), and
  // keeps its text past a U+0000 (read as the box drawn for it).
  void namesAreHeardWhole_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    const QString face = QString::fromUcs4(U"\U0001F600");
    const QString explanation = u"The zip file should have subfolders with images inside each subfolder, the subfolders` "
                                u"names will be created as image categories/classes(if they dont exist in the database) and "
                                u"images inside each subfolder will be saved under the subfolder category name"_s;
    QTest::newRow("short") << u"MyButton"_s << u"Save"_s << u"Save"_s;
    QTest::newRow("10,000 characters") << u"MyButton"_s << QString(10000, u'a') << QString(10000, u'a');
    QTest::newRow("a label's 300 characters") << u"MyText"_s << explanation << explanation;
    QTest::newRow("a character beyond the first plane at 200")
        << u"MyButton"_s << QString(198, u'a') + face + u"bc"_s << QString(198, u'a') + face + u"bc"_s;
    QTest::newRow("a U+0000") << u"MyButton"_s << u"Invoice"_s + QChar(0) + u"2026"_s << u"Invoice\uFFFD2026"_s;
  }
  void namesAreHeardWhole() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    QCOMPARE(ReaderAccessible::spoken(name), spoken);
    const QString quoted = QString(name).replace(QChar(0), u"\\u0000"_s);
    QVERIFY(make(control == u"MyText"_s ? u"MyText { objectName: \"b\"; Layout.fillWidth: true; text: \"%1\" }"_s.arg(quoted)
                                        : u"MyButton { objectName: \"b\"; Accessible.name: \"%1\" }"_s.arg(quoted)));
    QCOMPARE(textOf(m_view->find(u"b"_s), QAccessible::Name), spoken);
  }

  // A text drawn from markup of its own (styled or rich, a MyText's or a
  // plain Text's) is heard as the words it draws; a plain text keeps its "<"
  // as drawn. The check finds markup in any name where it would be spoken.
  void markupIsNeverSpoken_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<bool>("fault");
    QTest::newRow("styled MyText")
        << uR"(MyText { objectName: "t"; textFormat: Text.StyledText
                         text: "Why not try refreshing your page? or you can contact<b> Support</b>" })"_s
        << u"Why not try refreshing your page? or you can contact Support"_s << false;
    QTest::newRow("rich MyText")
        << uR"(MyText { objectName: "t"; textFormat: Text.RichText
                         text: "You can use the mark tag to <span style='background-color:#FFEB3B'>highlight</span> text." })"_s
        << u"You can use the mark tag to highlight text."_s << false;
    // (Named by its text, as Qt names a Text while a reader listens.)
    QTest::newRow("styled Text")
        << uR"(Text { objectName: "t"; textFormat: Text.StyledText; Accessible.name: text
                       text: "<font color='#808080'><b>Business ID :</b></font> b-duka-001" })"_s
        << u"Business ID : b-duka-001"_s << false;
    QTest::newRow("plain MyText drawn as written")
        << uR"(MyText { objectName: "t"; text: "Use <b> & </b> around a word" })"_s << u"Use <b> & </b> around a word"_s << false;
    QTest::newRow("a button named by markup")
        << uR"(MyButton { objectName: "t"; Accessible.name: "<b>Save</b> the draft" })"_s << u"<b>Save</b> the draft"_s << true;
  }
  void markupIsNeverSpoken() {
    QFETCH(QString, control);
    QFETCH(QString, spoken);
    QFETCH(bool, fault);
    QVERIFY(make(control));
    QCOMPARE(textOf(m_view->find(u"t"_s), QAccessible::Name), spoken);
    const QStringList faults = shownAccessibilityFaults(m_view->window());
    const bool found = std::any_of(faults.cbegin(), faults.cend(),
                                   [](const QString& line) { return line.startsWith(u"a name that carries markup"_s); });
    QVERIFY2(found == fault, qPrintable(faults.join(u'\n')));
  }

  // A field is named by the label drawn above or before it, its hint (drawn
  // inside it while empty) its description: the check finds a field named by
  // its hint beside a label, or by a hint not drawn while it holds text.
  void fieldsAreNamedByTheirLabels_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("fault");
    QTest::newRow("area named by its label") << uR"(
        MyText { text: "Message" }
        FormArea { objectName: "f"; placeholderText: "Enter your message"; accessibleName: "Message" })"_s << QString();
    QTest::newRow("area named by its hint under a label") << uR"(
        MyText { text: "Message" }
        FormArea { objectName: "f"; placeholderText: "Enter your message" })"_s
        << u"a field named by its placeholder \"Enter your message\" beside its label \"Message\""_s;
    QTest::newRow("field named by its hint after a label") << uR"(
        RowLayout { MyText { text: "Postcode" } TextField { objectName: "f"; placeholderText: "ZIP"; Accessible.name: "ZIP" } })"_s
        << u"a field named by its placeholder \"ZIP\" beside its label \"Postcode\""_s;
    QTest::newRow("hint alone, where the eye reads it") << uR"(
        FormArea { objectName: "f"; placeholderText: "Text to predict" })"_s << QString();
    QTest::newRow("hint not drawn while it holds text") << uR"(
        TextField { objectName: "f"; placeholderText: "Hint text goes here"; Accessible.name: "Hint text goes here"; text: "Hello" })"_s
        << u"a field named by its placeholder \"Hint text goes here\", not drawn while it holds text"_s;
    QTest::newRow("form field with its label") << uR"(
        FormField { objectName: "f"; label: "Email"; placeholderText: "Enter your email" })"_s << QString();
  }
  void fieldsAreNamedByTheirLabels() {
    QFETCH(QString, control);
    QFETCH(QString, fault);
    QVERIFY(make(control));
    QVERIFY(m_view->waitForFrame());
    QStringList named = shownAccessibilityFaults(m_view->window()).filter(u"a field named by its placeholder"_s);
    if (fault.isEmpty()) QVERIFY2(named.isEmpty(), qPrintable(named.join(u'\n')));
    else QVERIFY2(named.size() == 1 && named.first().startsWith(fault), qPrintable(named.join(u'\n')));
  }

  // A dialog is described by the first text its content shows, taken as it
  // shows: not a text hidden then (a failure's Retry, behind a spinner), and
  // none while it shows no text. The check finds a pop-up described by words
  // it does not show.
  void dialogsAreDescribedByWhatTheyShow_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("fault");
    QTest::newRow("its first text shown") << uR"(RouteDialog { objectName: "d"; heading: "Upload"
        MyButton { visible: false; MyText { text: "Retry" } }
        MyText { Layout.fillWidth: true; text: "Pick a file of at most 10 MB" } })"_s
                                          << u"Pick a file of at most 10 MB"_s << false;
    QTest::newRow("a spinner alone") << uR"(RouteDialog { objectName: "d"; heading: "Generate exam"
        BusyIndicator { running: true }
        MyButton { visible: false; MyText { text: "Retry" } } })"_s << QString() << false;
    QTest::newRow("words it does not show") << uR"(RoutePopup { objectName: "d"; accessibleName: "Upload"
        accessibleDescription: "Retry"; MyText { text: "Pick a file" } })"_s << u"Retry"_s << true;
  }
  void dialogsAreDescribedByWhatTheyShow() {
    QFETCH(QString, dialog);
    QFETCH(QString, description);
    QFETCH(bool, fault);
    QVERIFY(make(u"Item { %1 }"_s.arg(dialog)));
    QObject* popup = m_view->popups(u"d"_s).value(0);
    QVERIFY(popup != nullptr);
    QMetaObject::invokeMethod(popup, "open");
    QVERIFY(m_view->waitForPopup(u"d"_s));
    QCOMPARE(textOf(popupItem(*m_view, u"d"_s), QAccessible::Description), description);
    const QStringList faults = shownAccessibilityFaults(m_view->window()).filter(u"described by words it does not show"_s);
    QVERIFY2(faults.isEmpty() != fault, qPrintable(faults.join(u'\n')));
    QMetaObject::invokeMethod(popup, "close");
    QTRY_VERIFY(m_view->popupGone(u"d"_s));
  }

  // The left menu's entry of the page shown, drawn highlighted, is the one
  // selected for a reader, beside the page, condensed (a group's glyph for
  // a page of its group) and in the drawer of the small window; opening
  // another page by the menu moves the selection.
  void theCurrentMenuEntryIsSelected_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("condensed");
    QTest::newRow("beside the page") << 1280 << false;
    QTest::newRow("condensed") << 1280 << true;
    QTest::newRow("in the drawer") << 390 << false;
  }
  void theCurrentMenuEntryIsSelected() {
    QFETCH(int, width);
    QFETCH(bool, condensed);
    m_view.reset();
    m_env.reset();
    SignedInView session;
    QVERIFY(session.start(width, 800));
    ViewHarness* view = session.view();
    if (AppNotifier::instance()->leftBarCondensed() != condensed) AppNotifier::instance()->toggleLeftBarCondensed();
    const auto uncondense = qScopeGuard([] {
      if (AppNotifier::instance()->leftBarCondensed()) AppNotifier::instance()->toggleLeftBarCondensed();
    });
    // The menu's entries as a reader finds them: selected or not (the
    // drawer opened for them in the small window).
    const auto selected = [view](const QString& entry) -> std::optional<bool> {
      if (ViewHarness::shown(view->find(u"drawerButton"_s)) && !view->popupOpen(u"leftDrawer"_s)) {
        if (!view->click(u"drawerButton"_s) || !view->waitForPopup(u"leftDrawer"_s)) return std::nullopt;
      }
      QQuickItem* item = ViewHarness::firstItem(view->window()->contentItem(), [&entry](QQuickItem* each) {
        return each->objectName() == entry && ViewHarness::shown(each);
      });
      QAccessibleInterface* accessible = accessibleOf(item);
      if (accessible == nullptr || !accessible->state().selectable) return std::nullopt;
      return bool(accessible->state().selected);
    };
    const QString grouped = condensed ? u"menuGroupHeader:learning"_s : u"menu:"_s + RoutesName::courses();
    QVERIFY(session.openByMenu(RoutesName::contact()));
    QCOMPARE(selected(u"menu:"_s + RoutesName::contact()), std::optional<bool>(true));
    QCOMPARE(selected(u"menu:"_s + RoutesName::dashboard()), std::optional<bool>(false));
    QVERIFY(session.openByMenu(RoutesName::courses()));
    QCOMPARE(selected(grouped), std::optional<bool>(true));
    QCOMPARE(selected(u"menu:"_s + RoutesName::contact()), std::optional<bool>(false));
    QCOMPARE(selected(u"menu:"_s + RoutesName::dashboard()), std::optional<bool>(false));
  }

  // A control drawn turned off (by itself or by an item around it) is
  // disabled for a reader and takes no focus; a read-only text is not
  // editable; a reader hears a control turned on again.
  void turnedOffAndReadOnlyAreTold_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<bool>("editable");
    QTest::newRow("kit button") << u"MyButton { objectName: \"c\"; enabled: false; MyText { text: \"Predict\" } }"_s
                                << true << false;
    QTest::newRow("toolkit button") << u"Button { objectName: \"c\"; text: \"Previous\"; enabled: false }"_s << true << false;
    QTest::newRow("inside a turned-off row")
        << u"Item { objectName: \"row\"; enabled: false; width: 200; height: 40; MyCheckBox { objectName: \"c\"; text: \"Remember\" } }"_s
        << true << false;
    QTest::newRow("turned on") << u"MyButton { objectName: \"c\"; MyText { text: \"Predict\" } }"_s << false << false;
    QTest::newRow("read-only text") << u"TextArea { objectName: \"c\"; readOnly: true; text: \"Note\" }"_s << false
                                    << false;
    QTest::newRow("editable text") << u"TextArea { objectName: \"c\"; text: \"Note\" }"_s << false << true;
  }
  void turnedOffAndReadOnlyAreTold() {
    QFETCH(QString, control);
    QFETCH(bool, disabled);
    QFETCH(bool, editable);
    QVERIFY(make(control));
    QAccessible::setActive(true);  // the toolkit's controls publish their roles
    QQuickItem* item = m_view->find(u"c"_s);
    QAccessibleInterface* accessible = accessibleOf(item);
    QVERIFY(accessible != nullptr);
    QCOMPARE(bool(accessible->state().disabled), disabled);
    QCOMPARE(bool(accessible->state().editable), editable);
    if (disabled) {
      QVERIFY(!accessible->state().focusable);
      Heard heard;
      QQuickItem* row = m_view->find(u"row"_s);
      (row != nullptr ? row : item)->setEnabled(true);
      QVERIFY(!accessible->state().disabled);
      QCOMPARE(std::count_if(heard.events.cbegin(), heard.events.cend(),
                             [item](const Heard::Event& e) { return e.type == QAccessible::StateChanged && e.object == item; }),
               1);
    }
  }

  // A pop-up that blocks the page is modal; a drop-down says whether its list
  // is open (the kit's, and the toolkit's), and is pressed open by its action.
  void popupsAndDropDownsSayTheirState() {
    QVERIFY(make(uR"(
      Item {
        Popup { objectName: "blocking"; modal: true; width: 100; height: 100 }
        Popup { objectName: "beside"; width: 100; height: 100 }
        SearchableDropDown { objectName: "kit"; label: "Kind"; choices: ["Toast", "Banner"] }
        ComboBox { objectName: "toolkit"; model: ["Toast", "Banner"] }
      })"_s));
    QAccessible::setActive(true);
    for (const auto& [popupName, modal] : {std::pair{u"blocking"_s, true}, std::pair{u"beside"_s, false}}) {
      QObject* popup = m_view->popups(popupName).value(0);
      QVERIFY(popup != nullptr);
      QMetaObject::invokeMethod(popup, "open");
      QVERIFY(m_view->waitForPopup(popupName));
      QAccessibleInterface* accessible = accessibleOf(popup->property("contentItem").value<QQuickItem*>()->parentItem());
      QVERIFY(accessible != nullptr);
      QCOMPARE(bool(accessible->state().modal), modal);
      QMetaObject::invokeMethod(popup, "close");
      QTRY_VERIFY(m_view->popupGone(popupName));
    }
    for (const QString& box : {u"kitField"_s, u"toolkit"_s}) {
      QAccessibleInterface* accessible = accessibleOf(m_view->find(box));
      QVERIFY2(accessible != nullptr && accessible->state().expandable, qPrintable(box));
      QVERIFY(!accessible->state().expanded);
      accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      QTRY_VERIFY2(accessible->state().expanded, qPrintable(box));
      accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      m_view->pressKey(Qt::Key_Escape);
      QTRY_VERIFY2(!accessible->state().expanded, qPrintable(box));
    }
  }

  // The toolkit's buttons, a menu's entries and a list's delegates are
  // pressed by a reader's action as by a click (Qt 6.4's own Press does
  // nothing), listed once; a glyph made a menu button lists the Press it
  // answers (Qt 6.4 lists none for its role).
  void toolkitButtonsArePressedByTheirAction() {
    QVERIFY(make(uR"(
      Item {
        property int presses: 0
        Button { objectName: "button"; text: "Send"; onClicked: parent.presses++ }
        ItemDelegate { objectName: "delegate"; y: 50; text: "Invoice"; onClicked: parent.presses++ }
        Menu { id: menu; objectName: "menu"; MenuItem { objectName: "entry"; text: "Log out"; onTriggered: menu.parent.presses++ } }
        Rectangle {
          objectName: "glyph"; y: 100; width: 24; height: 24
          Accessible.role: Accessible.ButtonMenu; Accessible.name: "Chat menu"
          function accessiblePressAction(): void { parent.presses++ }
        }
      })"_s));
    QAccessible::setActive(true);
    QQuickItem* scene = m_view->find(u"button"_s)->parentItem();
    QObject* menu = m_view->popups(u"menu"_s).value(0);
    QVERIFY(menu != nullptr);
    QMetaObject::invokeMethod(menu, "open");
    QVERIFY(m_view->waitForPopup(u"menu"_s));
    int presses = 0;
    for (const QString& part : {u"button"_s, u"delegate"_s, u"entry"_s, u"glyph"_s}) {
      QAccessibleInterface* accessible = accessibleOf(m_view->find(part));
      QVERIFY2(accessible != nullptr && accessible->actionInterface() != nullptr, qPrintable(part));
      QCOMPARE(accessible->actionInterface()->actionNames().count(QAccessibleActionInterface::pressAction()), 1);
      accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      ++presses;
      QTRY_COMPARE(scene->property("presses").toInt(), presses);
    }
  }

  // A message is an alert a reader hears once when it shows, and again
  // whenever its words change while it shows; not while it is hidden. The
  // window's snack bar is one. (Qt tells of a change only while a reader is
  // active, which it never is offscreen: the test tells what Qt would.)
  void messagesAreAnnouncedOnce() {
    Heard heard;
    const auto tell = [](QQuickItem* item, QAccessible::Event type) {
      QAccessibleEvent event(item, type);
      ReaderAccessible::handle(&event);
    };
    QVERIFY(make(uR"(MyText { objectName: "message"; alert: true; visible: false; text: "Wrong password" })"_s));
    QQuickItem* message = m_view->find(u"message"_s);
    QCOMPARE(accessibleOf(message)->role(), QAccessible::AlertMessage);
    tell(message, QAccessible::NameChanged);
    QTest::qWait(0);
    QVERIFY(heard.announced().isEmpty());
    message->setVisible(true);
    tell(message, QAccessible::ObjectShow);
    QVERIFY(heard.announced().isEmpty());  // once its words are there
    QTRY_COMPARE(heard.announced(), QStringList{u"Wrong password"_s});
    message->setProperty("text", u"Task created successfully"_s);
    tell(message, QAccessible::NameChanged);
    tell(message, QAccessible::NameChanged);
    QTRY_COMPARE(heard.announced(), (QStringList{u"Wrong password"_s, u"Task created successfully"_s}));
    message->setVisible(false);
    message->setProperty("text", u"Check your email"_s);
    tell(message, QAccessible::NameChanged);
    QTest::qWait(50);
    QCOMPARE(heard.announced().size(), 2);

    heard.events.clear();
    MessageHub::instance()->showSnackBar(u"No active account found with the given credentials"_s, Qt::red);
    QQuickItem* bar = nullptr;
    QTRY_VERIFY((bar = m_view->find(u"snackBarText"_s)) != nullptr && bar->isVisible());
    tell(bar, QAccessible::ObjectShow);
    QTRY_COMPARE(heard.announced(), QStringList{u"No active account found with the given credentials"_s});
    MessageHub::instance()->resetForTesting();

    // The same words twice in a row (the second next in the queue): the bar
    // stays and its words do not change, yet the second is heard too.
    heard.events.clear();
    MessageHub::instance()->showSnackBar(u"Request submitted successfully"_s, Qt::darkGreen, 100);
    MessageHub::instance()->showSnackBar(u"Request submitted successfully"_s, Qt::darkGreen);
    QTRY_VERIFY(bar->isVisible());
    tell(bar, QAccessible::ObjectShow);
    QTRY_COMPARE(heard.announced(), QStringList(2, u"Request submitted successfully"_s));
    QTest::qWait(50);
    QCOMPARE(heard.announced().size(), 2);
    MessageHub::instance()->resetForTesting();
  }

  // The update handler is installed once and stays: an event raised while the
  // bridge handles another (the bridge asking the tree may make an item tell
  // a change) comes through it, a password's text masked; and a handler
  // another layer installs after it is never put aside by an event of ours
  // going out (it was, when ours stepped aside around each event).
  void theUpdateHandlerStaysInstalled() {
    QVERIFY(make(uR"(FormField { objectName: "secret"; label: "Password"; password: true })"_s));
    QQuickItem* input = ViewHarness::firstItem(m_view->find(u"secret"_s),
                                               [](QQuickItem* each) { return each->inherits("QQuickTextInput"); });
    QVERIFY(input != nullptr);
    // The bridge (offscreen, Qt has none): what it gets; while it handles the
    // first event, the password field tells of typed text.
    QList<std::pair<QAccessible::Event, QString>> bridged;
    bool nested = false;
    ReaderAccessible::setBridge([&](QAccessibleEvent* event) {
      bridged.append({event->type(), event->type() == QAccessible::TextInserted
                                         ? static_cast<QAccessibleTextInsertEvent*>(event)->textInserted()
                                         : QString()});
      if (nested) return;
      nested = true;
      QAccessibleTextInsertEvent typed(input, 0, u"hunter2"_s);
      tellAsQtDoes(&typed);
    });
    const auto noBridge = qScopeGuard([] { ReaderAccessible::setBridge(nullptr); });
    QAccessibleEvent focused(input, QAccessible::Focus);
    tellAsQtDoes(&focused);
    QCOMPARE(bridged.size(), 2);
    QCOMPARE(bridged.at(0).first, QAccessible::Focus);
    QCOMPARE(bridged.at(1).first, QAccessible::TextInserted);
    QCOMPARE(bridged.at(1).second.size(), 7);
    QVERIFY2(!bridged.at(1).second.contains(u"hunter2"_s), "a nested event went out unmasked");

    // A later layer, handing every event on to ours.
    static QAccessible::UpdateHandler ours = nullptr;
    static int laterHeard = 0;
    static const QAccessible::UpdateHandler later = [](QAccessibleEvent* event) {
      ++laterHeard;
      ours(event);
    };
    laterHeard = 0;
    ours = QAccessible::installUpdateHandler(later);
    QVERIFY(ours != nullptr);
    const auto oursAgain = qScopeGuard([] { QAccessible::installUpdateHandler(ours); });
    bridged.clear();
    // Our own telling (a control turned off), then Qt's through the layer.
    QAccessible::State off;
    off.disabled = true;
    QAccessibleStateChangeEvent turnedOff(input, off);
    ReaderAccessible::handle(&turnedOff);
    tellAsQtDoes(&focused);
    QCOMPARE(laterHeard, 1);
    QCOMPARE(bridged.size(), 2);
    QVERIFY2(QAccessible::installUpdateHandler(ours) == later, "the later layer's handler was put aside");
  }

  // Messages shown at once (a form's, after an empty Send) are heard in the
  // order the eye reads them, top to bottom, whatever order their bindings
  // showed them in.
  void messagesShownAtOnceAreHeardTopDown() {
    Heard heard;
    QVERIFY(make(uR"(
      MyText { objectName: "firstMessage"; alert: true; text: "Name is required" }
      MyText { objectName: "secondMessage"; alert: true; text: "Email is required" }
      MyText { objectName: "thirdMessage"; alert: true; text: "Password is required" })"_s));
    QVERIFY(m_view->waitForFrame());
    for (const QString& shown : {u"thirdMessage"_s, u"secondMessage"_s, u"firstMessage"_s}) {
      QAccessibleEvent event(m_view->find(shown), QAccessible::ObjectShow);
      ReaderAccessible::handle(&event);
    }
    QTRY_COMPARE(heard.announced(),
                 (QStringList{u"Name is required"_s, u"Email is required"_s, u"Password is required"_s}));
  }

  // A list that keeps the keyboard (its rows move under the arrows: the
  // FAQ's questions, the notifications' cards, Multiple Select) tells a
  // reader of the row under its highlight when it takes the focus and as it
  // moves; a list out of the focus tells nothing.
  void keyboardListsTellTheRowUnderTheHighlight() {
    QVERIFY(make(uR"(ListView {
      objectName: "rows"; Layout.preferredWidth: 200; Layout.preferredHeight: 200
      activeFocusOnTab: true; keyNavigationEnabled: true; highlightMoveDuration: 0
      Accessible.role: Accessible.List; Accessible.name: "Questions"
      model: ["Pricing", "Refunds", "Accounts"]
      delegate: Item {
        required property string modelData
        objectName: "row:" + modelData; width: 200; height: 40
        Accessible.role: Accessible.ListItem; Accessible.name: modelData
      }
    })"_s));
    auto* rows = m_view->find(u"rows"_s);
    QVERIFY(accessibleOf(rows) != nullptr);  // a reader has met it
    Heard heard;
    const auto focused = [&heard] {
      QStringList rowNames;
      for (const Heard::Event& event : heard.events) {
        if (event.type == QAccessible::Focus && event.role == QAccessible::ListItem) rowNames << event.name;
      }
      return rowNames;
    };
    rows->setProperty("currentIndex", 1);
    QTest::qWait(0);
    QVERIFY(focused().isEmpty());
    rows->forceActiveFocus(Qt::TabFocusReason);
    QTRY_COMPARE(focused(), QStringList{u"Refunds"_s});
    m_view->pressKey(Qt::Key_Down);
    QTRY_COMPARE(focused(), (QStringList{u"Refunds"_s, u"Accounts"_s}));
    m_view->pressKey(Qt::Key_Up);
    QTRY_COMPARE(focused(), (QStringList{u"Refunds"_s, u"Accounts"_s, u"Refunds"_s}));
  }

  // Every Tab stop is in a reader's tree with a role: a glyph that takes the
  // focus but was never given a role, or was left out of the tree, is a fault
  // of the check; a named button is not.
  void tabStopsAReaderNeverMeetsAreFaults_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("fault");
    QTest::newRow("glyph without a role") << u"Item { objectName: \"more\"; width: 24; height: 24; activeFocusOnTab: true }"_s
                                          << true;
    QTest::newRow("button left out of the tree")
        << u"Button { objectName: \"more\"; text: \"More\"; activeFocusOnTab: true; Accessible.ignored: true }"_s << true;
    QTest::newRow("named button") << u"Button { objectName: \"more\"; text: \"More\"; activeFocusOnTab: true }"_s << false;
  }
  void tabStopsAReaderNeverMeetsAreFaults() {
    QFETCH(QString, control);
    QFETCH(bool, fault);
    QVERIFY(make(control));
    const QStringList faults = shownAccessibilityFaults(m_view->window());
    const bool found = std::any_of(faults.cbegin(), faults.cend(), [](const QString& line) {
      return line.startsWith(u"a Tab stop a reader never meets"_s) && line.contains(u"more"_s);
    });
    QVERIFY2(found == fault, qPrintable(faults.join(u'\n')));
  }

  // A range slider's two thumbs are sliders a reader tells apart by their
  // ends, each with the value it shows.
  void rangeThumbsAreSlidersByTheirEnds() {
    QVERIFY(make(uR"(MyRangeSlider { objectName: "price"; Accessible.name: "Price"; from: 0; to: 100
                                     first.value: 20; second.value: 80 })"_s));
    auto* slider = m_view->find(u"price"_s);
    QVERIFY(slider != nullptr);
    for (const auto& [end, handle, value] : {std::tuple{u"Lowest"_s, "first", u"20"_s}, std::tuple{u"Highest"_s, "second", u"80"_s}}) {
      auto* thumb = slider->property(handle).value<QObject*>()->property("handle").value<QQuickItem*>();
      QAccessibleInterface* accessible = accessibleOf(thumb);
      QVERIFY(accessible != nullptr);
      QCOMPARE(accessible->role(), QAccessible::Slider);
      QCOMPARE(accessible->text(QAccessible::Name), u"Price, "_s + end);
      QVERIFY2(accessible->text(QAccessible::Description).contains(value), qPrintable(accessible->text(QAccessible::Description)));
    }
  }

  // A time picker's wheels are spin buttons named by what they turn, with
  // the value shown, which Down turns.
  void timeWheelsAreSpinButtons() {
    QVERIFY(make(uR"(TimeField { objectName: "due"; label: "Reminder"; value: "09:30" })"_s));
    QVERIFY(m_view->click(u"dueField"_s));
    QVERIFY(m_view->waitForPopup(u"duePicker"_s));
    QQuickItem* hours = m_view->find(u"duePickerHours"_s);
    QAccessibleInterface* wheel = accessibleOf(hours);
    QVERIFY(wheel != nullptr);
    QCOMPARE(wheel->role(), QAccessible::SpinBox);
    QCOMPARE(wheel->text(QAccessible::Name), u"Hours"_s);
    QVERIFY(wheel->valueInterface() != nullptr);
    QCOMPARE(wheel->valueInterface()->currentValue().toInt(), 9);
    QTRY_VERIFY(hours->hasActiveFocus());
    m_view->pressKey(Qt::Key_Down);
    QCOMPARE(wheel->valueInterface()->currentValue().toInt(), 10);
    QCOMPARE(accessibleOf(m_view->find(u"duePickerMinutes"_s))->valueInterface()->currentValue().toInt(), 30);
    m_view->pressKey(Qt::Key_Escape);
  }
};

QTEST_MAIN(TestViewReaderNames)
#include "tst_view_reader_names.moc"
