// The gallery's sample forms: the validation page's six fields, the form
// elements page's values and pickers, the wizard's steps, the colour picker's
// arithmetic and the date and time dialogs' requests.
#include "controller/component/forms/basic_element_controller.h"
#include "controller/component/forms/validation_controller.h"
#include "controller/component/forms/wizard_controller.h"
#include "controller/controller_registry.h"
#include "helpers/widgets/color_picking.h"
#include "helpers/widgets/date_time_picker.h"
#include "support/await_task.h"
#include "support/scripted_date_time_picker.h"
#include "support/scripted_file_picker.h"
#include "support/test_environment.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

/// Every field of the form counts as shown, as on the page.
void showWholeForm(MyFormValidator* form, QObject* key) { form->setFormKey(key); }

// Sets the text in the field's own controller, with no input widget involved; the tests then
// submit to have it checked.
void type(MyFormValidator* form, const QString& field, const QString& text) { form->getController(field)->setText(text); }

}  // namespace

class TestGalleryFormsControllers : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TestEnvironment> m_env;
  // A plain QObject that serves as the form key of each validator. It belongs to the test class
  // and so outlives the controllers, which are mostly locals of the tests.
  QObject m_formKey;

 private slots:
  void init() {
    m_env = std::make_unique<TestEnvironment>();
    m_env->initStorage();
  }
  void cleanup() {
    // Removes the controller that startsWithItsSampleValues() leaves in the registry, while the
    // environment still exists.
    ControllerRegistry::instance()->clear();
    m_env.reset();
  }

  // --- Form validation page ---

  void emptySubmitShowsSixRequiredTexts() {
    ValidationController controller;
    showWholeForm(controller.validator(), &m_formKey);
    controller.onSubmitBasicForm();
    const QVariantMap expected{{"full_name", "Full Name is required"}, {"email", "Email is required"},
                               {"city", "City is required"},           {"state", "State is required"},
                               {"password", "Password is required"},   {"gender", "Gender is required"}};
    // Comparing the whole map also shows that no error beyond these six is reported.
    QCOMPARE(controller.validator()->fieldErrors(), expected);
  }

  // The password rows sit on both sides of each limit: 5 characters fail, 6 and 10 pass, 11 fail.
  // An empty error text means that the field passed.
  void fieldRules_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::newRow("e-mail without a dotted domain") << "email" << "a@b" << "Please enter valid email";
    QTest::newRow("e-mail") << "email" << "amani@example.com" << "";
    QTest::newRow("password of 5") << "password" << "abcde" << "Longer than 6 characters";
    QTest::newRow("password of 6") << "password" << "abcdef" << "";
    QTest::newRow("password of 10") << "password" << "abcdefghij" << "";
    QTest::newRow("password of 11") << "password" << "abcdefghijk" << "Lesser than 10 characters";
    QTest::newRow("any full name") << "full_name" << "x" << "";
  }
  void fieldRules() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, error);
    ValidationController controller;
    showWholeForm(controller.validator(), &m_formKey);
    type(controller.validator(), field, text);
    controller.onSubmitBasicForm();
    // The other fields are still empty and have errors of their own after the submit, so only the
    // row's field is looked at.
    QCOMPARE(controller.validator()->fieldError(field), error);
  }

  void genderNonePassesAndClearEmptiesTheForm() {
    ValidationController controller;
    MyFormValidator* form = controller.validator();
    showWholeForm(form, &m_formKey);
    QCOMPARE(ValidationController::genders().size(), 3);
    QCOMPARE(ValidationController::genders().last().toMap().value("text").toString(), QStringLiteral("None"));
    // None is a choice like the others: it satisfies the required gender, whereas an empty gender
    // does not. The controller holds it as text, "Gender.none".
    controller.onGenderChanged(Gender::textOf(Gender::None));
    QCOMPARE(controller.gender(), QStringLiteral("Gender.none"));
    type(form, "full_name", "Amani Mwangi");
    type(form, "email", "amani@example.com");
    type(form, "city", "Mombasa");
    type(form, "state", "Coast");
    type(form, "password", "abcdefgh");
    controller.onSubmitBasicForm();
    QCOMPARE(form->fieldErrors(), QVariantMap());

    // Three characters are too few, and the other five fields are still valid, so exactly one
    // error has to appear.
    type(form, "password", "abc");
    controller.onSubmitBasicForm();
    QCOMPARE(form->fieldErrors().size(), 1);
    controller.onResetBasicForm();
    // The reset has to clear three things: the errors, the typed texts and the gender, which is
    // read from the controller and not from a text field.
    QCOMPARE(form->fieldErrors(), QVariantMap());
    QCOMPARE(form->getController("full_name")->text(), QString());
    QCOMPARE(controller.gender(), QString());
    // The gender went with the rest: a new Submit asks for every field again.
    controller.onSubmitBasicForm();
    QCOMPARE(form->fieldErrors().size(), 6);
  }

  // --- Form elements page ---

  void startsWithItsSampleValues() {
    // The registry keeps this controller, so the test does not delete it; cleanup() clears it
    // away.
    auto* controller = ControllerRegistry::instance()->put<BasicElementController>();
    QVERIFY(controller);
    QCOMPARE(controller->radioValue(), 0);
    QCOMPARE(controller->inlineRadioValue(), 0);
    QCOMPARE(controller->disabledRadioValue(), 2);
    QCOMPARE(controller->colorRadioValue(), 1);
    QCOMPARE(controller->selectedState(), QStringLiteral("alabama"));
    QCOMPARE(controller->pickedColor(), QColor::fromRgba(0xFF443A49));
    QCOMPARE(controller->pickedDateText(), QStringLiteral("Select Date"));
    QCOMPARE(BasicElementController::samplePassword().size(), 8);
    QCOMPARE(controller->passwordController()->text(), BasicElementController::samplePassword());
    const QVariantList states = BasicElementController::stateNames();
    QCOMPARE(states.first().toMap().value("text").toString(), QStringLiteral("ALABAMA"));
    QCOMPARE(states.last().toMap().value("text").toString(), QStringLiteral("CONNECTICUT"));
  }

  void multipleSelectTogglesItsOptions() {
    BasicElementController controller;
    controller.toggleSelection("3");
    controller.toggleSelection("1");
    // The second "3" takes the option out again, which leaves "1" alone.
    controller.toggleSelection("3");
    QCOMPARE(controller.selectedOptions(), QStringList{"1"});
  }

  // Both rows expect the same outcome, because the handlers flip their own flag and disregard the
  // value passed in.
  void checkboxHandlersIgnoreTheBoxValue_data() {
    QTest::addColumn<bool>("reported");
    QTest::newRow("box reports true") << true;
    QTest::newRow("box reports false") << false;
  }
  void checkboxHandlersIgnoreTheBoxValue() {
    QFETCH(bool, reported);
    BasicElementController controller;
    controller.onCheckbox1(reported);
    controller.onCheckbox2(reported);
    controller.onCheckbox3(reported);
    controller.onCheckbox4(reported);
    // One call each has turned all four on, so they start out off.
    QVERIFY(controller.checkbox1() && controller.checkbox2() && controller.checkbox3() && controller.checkbox4());
    controller.onCheckbox1(reported);
    controller.onCheckbox4(reported);
    // Boxes 1 and 4 were flipped a second time and are off again; 2 and 3 must not have moved with
    // them.
    QVERIFY(!controller.checkbox1() && controller.checkbox2() && controller.checkbox3() && !controller.checkbox4());
  }

  void colorCheckboxChangesItsOwnRecord() {
    BasicElementController controller;
    QSignalSpy updates(&controller, &ReactiveController::updated);
    // Index 5 is the record labelled "Danger Checkbox". Unlike the four handlers above, this one
    // takes the value it is given.
    controller.onColorCheckbox(5, false);
    QCOMPARE(updates.count(), 1);
    QStringList unticked;
    for (const QVariant& entry : controller.colorCheckboxes()) {
      if (!entry.toMap().value("isChecked").toBool()) unticked << entry.toMap().value("label").toString();
    }
    // A single name in the list also means that the other records are still ticked.
    QCOMPARE(unticked, QStringList{"Danger Checkbox"});
    controller.onColorCheckbox(7, false);  // no such record
    QCOMPARE(unticked.size(), 1);
  }

  void datePickerBoundsAndAnswers() {
    ScriptedDateTimePicker picker;
    BasicElementController controller;
    // The scripted picker has to hold an answer before the pick is started, and it records what
    // the dialog was asked.
    picker.pickDateNext(QDate(2024, 3, 5));
    awaitTask(controller.pickDateAsync());
    // Day before month: 5 March 2024 reads 05/03/2024.
    QCOMPARE(controller.pickedDateText(), QStringLiteral("05/03/2024"));
    QCOMPARE(picker.dateRequests().at(0).initial, QDate::currentDate());
    QCOMPARE(picker.dateRequests().at(0).first, QDate(2015, 8, 1));
    QCOMPARE(picker.dateRequests().at(0).last, QDate(2101, 1, 1));

    // Made after the first pick, so it counts only the cancel and the repeated day that follow.
    QSignalSpy updates(&controller, &ReactiveController::updated);
    picker.cancelDateNext();
    awaitTask(controller.pickDateAsync());
    QCOMPARE(controller.pickedDateText(), QStringLiteral("05/03/2024"));
    // Opens on the last pick; the same day again changes nothing.
    QCOMPARE(picker.dateRequests().at(1).initial, QDate(2024, 3, 5));
    picker.pickDateNext(QDate(2024, 3, 5));
    awaitTask(controller.pickDateAsync());
    // Neither a cancel nor picking the date already held may emit updated(), so the page is not
    // redrawn for nothing.
    QCOMPARE(updates.count(), 0);
  }

  void filePickerKeepsTheNameOnly() {
    ScriptedFilePicker picker;
    BasicElementController controller;
    PickedFile file;
    file.path = QStringLiteral("/home/amani/docs/report.pdf");
    file.name = QStringLiteral("report.pdf");
    picker.pickNext(PickedFiles{file});
    awaitTask(controller.pickFileAsync());
    // Only the name reaches the controller's text; the folder part of the path does not.
    QCOMPARE(controller.selectedFileName(), QStringLiteral("report.pdf"));
    QCOMPARE(picker.requests().first().multiple, false);
    QVERIFY(picker.requests().first().extensions.isEmpty());
    picker.cancelNext();
    awaitTask(controller.pickFileAsync());
    // The cancelled second pick leaves the earlier name in place.
    QCOMPARE(controller.selectedFileName(), QStringLiteral("report.pdf"));
  }

  // --- Form wizard page ---

  // Next from a step, with validation on or off and the step's form filled
  // or empty: where the wizard stands once the view has slid.
  void nextMovesOnWhenAllowed_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("validation");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<int>("to");
    QTest::newRow("account, on, empty") << 0 << true << false << 0;
    QTest::newRow("account, on, filled") << 0 << true << true << 1;
    QTest::newRow("account, off, empty") << 0 << false << false << 1;
    QTest::newRow("profile, on, empty") << 1 << true << false << 1;
    QTest::newRow("profile, on, filled") << 1 << true << true << 2;
    QTest::newRow("profile, off, empty") << 1 << false << false << 2;
    // Step 2 is the last one, so Next stays there even with validation on and the forms filled.
    QTest::newRow("complete, on") << 2 << true << true << 2;
  }
  void nextMovesOnWhenAllowed() {
    QFETCH(int, from);
    QFETCH(bool, validation);
    QFETCH(bool, filled);
    QFETCH(int, to);
    WizardController controller;
    showWholeForm(controller.accountForm(), &m_formKey);
    showWholeForm(controller.profileForm(), &m_formKey);
    // For the rows that start at 0 the wizard is already there, and the waits below end at once.
    controller.changePage(from);
    QTRY_COMPARE(controller.currentStep(), from);
    // The slide has to be over as well, so that onNext() starts from a view at rest and the later
    // check sees only its move.
    QTRY_VERIFY(!controller.pageController()->animating());
    controller.onChangedValidation(validation);
    // Both forms are filled whatever the step, which keeps the rows simple. The phone number has
    // ten digits; with nine, the test below is refused.
    if (filled) {
      type(controller.accountForm(), "username", "amani");
      type(controller.accountForm(), "email", "amani@example.com");
      type(controller.accountForm(), "password", "abcdefgh");
      type(controller.profileForm(), "first_name", "Amani");
      type(controller.profileForm(), "last_name", "Mwangi");
      type(controller.profileForm(), "phone_number", "0712345678");
    }
    controller.onNext();
    // Waits out a full slide and 100 ms more. In the rows where the wizard must stay, an immediate
    // check would pass before a wrong move could show.
    QTest::qWait(WizardController::pageMs + 100);
    QTRY_VERIFY(!controller.pageController()->animating());
    QCOMPARE(controller.currentStep(), to);
    // The row that stays on the account step with nothing filled in also has to say why: one
    // required text for each of its three fields.
    if (validation && !filled && from == 0) {
      QCOMPARE(controller.accountForm()->fieldErrors(),
               (QVariantMap{{"username", "Username is required"},
                            {"email", "Email is required"},
                            {"password", "Password is required"}}));
    }
  }

  void shortPhoneKeepsTheProfileStep() {
    WizardController controller;
    showWholeForm(controller.profileForm(), &m_formKey);
    // Sets the step directly, without the slide that changePage() starts, so there is nothing to
    // wait for.
    controller.onChangePage(1);
    type(controller.profileForm(), "first_name", "Amani");
    type(controller.profileForm(), "last_name", "Mwangi");
    // Nine digits, one fewer than in the row that passes. The names are filled in so that the
    // phone is the only error.
    type(controller.profileForm(), "phone_number", "071234567");
    controller.onNext();
    QCOMPARE(controller.profileForm()->fieldErrors(),
             (QVariantMap{{"phone_number", "Longer than 10 characters"}}));
    // A refused Next must not even have started to slide, so this is checked at once.
    QVERIFY(!controller.pageController()->animating());
  }

  void tabsAndPrevMoveWithoutValidation() {
    WizardController controller;
    showWholeForm(controller.accountForm(), &m_formKey);
    // Jumps from step 0 over an empty account form while validation is on, which it is by default.
    // Next would have been refused here.
    controller.changePage(2);
    QTRY_COMPARE(controller.currentStep(), 2);
    // No errors: moving by tab does not run the form's checks at all.
    QCOMPARE(controller.accountForm()->fieldErrors(), QVariantMap());
    QTRY_VERIFY(!controller.pageController()->animating());
    controller.onPrev();
    QTRY_COMPARE(controller.currentStep(), 1);
  }

  void flagsKeepTheirValueOnAnUndefinedChange() {
    WizardController controller;
    // Pins the starting values first: validation on, terms accepted, password hidden.
    QVERIFY(controller.validationEnabled() && controller.termsAccepted() && !controller.showPassword());
    // An invalid QVariant is what an undefined value from QML arrives as. It must not be read as
    // false, which would switch the flag off.
    controller.onChangedValidation(QVariant());
    controller.onChangedChecked(QVariant());
    QVERIFY(controller.validationEnabled() && controller.termsAccepted());
    controller.onChangedValidation(false);
    controller.onChangedChecked(false);
    // Takes no value and flips the flag, so it has no undefined case.
    controller.onChangeShowPassword();
    QVERIFY(!controller.validationEnabled() && !controller.termsAccepted() && controller.showPassword());
  }

  void dateOfBirthNeedsADayAndATime() {
    ScriptedDateTimePicker picker;
    WizardController controller;
    // A day, then the time cancelled: nothing chosen.
    picker.pickDateNext(QDate(2024, 3, 5));
    picker.cancelTimeNext();
    awaitTask(controller.pickDateTimeAsync());
    QCOMPARE(controller.dateTimeText(), QStringLiteral("Select Date & Time"));
    // The clock was asked once, after the day was given; its cancel threw the day away too.
    QCOMPARE(picker.timeRequests().size(), 1);
    // Cancelled at the calendar: the clock is not asked.
    picker.cancelDateNext();
    awaitTask(controller.pickDateTimeAsync());
    // Still one request: cancelling the calendar ended the pick before the clock came up.
    QCOMPARE(picker.timeRequests().size(), 1);

    picker.pickDateNext(QDate(2024, 3, 5));
    picker.pickTimeNext(QTime(9, 30));
    awaitTask(controller.pickDateTimeAsync());
    QVERIFY(controller.chosenDateTime().has_value());
    QCOMPARE(*controller.chosenDateTime(), QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
    // Only the date and the space after it are compared; the form of the time is left open.
    QVERIFY(controller.dateTimeText().startsWith(QStringLiteral("05/03/2024 ")));
    QCOMPARE(picker.dateRequests().last().first, QDate(2015, 8, 1));
    QCOMPARE(picker.dateRequests().last().last, QDate(2101, 1, 1));

    // The next pick opens on the chosen day and time.
    picker.cancelDateNext();
    awaitTask(controller.pickDateTimeAsync());
    // Before any choice there was no day to return to; now the calendar opens on the one kept, not
    // on the bounds or today.
    QCOMPARE(picker.dateRequests().last().initial, QDate(2024, 3, 5));
  }

  // --- Colour picker and date/time dialogs ---

  void colorPickerValues() {
    const QColor sample = QColor::fromRgba(0xFF443A49);
    const QVariantMap hsva = ColorPicking::toHsva(sample);
    // Going to HSV and back must give the same four bytes, so picking without a change does not
    // shift the colour.
    QCOMPARE(ColorPicking::fromHsva(hsva.value("hue").toDouble(), hsva.value("saturation").toDouble(),
                                    hsva.value("value").toDouble(), hsva.value("alpha").toDouble())
                 .rgba(),
             sample.rgba());
    const QVariantList rows = ColorPicking::labels(sample, hsva.value("hue").toDouble());
    // The first row shows the red, green and blue bytes in decimal: 0x44 is 68, 0x3A is 58 and
    // 0x49 is 73.
    QCOMPARE(rows.at(0).toMap().value("values").toStringList(), (QStringList{"68", "58", "73"}));
    QCOMPARE(rows.at(1).toMap().value("name").toString(), QStringLiteral("HSV"));
    // A grey has no hue of its own: it keeps the one it was reached from.
    QCOMPARE(ColorPicking::toHsva(QColor(128, 128, 128), 0.25).value("hue").toDouble(), 0.25);
    // A hue of 1 is red again, as is one past it.
    QCOMPARE(ColorPicking::fromHsva(1.0, 1, 1, 1).rgba(), QColor(255, 0, 0).rgba());
    // Input outside the range is accepted: a value of -1 ends at 0, which is black.
    QCOMPARE(ColorPicking::fromHsva(1.5, 2, -1, 1).value(), 0);
  }

  void dialogsAnswerTheRequestTheyWereAsked() {
    DateTimeDialogs* dialogs = DateTimeDialogs::instance();
    // No host shows them: none at once.
    QVERIFY(!awaitTask(dialogs->pickDate({})).has_value());

    QList<QStringList> asked;
    // Plays the part of the host that shows the dialog: it receives a ticket with the dates as
    // text and hands its answer back under the same ticket.
    QMetaObject::Connection host = connect(
        dialogs, &DateTimeDialogs::dateRequested, this,
        [&](int ticket, const QString& initial, const QString& first, const QString& last) {
          asked.append({initial, first, last});
          // Answers 5 ms later from the event loop, so the request is really left waiting, as it
          // would be with a user.
          QTimer::singleShot(5, dialogs, [dialogs, ticket, initial] {
            // If tickets were not compared, this first answer would win and the result would be 1
            // January 1999 instead of 5 March 2024.
            dialogs->answer(ticket + 1, QStringLiteral("1999-01-01"));  // not this request's answer
            dialogs->answer(ticket, initial);
          });
        });
    const std::optional<QDate> date =
        awaitTask(dialogs->pickDate({QDate(2024, 3, 5), QDate(2015, 8, 1), QDate(2101, 1, 1)}));
    QVERIFY(date.has_value());
    QCOMPARE(*date, QDate(2024, 3, 5));
    // The dates travel as ISO text, year first, and a single entry shows that the host was asked
    // once.
    QCOMPARE(asked, (QList<QStringList>{{"2024-03-05", "2015-08-01", "2101-01-01"}}));
    // The answer has to release the dialogs, or the time request below could not be made cleanly
    // after it.
    QVERIFY(!dialogs->busy());
    // The lambda holds `asked` by reference and the dialogs are a singleton, so the connection
    // must not outlast this function. It would also answer beside the next host.
    disconnect(host);

    // Closed without a choice (an empty answer), and given at once while asked.
    host = connect(dialogs, &DateTimeDialogs::timeRequested, this,
                   [dialogs](int ticket, const QString&) { dialogs->answer(ticket, QString()); });
    // This host answers from inside the signal, before pickTime() has returned. The request
    // therefore has to be registered before the signal goes out, or the answer would find no
    // ticket and the wait would not end.
    QVERIFY(!awaitTask(dialogs->pickTime(QTime(9, 30))).has_value());
    disconnect(host);
  }
};

QTEST_MAIN(TestGalleryFormsControllers)
#include "tst_gallery_forms_controllers.moc"
