// A screen reader hears every kit password field by its label: the field's
// accessible name is its label and its role a password edit, whether the
// reader started before or after the field was made; its name, description,
// help and value do not hold the typed text, and its text, read through the
// text interface, is the bullets drawn on screen. Every text question a reader
// asks of a field (by character, word, sentence, line or paragraph, at, before
// and after an offset) is answered at once, over the bullets of a password,
// and the show/hide button at a masked field's end stays in the reader's tree.
#include "helpers/widgets/reader_accessible.h"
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

QQuickItem* passwordInputIn(QQuickItem* item) {
  return ViewHarness::firstItem(item, [](QQuickItem* each) {
    return each->inherits("QQuickTextInput") && each->property("echoMode").toInt() == 2;  // Password
  });
}

/// A scene of the controls given, made in the view's window (the caller owns it).
std::unique_ptr<QObject> makeScene(ViewHarness& view, const QString& controls) {
  QQmlComponent component(qmlEngine(view.root()));
  component.setData(QStringLiteral(R"(
    import QtQuick
    import QtQuick.Controls
    import Norvia
    import Norvia.Core
    Item { width: 600; height: 400; %1 })")
                        .arg(controls)
                        .toUtf8(),
                    QUrl());
  std::unique_ptr<QObject> made(component.create());
  if (made == nullptr) qWarning("%s", qPrintable(component.errorString()));
  if (auto* scene = qobject_cast<QQuickItem*>(made.get())) scene->setParentItem(view.window()->contentItem());
  return made;
}

