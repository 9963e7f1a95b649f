// Form fields: the order of their checks, the fields shown (a list's, built or
// not) and the one brought into sight, the gateway's field errors, the rules
// and the e-mail pattern, and the data sent with a request.
#include "helpers/forms/my_form_validator.h"
#include "helpers/utils/text_utils.h"

#include <QSignalSpy>
#include <QTest>

// Lets a rule travel in a QVariant, as the data table of rules_data() needs. It has to stand at
// global scope and before the first use of the type there.
Q_DECLARE_METATYPE(MyFieldValidatorRulePtr)

namespace {
// These helpers return the base pointer type on purpose: a table cell must have exactly the type
// its column was declared with, and a pointer to the concrete rule would not match.
MyFieldValidatorRulePtr email() { return std::make_shared<MyEmailValidator>(); }
MyFieldValidatorRulePtr name(int min, int max) { return std::make_shared<MyNameValidator>(min, max); }
MyFieldValidatorRulePtr length(int min, int max) { return std::make_shared<MyLengthValidator>(min, max); }

// A rule that records the form data it was shown.
class DataSpyRule final : public MyFieldValidatorRule {
 public:
  // The map belongs to the test and is not owned here, so it must outlive the form that holds this
  // rule.
  explicit DataSpyRule(QVariantMap* seen) : m_seen(seen) {}
  // A const method, so the data can be recorded only through the pointer. The rule itself finds
  // fault with nothing.
  std::optional<QString> validate(const std::optional<QString>&, bool, const QVariantMap& data) const override {
    *m_seen = data;
    return std::nullopt;
  }

 private:
  QVariantMap* m_seen;
};
}  // namespace

// There is no init() here: each test builds its own form, so no state passes from one to the next.
class TestFormValidator : public QObject {
  Q_OBJECT

