// What a screen reader hears of the kit's pop-ups and fields: a drop-down's
// filter, list, pop-up and options, the option under a choice list's
// highlight as it moves, a confirmation, a calendar and its days, and a
// field's message read as its description.
#include "helpers/utils/message_hub.h"
#include "support/await_task.h"
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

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
};

QTEST_MAIN(TestViewReaderNames)
#include "tst_view_reader_names.moc"