/// The accessible children of an accessible object with this role and name.
QAccessibleInterface* childNamed(QAccessibleInterface* parent, QAccessible::Role role, const QString& name) {
  for (int i = 0; i < parent->childCount(); ++i) {
    QAccessibleInterface* child = parent->child(i);
    if (child != nullptr && child->role() == role && child->text(QAccessible::Name) == name) return child;
  }
  return nullptr;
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
    ReaderAccessible::install();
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

  // Qt's own answer to a word, sentence or line question loops for ever on a
  // text that does not start with such a unit (the bullets, "[3,128,128]"):
  // the window stopped answering. Over the bullets, the character is one
  // bullet and every other unit the whole text; nothing of the typed text's
  // words shows through. A plain field answers by its words, and what stands
  // between them.
  void textQuestionsAreAnsweredAtOnce_data() {
    QTest::addColumn<bool>("password");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    const QString typed = QStringLiteral("two words. x");  // 12 characters, words and a sentence
    const auto row = [&](const QByteArray& name, QAccessible::TextBoundaryType boundary, const char* question, int offset,
                         int start, int end) {
      QTest::newRow(name.constData()) << true << typed << int(boundary) << QString::fromLatin1(question) << offset << start
                                      << end;
    };
    row("character at the start", QAccessible::CharBoundary, "at", 0, 0, 1);
    row("character at the last", QAccessible::CharBoundary, "at", 11, 11, 12);
    row("character at the end", QAccessible::CharBoundary, "at", 12, 12, 12);
    row("character at -1 (the end)", QAccessible::CharBoundary, "at", -1, 12, 12);
    row("character before", QAccessible::CharBoundary, "before", 5, 4, 5);
    row("character before the start", QAccessible::CharBoundary, "before", 0, -1, -1);
    row("character after", QAccessible::CharBoundary, "after", 5, 6, 7);
    row("character after the last", QAccessible::CharBoundary, "after", 11, -1, -1);
    row("character past the end", QAccessible::CharBoundary, "at", 13, -1, -1);
    for (const auto& [boundary, name] : {std::pair{QAccessible::WordBoundary, "word"},
                                         std::pair{QAccessible::SentenceBoundary, "sentence"},
                                         std::pair{QAccessible::LineBoundary, "line"},
                                         std::pair{QAccessible::ParagraphBoundary, "paragraph"},
                                         std::pair{QAccessible::NoBoundary, "whole text"}}) {
      const QByteArray unit(name);
      row(unit + " at the start", boundary, "at", 0, 0, 12);
      row(unit + " at a blank", boundary, "at", 3, 0, 12);
      row(unit + " at the end", boundary, "at", 12, 0, 12);
      row(unit + " before", boundary, "before", 6, -1, -1);
      row(unit + " after", boundary, "after", 6, -1, -1);
    }
    QTest::newRow("word of an empty field") << true << QString() << int(QAccessible::WordBoundary) << u"at"_s << 0 << -1
                                            << -1;
    const QString shape = QStringLiteral("[3,128,128]");  // a CNN's input shape, as the training dialog shows it
    const auto plain = [&](const char* name, QAccessible::TextBoundaryType boundary, const char* question, int offset,
                           int start, int end) {
      QTest::newRow(name) << false << shape << int(boundary) << QString::fromLatin1(question) << offset << start << end;
    };
    plain("plain: word at a sign", QAccessible::WordBoundary, "at", 0, 0, 1);
    plain("plain: word at a number", QAccessible::WordBoundary, "at", 4, 1, 10);  // "3,128,128" is one number
    plain("plain: word at the end", QAccessible::WordBoundary, "at", 11, 10, 11);
    plain("plain: word before", QAccessible::WordBoundary, "before", 4, 0, 1);
    plain("plain: word after", QAccessible::WordBoundary, "after", 1, 10, 11);
    plain("plain: sentence", QAccessible::SentenceBoundary, "at", 0, 0, 11);
    plain("plain: line", QAccessible::LineBoundary, "at", 5, 0, 11);
    plain("plain: character", QAccessible::CharBoundary, "at", 3, 3, 4);
  }
  void textQuestionsAreAnsweredAtOnce() {
    QFETCH(bool, password);
    QFETCH(QString, typed);
    QFETCH(int, boundary);
    QFETCH(QString, question);
    QFETCH(int, offset);
    TestEnvironment env;
    env.initStorage();
    ViewHarness view;
    QVERIFY(view.start(600, 400));
    ReaderAccessible::install();
    QAccessible::setActive(true);
    const std::unique_ptr<QObject> scene = makeScene(
        view, QStringLiteral(R"(FormField { width: 300; label: "Password"; password: %1 })").arg(password ? "true" : "false"));
    QVERIFY(scene != nullptr);
    QQuickItem* input = ViewHarness::firstItem(qobject_cast<QQuickItem*>(scene.get()),
                                               [](QQuickItem* each) { return each->inherits("QQuickTextInput"); });
    QVERIFY(input != nullptr);
    input->setProperty("text", typed);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(input);
    QVERIFY(accessible != nullptr && accessible->textInterface() != nullptr);
    QAccessibleTextInterface* text = accessible->textInterface();

    int start = -2;
    int end = -2;
    const auto type = QAccessible::TextBoundaryType(boundary);
    const QString answer = question == u"at"_s       ? text->textAtOffset(offset, type, &start, &end)
                           : question == u"before"_s ? text->textBeforeOffset(offset, type, &start, &end)
                                                      : text->textAfterOffset(offset, type, &start, &end);
    QTEST(start, "start");
    QTEST(end, "end");
    const QString shown = password ? QString(typed.size(), input->property("passwordCharacter").toString().at(0)) : typed;
    QCOMPARE(answer, start < 0 ? QString() : shown.mid(start, end - start));
    QCOMPARE(text->cursorPosition(), input->property("cursorPosition").toInt());
    ViewHarness::clearMessages();
  }

  // The show/hide button at a password field's end is a child of the field in
  // the reader's tree, masked or not, a box named by what it does, on while
  // the text shows; a reader's press toggles the field.
  void theShowHideButtonStaysInTheTree_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("validated field") << R"(
      CommonValidationForm {
        id: form
        width: 300
        placeholderText: "Password"
        password: true
        trailingGlyph: form.password ? "eyeOff" : "eye"
        onTrailingTapped: form.password = !form.password
      })";
  }
  void theShowHideButtonStaysInTheTree() {
    QFETCH(QString, control);
    TestEnvironment env;
    env.initStorage();
    ViewHarness view;
    QVERIFY(view.start(600, 400));
    ReaderAccessible::install();
    QAccessible::setActive(true);
    const std::unique_ptr<QObject> scene = makeScene(view, control);
    QVERIFY(scene != nullptr);
    QQuickItem* input = passwordInputIn(qobject_cast<QQuickItem*>(scene.get()));
    QVERIFY(input != nullptr);

    QAccessibleInterface* masked = QAccessible::queryAccessibleInterface(input);
    QVERIFY(masked != nullptr && masked->state().passwordEdit);
    QAccessibleInterface* show = childNamed(masked, QAccessible::CheckBox, u"Show password"_s);
    QVERIFY2(show != nullptr, "the masked field lists no \"Show password\" box");
    QCOMPARE(show->parent(), masked);
    QCOMPARE(masked->indexOfChild(show), masked->childCount() - 1);
    QVERIFY(show->state().checkable);
    QVERIFY(!show->state().checked);
    QCOMPARE(show->actionInterface()->actionNames().count(QAccessibleActionInterface::pressAction()), 1);

    show->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(input->property("echoMode").toInt(), 0);  // Normal
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(input);
    QVERIFY(shown != nullptr && !shown->state().passwordEdit);
    QAccessibleInterface* hide = childNamed(shown, QAccessible::CheckBox, u"Show password"_s);
    QVERIFY2(hide != nullptr, "the shown field lists no \"Show password\" box");
    QVERIFY(hide->state().checked);
    ViewHarness::clearMessages();
  }
};

QTEST_MAIN(TestViewPasswordNames)
#include "tst_view_password_names.moc"
