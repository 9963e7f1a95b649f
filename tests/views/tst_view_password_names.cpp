// A screen reader hears every kit password field by its label: the field's
// accessible name is its label and its role a password edit, whether the
// reader started before or after the field was made; its name, description,
// help and value do not hold the typed text, and its text, read through the
// text interface, is the bullets drawn on screen.
#include "helpers/widgets/masked_password_accessible.h"
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {

QQuickItem* passwordInputIn(QQuickItem* item) {
  return ViewHarness::firstItem(item, [](QQuickItem* each) {
    return each->inherits("QQuickTextInput") && each->property("echoMode").toInt() == 2;  // Password
  });
}

}  // namespace

class TestViewPasswordNames : public QObject {
  Q_OBJECT

 private slots:
  void passwordFieldsAreNamedAndKeepTheirText_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("floating field") << R"(FloatingField { width: 300; label: "Password"; password: true })"
                                    << "Password";
    QTest::newRow("floating field, hint only")
        << R"(FloatingField { width: 300; placeholderText: "Your password"; password: true })" << "Your password";
    QTest::newRow("form field") << R"(FormField { width: 300; label: "New password"; password: true })"
                                << "New password";
    QTest::newRow("dialog field") << R"(ModalField { width: 300; label: "Secret key"; secret: true })"
                                  << "Secret key";
    QTest::newRow("validated field")
        << R"(CommonValidationForm { width: 300; placeholderText: "Password"; password: true })" << "Password";
    QTest::newRow("sample field") << R"(SampleField { width: 300; placeholderText: "Password"; password: true })"
                                  << "Password";
  }
  void passwordFieldsAreNamedAndKeepTheirText() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    TestEnvironment env;
    env.initStorage();
    ViewHarness view;
    QVERIFY(view.start(600, 400));
    MaskedPasswords::install();
    // A reader that starts listening after the field was made (as the sign-in
    // page is, before the accessibility bus answers), and one already there.
    for (bool readerFirst : {false, true}) {
      QAccessible::setActive(readerFirst);
      QQmlComponent component(qmlEngine(view.root()));
      component.setData(QStringLiteral(R"(
        import QtQuick
        import QtQuick.Controls
        import Norvia
        import Norvia.Core
        Item { width: 600; height: 400; %1 })")
                            .arg(control)
                            .toUtf8(),
                        QUrl());
      std::unique_ptr<QObject> made(component.create());
      QVERIFY2(made != nullptr, qPrintable(component.errorString()));
      auto* scene = qobject_cast<QQuickItem*>(made.get());
      scene->setParentItem(view.window()->contentItem());
      QQuickItem* input = passwordInputIn(scene);
      QVERIFY(input != nullptr);
      QAccessible::setActive(true);

      // Given the focus by a reader, and typed by the user as it listens.
      QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(input);
      QVERIFY(reader != nullptr && reader->actionInterface() != nullptr);
      reader->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
      QTRY_VERIFY(input->hasActiveFocus());
      for (char key : QByteArrayLiteral("hunter2typed")) QTest::keyClick(view.window(), key);
      QCOMPARE(input->property("text").toString(), QStringLiteral("hunter2typed"));

      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(input);
      QVERIFY(accessible != nullptr);
      QCOMPARE(accessible->role(), QAccessible::EditableText);
      QVERIFY(accessible->state().passwordEdit);
      QCOMPARE(accessible->text(QAccessible::Name), name);
      for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Help, QAccessible::Value})
        QVERIFY2(!accessible->text(kind).contains(QStringLiteral("hunter2")), qPrintable(accessible->text(kind)));
      // Its text, as a reader's text interface reads it, is the bullets drawn.
      QAccessibleTextInterface* text = accessible->textInterface();
      QVERIFY(text != nullptr);
      const QString drawn(12, input->property("passwordCharacter").toString().at(0));
      QCOMPARE(text->characterCount(), 12);
      QCOMPARE(text->text(0, text->characterCount()), drawn);
      QCOMPARE(accessible->text(QAccessible::Value), drawn);
    }
    ViewHarness::clearMessages();
  }
};

QTEST_MAIN(TestViewPasswordNames)
#include "tst_view_password_names.moc"