 private slots:
  void isEmail_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "ada@example.com" << true;
    QTest::newRow("dotted local part, sub-domains") << "ada.lovelace@mail.example.co.uk" << true;
    QTest::newRow("plus and hyphen") << "ada+news@my-site.io" << true;
    QTest::newRow("one-letter top level") << "a@b.c" << true;
    // Quotes allow a blank in the local part, which is refused without them two groups further
    // down.
    QTest::newRow("quoted local part") << "\"ada lovelace\"@example.com" << true;
    QTest::newRow("ip address") << "ada@[192.168.0.1]" << true;
    QTest::newRow("domain without a dot") << "ada@localhost" << false;
    QTest::newRow("domain ends in a digit") << "ada@example.c0m1" << false;
    QTest::newRow("no at sign") << "ada.example.com" << false;
    QTest::newRow("two at signs") << "ada@@example.com" << false;
    QTest::newRow("blank inside") << "ada lovelace@example.com" << false;
    QTest::newRow("leading dot") << ".ada@example.com" << false;
    QTest::newRow("double dot") << "ada..l@example.com" << false;
    QTest::newRow("comma") << "ada,l@example.com" << false;
    // A non-breaking space is not ASCII white space, so a pattern that excludes just the plain
    // blank would let it through.
    QTest::newRow("non-breaking space") << QStringLiteral("ada\u00A0l@example.com") << false;
    QTest::newRow("quoted with line break") << "\"ada\nl\"@example.com" << false;
    // In many regular expression dialects "$" also matches just before a final line break, so a
    // pattern anchored that way would accept this text.
    QTest::newRow("trailing line break") << "ada@example.com\n" << false;
    QTest::newRow("only blanks") << "   " << false;
    QTest::newRow("empty") << "" << false;
    // Each group of the address takes at most three digits; "1922" has four.
    QTest::newRow("ip with long group") << "ada@[1922.168.0.1]" << false;
  }
  void isEmail() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(MyStringUtils::isEmail(text), valid);
  }

  void rules_data() {
    QTest::addColumn<MyFieldValidatorRulePtr>("rule");
    QTest::addColumn<bool>("required");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("message");  // null: passes
    const QString ok;
    QTest::newRow("email, required, valid") << email() << true << QVariant("ada@example.com") << ok;
    QTest::newRow("email, required, no dot in domain")
        << email() << true << QVariant("ada@example") << "Please enter valid email";
    // Blanks count as a value, so the required check passes and it is the e-mail rule that
    // objects.
    QTest::newRow("email, required, only blanks")
        << email() << true << QVariant("   ") << "Please enter valid email";
    // The e-mail rule leaves an optional field alone even when it is filled. The name rule
    // differs: an optional name is accepted empty, but checked once there is text in it.
    QTest::newRow("email, optional, any text") << email() << false << QVariant("not an address") << ok;
    QTest::newRow("name, too short") << name(3, 100) << true << QVariant("Al")
                                     << "Name should be at least 3 characters long";
    QTest::newRow("name, too long") << name(3, 5) << true << QVariant("Alexandra")
                                    << "Name should be at most 5 characters long";
    QTest::newRow("name, fits") << name(3, 100) << true << QVariant("Ada") << ok;
    QTest::newRow("name, optional and empty") << name(3, 100) << false << QVariant("") << ok;
    QTest::newRow("name, optional but filled") << name(3, 100) << false << QVariant("Al")
                                               << "Name should be at least 3 characters long";
    // The message states what is wanted, not what is wrong: five characters fail a minimum of six
    // with "Longer than 6 characters".
    QTest::newRow("length, five of six") << length(6, 100) << true << QVariant("12345") << "Longer than 6 characters";
    QTest::newRow("length, 101 of 100") << length(6, 100) << true << QVariant(QString(101, QLatin1Char('x')))
                                        << "Lesser than 100 characters";
    // Six characters pass a minimum of six, so the lower bound belongs to the range.
    QTest::newRow("length, exactly the bounds") << length(6, 10) << true << QVariant("123456") << ok;
    // Lengths are counted in UTF-16 units: one emoji is two.
    QTest::newRow("length, code units") << length(6, 10) << true << QVariant(QStringLiteral("ab\U0001F600cd")) << ok;
  }
  void rules() {
    QFETCH(MyFieldValidatorRulePtr, rule);
    QFETCH(bool, required);
    QFETCH(QVariant, value);
    QFETCH(QString, message);
    MyFormValidator form;
    // The field is registered with the single rule of the row, so the message can come from that
    // rule or from the required check and nowhere else.
    form.addField(QStringLiteral("field"), {.required = required, .validators = {rule}});
    QCOMPARE(form.validate(QStringLiteral("field"), value), message);
  }

  void requiredFieldsAndLabels() {
    MyFormValidator form;
    form.addField(QStringLiteral("email"), {.required = true, .validators = {email()}});
    form.addField(QStringLiteral("first name"), {.required = true});
    // Without a label the key supplies it: each word separated by blanks gets a capital and the
    // rest in small letters. An underscore does not separate words, hence "Last_name", and the two
    // blanks in "city  NAME" are kept.
    form.addField(QStringLiteral("last_name"), {.required = true});
    form.addField(QStringLiteral("city  NAME"), {.required = true});
    form.addField(QStringLiteral("phone"), {.required = true, .label = QStringLiteral("Phone number")});
    form.addField(QStringLiteral("note"));

    // A value that was never given and an empty text are both treated as missing, with the same
    // message.
    QCOMPARE(form.validate(QStringLiteral("email"), QVariant()), QStringLiteral("Email is required"));
    QCOMPARE(form.validate(QStringLiteral("email"), QString()), QStringLiteral("Email is required"));
    // Blanks are not empty: the required check passes and the pattern speaks.
    QCOMPARE(form.validate(QStringLiteral("email"), QStringLiteral("  ")), QStringLiteral("Please enter valid email"));
    QCOMPARE(form.validate(QStringLiteral("first name"), QString()), QStringLiteral("First Name is required"));
    QCOMPARE(form.validate(QStringLiteral("last_name"), QString()), QStringLiteral("Last_name is required"));
    QCOMPARE(form.validate(QStringLiteral("city  NAME"), QString()), QStringLiteral("City  Name is required"));
    // A label given by the caller is used as it stands, without the capitalising applied to keys.
    QCOMPARE(form.validate(QStringLiteral("phone"), QString()), QStringLiteral("Phone number is required"));
    QVERIFY(form.validate(QStringLiteral("note"), QVariant()).isNull());

    // A key that was not registered has no validation function to offer, yet validating it
    // directly passes without a message.
    QVERIFY(!form.getValidation(QStringLiteral("unknown")));
    QVERIFY(form.validate(QStringLiteral("unknown"), QString()).isNull());
    const auto validation = form.getValidation(QStringLiteral("email"));
    QVERIFY(validation);
    // The returned function reports success as an empty optional, where validate() gives a null
    // string. Callers of the two have to test differently.
    QCOMPARE((*validation)(QStringLiteral("ada@example.com")), std::nullopt);
  }

  void rulesRunInOrderAndTheFirstMessageWins() {
    MyFormValidator form;
    form.addField(QStringLiteral("name"), {.required = true, .validators = {name(3, 5), length(6, 10)}});
    // "Al" breaks both rules, and the one listed first speaks. "Ada" has three characters, passes
    // the name rule and so reaches the length rule, which wants six.
    QCOMPARE(form.validate(QStringLiteral("name"), QStringLiteral("Al")),
             QStringLiteral("Name should be at least 3 characters long"));
    QCOMPARE(form.validate(QStringLiteral("name"), QStringLiteral("Ada")), QStringLiteral("Longer than 6 characters"));

    // Registering again replaces the rules.
    form.addField(QStringLiteral("name"), {.required = true, .validators = {length(2, 10)}});
    // Three characters would fail the earlier minimum of six, so this passes only because the old
    // rules are gone, not merely added to.
    QVERIFY(form.validate(QStringLiteral("name"), QStringLiteral("Ada")).isNull());
  }

  void serverErrorsComeFirstUntilCleared() {
    MyFormValidator form;
    form.addField(QStringLiteral("email"), {.required = true, .validators = {email()}});
    form.addField(QStringLiteral("password"), {.required = true, .validators = {length(6, 100)}});
    // The gateway's errors arrive in three shapes: a list of strings, a plain string and a list of
    // variants. Of a list, the first entry is the one shown.
    form.addErrors({{QStringLiteral("email"), QStringList{QStringLiteral("Email taken"), QStringLiteral("Other")}},
                    {QStringLiteral("password"), QStringLiteral("Too common")},
                    {QStringLiteral("non_field_errors"), QVariantList{QStringLiteral("Not shown")}}});

    // Two rounds show that reading an error does not use it up. It stands in the way even of a
    // valid address until clearErrors().
    for (int i = 0; i < 2; ++i) {
      // Before the required check and the rules, and at every validation.
      QCOMPARE(form.validate(QStringLiteral("email"), QString()), QStringLiteral("Email taken"));
      QCOMPARE(form.validate(QStringLiteral("email"), QStringLiteral("ada@example.com")), QStringLiteral("Email taken"));
      QCOMPARE(form.validate(QStringLiteral("password"), QStringLiteral("abc")), QStringLiteral("Too common"));
    }
    // Errors under a key that is no field are kept and can be asked for, although no field
    // displays them.
    QCOMPARE(form.getError(QStringLiteral("non_field_errors")), QStringLiteral("Not shown"));
    QVERIFY(form.getError(QStringLiteral("phone")).isNull());

    form.clearErrors();
    QVERIFY(form.getError(QStringLiteral("email")).isNull());
    QVERIFY(form.validate(QStringLiteral("email"), QStringLiteral("ada@example.com")).isNull());
    // With the gateway's error gone the field's own rule is heard again: "abc" has three
    // characters and six are required.
    QCOMPARE(form.validate(QStringLiteral("password"), QStringLiteral("abc")), QStringLiteral("Longer than 6 characters"));
  }

  void refusalSplitsOwnFieldsFromTheRest() {
    MyFormValidator form;
    form.addField(QStringLiteral("name"), {.required = true});
    form.addField(QStringLiteral("email"), {.required = true, .validators = {email()}});
    // Any QObject serves as the form key; it stands for the item on screen that holds the form.
    QObject shown;
    form.setFormKey(&shown);
    // Both values satisfy their rules, so whatever error the fields show next can come only from
    // the gateway's answer.
    form.setValue(QStringLiteral("name"), QStringLiteral("Ada"));
    form.setValue(QStringLiteral("email"), QStringLiteral("ada@example.com"));
    // The second argument names the fields this form shows. Errors under those keys go to the
    // fields, and the first message of each remaining key is returned for the caller to show
    // elsewhere.
    const QString rest = form.showFieldErrors({{QStringLiteral("name"), {QStringLiteral("Name taken. "), QStringLiteral("Too short.")}},
                                               {QStringLiteral("plan"), {QStringLiteral("Plan full. "), QStringLiteral("Pay first.")}},
                                               {QStringLiteral("email"), {QStringLiteral("Email taken.")}},
                                               {QStringLiteral("non_field_errors"), {QStringLiteral("Try later.")}}},
                                              {QStringLiteral("name"), QStringLiteral("email")});
    // The first message of each field: the others in the answer's order; the
    // form's own under their fields, once.
    QCOMPARE(rest, QStringLiteral("Plan full. Try later."));
    QCOMPARE(form.fieldError(QStringLiteral("name")), QStringLiteral("Name taken. "));
    QCOMPARE(form.fieldError(QStringLiteral("email")), QStringLiteral("Email taken."));
    // These errors are not stored like those of addErrors(): the next validation looks at the
    // values alone, passes and wipes the messages.
    QVERIFY(form.validateForm());
    QVERIFY(form.fieldError(QStringLiteral("name")).isEmpty());
    // Nothing of the form's own: nothing shown, everything returned.
    QCOMPARE(form.showFieldErrors({{QStringLiteral("plan"), {QStringLiteral("Plan full.")}}}, {QStringLiteral("name")}),
             QStringLiteral("Plan full."));
    QVERIFY(form.fieldError(QStringLiteral("name")).isEmpty());
  }

  void serverErrorTextForms_data() {
    QTest::addColumn<QVariant>("error");
    QTest::addColumn<QString>("shown");
    QTest::newRow("text") << QVariant("Invalid") << "Invalid";
    QTest::newRow("list of texts") << QVariant(QVariantList{"First", "Second"}) << "First";
    // An entry that is not text is converted, so a number still gives a readable message.
    QTest::newRow("list starting with a number") << QVariant(QVariantList{42, "x"}) << "42";
    // With no first entry to take, the list itself is written out. The map below is treated the
    // same way, as "{code: bad}".
    QTest::newRow("empty list") << QVariant(QVariantList{}) << "[]";
    QTest::newRow("map") << QVariant(QVariantMap{{"code", "bad"}}) << "{code: bad}";
  }
  void serverErrorTextForms() {
    QFETCH(QVariant, error);
    QFETCH(QString, shown);
    MyFormValidator form;
    form.addErrors({{QStringLiteral("field"), error}});
    QCOMPARE(form.getError(QStringLiteral("field")), shown);
  }

  // Three sources meet in one map: stored values, texts of controllers and a key that was not
  // registered. Where a field has a controller, its text decides.
  void getDataTakesValuesThenControllerTexts() {
    MyFormValidator form;
    TextFieldController emailText;
    TextFieldController nameText;
    form.addField(QStringLiteral("email"), {.controller = &emailText});
    form.addField(QStringLiteral("name"), {.controller = &nameText});
    form.addField(QStringLiteral("role"));
    QCOMPARE(form.getController(QStringLiteral("email")), &emailText);
    QCOMPARE(form.getController(QStringLiteral("role")), nullptr);

    emailText.setText(QStringLiteral("ada@example.com"));
    form.onChanged(QStringLiteral("email"))(QStringLiteral("typed elsewhere"));
    form.onChanged(QStringLiteral("role"))(QStringLiteral("admin"));
    // Values need no registered field: this one appears in the data under its own key.
    form.setValue(QStringLiteral("unregistered"), 7);

    // "name" is present with an empty text because its controller holds none; it is not left out
    // of the request.
    const QVariantMap expected{{QStringLiteral("email"), QStringLiteral("ada@example.com")},
                               {QStringLiteral("name"), QString()},
                               {QStringLiteral("role"), QStringLiteral("admin")},
                               {QStringLiteral("unregistered"), 7}};
    QCOMPARE(form.getData(), expected);

    // A new map each time: changing it does not change the form.
    QVariantMap data = form.getData();
    // QVariantMap is a value type, so this insert reaches just the local copy, and the form still
    // answers "admin".
    data.insert(QStringLiteral("role"), QStringLiteral("owner"));
    QCOMPARE(form.getData().value(QStringLiteral("role")).toString(), QStringLiteral("admin"));
  }

  void rulesSeeTheFormData() {
    MyFormValidator form;
    TextFieldController password;
    QVariantMap seen;
    form.addField(QStringLiteral("password"), {.controller = &password});
    // A rule for one field can compare it with another, as a password confirmation does, because
    // it is handed the data of the whole form.
    form.addField(QStringLiteral("confirm"), {.validators = {std::make_shared<DataSpyRule>(&seen)}});
    // Set after the fields were registered, so the rule has to see the controller's text at the
    // time of validation, not a copy taken earlier.
    password.setText(QStringLiteral("secret1"));
    (void)form.validate(QStringLiteral("confirm"), QStringLiteral("secret1"));
    QCOMPARE(seen.value(QStringLiteral("password")).toString(), QStringLiteral("secret1"));
  }

  // A form validates the fields it shows: a field registered but not shown
  // (a step of the form not on screen) neither fails nor shows a message.
  void onlyShownFieldsAreValidated() {
    MyFormValidator form;
    form.addField(QStringLiteral("email"), {.required = true, .validators = {email()}});
    form.addField(QStringLiteral("name"), {.required = true});
    // With no field mounted and no form key set, validation fails instead of passing for want of
    // anything to check.
    QVERIFY(!form.validateForm());  // nothing shown
    form.mountField(QStringLiteral("email"));
    form.setValue(QStringLiteral("email"), QStringLiteral("ada@example.com"));
    // "name" is required and empty, but not mounted, so it does not hold the form back.
    QVERIFY(form.validateForm());
    QVERIFY(form.fieldError(QStringLiteral("name")).isEmpty());
    form.mountField(QStringLiteral("name"));
    // Mounts are counted, which matters when a new view of a field appears before the old one
    // goes. Two mounts less one leave the field shown and still validated; the second unmount
    // releases it.
    form.mountField(QStringLiteral("name"));  // shown twice, gone once: still shown
    form.unmountField(QStringLiteral("name"));
    QVERIFY(!form.validateForm());
    QCOMPARE(form.fieldError(QStringLiteral("name")), QStringLiteral("Name is required"));
    form.unmountField(QStringLiteral("name"));
    QVERIFY(form.validateForm());

    // A list that builds its fields in sight shows every one of them, built
    // or not; the first failing field in the form's order is asked to come
    // into sight.
    QSignalSpy wanted(&form, &MyFormValidator::revealWanted);
    form.addField(QStringLiteral("input:a"), {.required = true});
    form.addField(QStringLiteral("input:b"), {.required = true});
    // Mounted in the opposite order of their registration, to tell the two orders apart: the field
    // asked for below is "input:a", so registration decides.
    form.mountFields({QStringLiteral("input:b"), QStringLiteral("input:a")});
    QVERIFY(!form.validateForm());
    // Validation does not stop at the first failure. The later field gets its message too,
    // although just one field is asked to come into sight.
    QCOMPARE(form.fieldError(QStringLiteral("input:b")), QStringLiteral("Input:b is required"));
    QCOMPARE(wanted.size(), 1);
    QCOMPARE(wanted.at(0).at(0).toString(), QStringLiteral("input:a"));
    form.unmountFields({QStringLiteral("input:a"), QStringLiteral("input:b")});
    QVERIFY(form.validateForm());
    // The count has not moved: a validation that passes asks for no field to be revealed.
    QCOMPARE(wanted.size(), 1);
  }

  void validateFormNeedsAMountedForm() {
    MyFormValidator form;
    TextFieldController emailText;
    form.addField(QStringLiteral("email"), {.required = true, .validators = {email()}, .controller = &emailText});
    form.addField(QStringLiteral("name"), {.required = true, .validators = {name(3, 100)}});
    emailText.setText(QStringLiteral("ada@example.com"));
    form.setValue(QStringLiteral("name"), QStringLiteral("Ada"));
    // The values are valid by now, so this failure is due to the form not being on screen.
    QVERIFY(!form.validateForm());  // nothing mounted

    // Created on the heap so that the test can destroy it while the form is still alive, as
    // happens when a page closes.
    auto* mounted = new QObject;
    // With a form key set, both registered fields are validated without a mountField() call for
    // either.
    form.setFormKey(mounted);
    QVERIFY(form.validateForm());
    QVERIFY(form.fieldErrors().isEmpty());

    // One error comes from a controller's text and the other from a stored value, so both ways of
    // supplying a value go through the rules.
    emailText.setText(QStringLiteral("ada@example"));
    form.setValue(QStringLiteral("name"), QStringLiteral("Al"));
    QVERIFY(!form.validateForm());
    QCOMPARE(form.fieldError(QStringLiteral("email")), QStringLiteral("Please enter valid email"));
    QCOMPARE(form.fieldError(QStringLiteral("name")), QStringLiteral("Name should be at least 3 characters long"));

    // The sign-in sequence: the gateway's errors, validate, clear; they stay shown.
    emailText.setText(QStringLiteral("ada@example.com"));
    form.setValue(QStringLiteral("name"), QStringLiteral("Ada"));
    form.addErrors({{QStringLiteral("email"), QVariantList{QStringLiteral("No account with this e-mail")}}});
    // The address itself is valid here; the stored gateway error alone makes validation fail and
    // puts the message under the field.
    QVERIFY(!form.validateForm());
    // Clearing removes the stored errors but not the messages on display. Those are rebuilt at the
    // next validation, which is why this one passes and empties them.
    form.clearErrors();
    QCOMPARE(form.fieldError(QStringLiteral("email")), QStringLiteral("No account with this e-mail"));
    QVERIFY(form.validateForm());
    QVERIFY(form.fieldErrors().isEmpty());

    emailText.setText(QStringLiteral("x"));
    QVERIFY(!form.validateForm());
    // Empties the controller as well as the messages, so the text the user sees goes back to
    // blank.
    form.resetForm();
    QCOMPARE(emailText.text(), QString());
    QVERIFY(form.fieldErrors().isEmpty());

    // The form still refers to the deleted object, so the next call has to notice that it is gone
    // and answer false, as it did before a key was set.
    delete mounted;  // the form's item is gone
    QVERIFY(!form.validateForm());
  }
};

// These checks need no window or screen, so the tests run on a plain core application.
QTEST_GUILESS_MAIN(TestFormValidator)
#include "tst_form_validator.moc"
