// The gallery's form pages as a user meets them: the validation page after an
// empty Submit and a Clear, a failing field out of sight brought into it with
// its message, the form elements page's selects, colour dialog, calendar and
// kept texts, and the wizard's steps with the kit's calendar and clock.
#include "controller/component/forms/basic_element_controller.h"
#include "controller/component/forms/wizard_controller.h"
#include "controller/controller_registry.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/widgets/date_picking.h"
#include "route/routes_name.h"
#include "support/gallery_page.h"

#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cmath>

class TestViewGalleryForms : public QObject {
  Q_OBJECT

 private:
  GalleryPage m_gallery;
  ViewHarness* m_view = nullptr;
  /// The form elements page stands whole in it, every control in view.
  static constexpr int tallWindow = 4400;

  void start(int width = 1280, int height = 900) {
    const bool started = m_gallery.start(width, height);
    m_view = m_gallery.view();
    QVERIFY(started);
  }

  void open(const QString& route) { QVERIFY(m_gallery.show(route)); }

  [[nodiscard]] QString text(const QString& objectName) const {
    return ViewHarness::textOf(m_view->findInPage(objectName));
  }

  [[nodiscard]] bool errorShown(const QString& objectName) const {
    QQuickItem* error = m_view->findInPage(objectName);
    return error != nullptr && error->isVisible() && !ViewHarness::textOf(error).isEmpty();
  }

  /// The form elements' date button: its glyph and text in the theme's primary, in both themes.
  static constexpr QRgb kDatePrimary = 0xFF275AC5u;

  /// The texts fit and read; `shown` are colours a page shows as they are.
  void checkLooks(const QList<QRgb>& shown = {}) {
    QList<ViewHarness::ColourPair> allowed = ViewHarness::paletteFixedPairs();
    for (const QRgb ink : shown) allowed.append({ink, 0});
    const QStringList faults = m_view->textFitFaults() + m_view->contrastFaults(allowed);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }

  template <typename T>
  T* pageController() const {
    return ControllerRegistry::instance()->find<T>();
  }

 private slots:
  void cleanup() {
    AppNotifier::instance()->setThemeMode(AppNotifier::Light);
    m_gallery.close();
    m_view = nullptr;
  }

  void validationShowsRequiredTextsUntilCleared() {
    for (const int width : {1280, 390}) {
      start(width);
      open(RoutesName::formsValidation());
      const QStringList errors{"fullNameError", "emailError", "passwordError", "genderError", "cityError", "stateError"};
      for (const QString& error : errors) QVERIFY2(!errorShown(error), qPrintable(error));
      QVERIFY(m_view->click(m_view->findInPage("submitButton")));
      ViewHarness::settle(60);
      QCOMPARE(text("fullNameError"), QStringLiteral("Full Name is required"));
      QCOMPARE(text("genderError"), QStringLiteral("Gender is required"));
      for (const QString& error : errors) QVERIFY2(errorShown(error), qPrintable(error));
      checkLooks();
      // Typing does not check again; Submit does.
      QVERIFY(m_view->typeInto("emailField", "a@b"));
      QCOMPARE(text("emailError"), QStringLiteral("Email is required"));
      QVERIFY(m_view->click(m_view->findInPage("submitButton")));
      ViewHarness::settle(30);
      QCOMPARE(text("emailError"), QStringLiteral("Please enter valid email"));

      QVERIFY(m_view->click(m_view->findInPage("clearButton")));
      ViewHarness::settle(60);
      for (const QString& error : errors) QVERIFY2(!errorShown(error), qPrintable(error));
      QCOMPARE(text("emailField"), QString());
      QCOMPARE(ViewHarness::messages(), QStringList());
    }
  }

  // The page scrolled down to the form's button, the first failing field
  // has gone out of sight above: the submission brings it back into sight,
  // its message under it.
  void failingFieldComesIntoSight_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    QTest::newRow("validation, 390×480") << RoutesName::formsValidation() << QSize(390, 480) << "submitButton"
                                     << "fullName" << "Full Name is required";
    QTest::newRow("validation, 1280×600") << RoutesName::formsValidation() << QSize(1280, 600) << "submitButton"
                                          << "fullName" << "Full Name is required";
    QTest::newRow("wizard, 390×420") << RoutesName::formsWizard() << QSize(390, 420) << "accountNext" << "username"
                                 << "Username is required";
  }

  void failingFieldComesIntoSight() {
    QFETCH(QString, route);
    QFETCH(QSize, window);
    QFETCH(QString, action);
    QFETCH(QString, field);
    QFETCH(QString, message);
    start(window.width(), window.height());
    open(route);
    QQuickItem* button = m_view->findInPage(action);
    m_gallery.scrollTo(button, 100);
    QVERIFY(m_view->waitForFrame());
    QVERIFY(ViewHarness::inSight(button));
    QVERIFY2(!ViewHarness::inSight(m_view->findInPage(field + "Field")), "the field is in sight from the start");
    QVERIFY(m_view->click(button));
    QTRY_COMPARE(text(field + "Error"), message);
    QTRY_VERIFY(ViewHarness::inSight(m_view->findInPage(field + "Field")));
    QTRY_VERIFY(ViewHarness::inSight(m_view->findInPage(field + "Error")));
  }

  void formElementsKeepWhatIsTypedUntilTheyAreLeft() {
    start(1280, tallWindow);
    open(RoutesName::formsBasicElement());
    const QString sample = BasicElementController::samplePassword();
    QCOMPARE(text("passwordInput"), sample);
    // The eye shows the sample password and turns into the crossed-out eye.
    auto* showHide = m_view->findInPage("showHidePassword");
    QVERIFY(showHide);
    QCOMPARE(showHide->property("echoMode").toInt(), 2);  // TextInput.Password
    const QString hiddenGlyph = text("showHideEyeGlyph");
    QVERIFY(m_view->click(m_view->findInPage("showHideEye")));
    ViewHarness::settle(30);
    QCOMPARE(showHide->property("echoMode").toInt(), 0);
    QVERIFY(text("showHideEyeGlyph") != hiddenGlyph);

    QVERIFY(m_view->typeInto("passwordInput", "x"));
    QVERIFY(m_view->typeInto("textInput", "kept"));
    QVERIFY(m_view->click(m_view->findInPage("checkbox1Box")));
    ViewHarness::settle(30);
    QVERIFY(pageController<BasicElementController>()->checkbox1());
    AppNotifier::instance()->setThemeMode(AppNotifier::Dark);
    ViewHarness::settle(60);
    QCOMPARE(text("passwordInput"), sample + "x");
    QCOMPARE(text("textInput"), QStringLiteral("kept"));
    checkLooks({kDatePrimary});

    open(RoutesName::formsValidation());
    open(RoutesName::formsBasicElement());
    QCOMPARE(text("passwordInput"), sample);
    QCOMPARE(text("textInput"), QString());
    QVERIFY(!pageController<BasicElementController>()->checkbox1());
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void selectsShowTheirChoice() {
    start(1280, tallWindow);
    open(RoutesName::formsBasicElement());
    QVERIFY(!ViewHarness::shown(m_view->findInPage("floatingSelected")));
    QVERIFY(m_view->click(m_view->findInPage("floatingSelect2Field")));
    QVERIFY(m_view->waitForPopup("floatingSelect2Popup"));
    QVERIFY(m_view->click(m_view->find("floatingSelect2Choice:Two")));
    ViewHarness::settle(60);
    QCOMPARE(text("floatingSelected"), QStringLiteral("Selected: 2"));
    QCOMPARE(pageController<BasicElementController>()->floatingSelect1(), QString());

    QVERIFY(m_view->click(m_view->findInPage("stateSelectField")));
    QVERIFY(m_view->waitForPopup("stateSelectPopup"));
    QVERIFY(m_view->click(m_view->find("stateSelectChoice:COLORADO")));
    ViewHarness::settle(60);
    QCOMPARE(pageController<BasicElementController>()->selectedState(), QStringLiteral("colorado"));

    // The State select's menu, in the dark theme too: white, its corners 12,
    // every entry drawn in the weight of the one shown in the field.
    AppNotifier::instance()->setThemeMode(AppNotifier::Dark);
    ViewHarness::settle(60);
    const auto weightOf = [](QQuickItem* item) {
      QQuickItem* words = ViewHarness::firstItem(item, [](QQuickItem* each) {
        return QByteArray(each->metaObject()->className()).startsWith("MyText_QMLTYPE");
      });
      return words->property("label").value<QQuickItem*>()->property("font").value<QFont>().weight();
    };
    const int shownWeight = weightOf(m_view->findInPage("stateSelectField"));
    QVERIFY(shownWeight > QFont::Normal);
    QVERIFY(m_view->click(m_view->findInPage("stateSelectField")));
    QVERIFY(m_view->waitForPopup("stateSelectPopup"));
    for (const char* state : {"ALABAMA", "ARIZONA", "COLORADO", "CONNECTICUT"}) {
      QQuickItem* entry = m_view->find(QStringLiteral("stateSelectChoice:") + state);
      QVERIFY2(entry != nullptr, state);
      QCOMPARE(weightOf(entry), shownWeight);
    }
    const QList<QObject*> menus = m_view->popups("stateSelectPopup");
    QCOMPARE(menus.size(), 1);
    auto* background = menus.first()->property("background").value<QQuickItem*>();
    QCOMPARE(background->property("color").value<QColor>().rgba(), 0xFFFFFFFFu);
    QCOMPARE(background->property("radius").toReal(), 12.0);
    m_view->pressKey(Qt::Key_Escape);
    QTRY_VERIFY(m_view->popupGone("stateSelectPopup"));
    AppNotifier::instance()->setThemeMode(AppNotifier::Light);
    ViewHarness::settle(30);
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  // "Horizontal Form": each label in three twelfths of its row (16 of them
  // kept clear), its field in the other nine; the rows 16 apart, each as high
  // as its label or field and no higher ("Re Password" wraps on two lines);
  // "Check me out!" at the end.
  void horizontalFormSharesItsRowsThreeToNine() {
    start(1280, tallWindow);
    open(RoutesName::formsBasicElement());
    qreal lastBottom = -1;
    for (const char* name : {"horizontalEmail", "horizontalPassword", "horizontalRePassword"}) {
      QQuickItem* field = m_view->findInPage(name);
      QQuickItem* label = m_view->findInPage(QString::fromLatin1(name) + QStringLiteral("Label"));
      QVERIFY(field && label);
      const QQuickItem* row = field->parentItem();
      const QRectF rowRect = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
      const QRectF labelRect = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
      const QRectF fieldRect = field->mapRectToScene(QRectF(0, 0, field->width(), field->height()));
      QVERIFY2(std::abs(labelRect.width() - (rowRect.width() * 3 / 12 - 16)) < 1, name);
      QVERIFY2(std::abs(fieldRect.left() - (rowRect.left() + rowRect.width() * 3 / 12)) < 1, name);
      QVERIFY2(std::abs(fieldRect.right() - rowRect.right()) < 1, name);
      QVERIFY2(std::abs(rowRect.height() - std::max(labelRect.height(), fieldRect.height())) < 1, name);
      if (lastBottom >= 0) QVERIFY2(std::abs(rowRect.top() - lastBottom - 16) < 1, name);
      lastBottom = rowRect.bottom();
    }
    QQuickItem* check = m_view->findInPage("horizontalCheck");
    QVERIFY(std::abs(check->mapToScene(QPointF(0, 0)).y() - lastBottom - 16) < 1);
    const QQuickItem* column = m_view->findInPage("horizontalEmail")->parentItem()->parentItem();
    const qreal columnRight = column->mapToScene(QPointF(column->width(), 0)).x();
    QVERIFY(std::abs(check->mapToScene(QPointF(check->width(), 0)).x() - columnRight) < 1);
    QVERIFY(check->width() < column->width() / 2);
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void colorDialogRecoloursTheBoxLive() {
    for (const bool dark : {false, true}) {
      start(1280, tallWindow);
      AppNotifier::instance()->setThemeMode(dark ? AppNotifier::Dark : AppNotifier::Light);
      open(RoutesName::formsBasicElement());
      auto* controller = pageController<BasicElementController>();
      QQuickItem* box = m_view->findInPage("pickColor");
      QVERIFY(box);
      QVERIFY(m_view->click(box));
      QVERIFY(m_view->waitForPopup("colorDialog"));
      checkLooks({kDatePrimary});
      const QColor before = controller->pickedColor();
      QVERIFY(m_view->click(m_view->find("colorPickerHue")));
      ViewHarness::settle(30);
      QVERIFY(controller->pickedColor() != before);
      QCOMPARE(box->property("color").value<QColor>(), controller->pickedColor());
      // Closed by a tap outside: the colour stays.
      const QColor picked = controller->pickedColor();
      m_view->pressKey(Qt::Key_Escape);
      QTRY_VERIFY(m_view->popupGone("colorDialog"));
      QCOMPARE(controller->pickedColor(), picked);
      QCOMPARE(ViewHarness::messages(), QStringList());
    }
  }

  void dateButtonUsesTheKitCalendar() {
    start(1280, tallWindow);
    open(RoutesName::formsBasicElement());
    QVERIFY(m_view->click(m_view->findInPage("pickDate")));
    QVERIFY(m_view->waitForPopup("pickerDate"));
    checkLooks();
    m_view->pressKey(Qt::Key_Escape);
    QTRY_VERIFY(m_view->popupGone("pickerDate"));
    ViewHarness::settle(30);
    QCOMPARE(text("pickedDate"), QStringLiteral("Select Date"));

    QVERIFY(m_view->click(m_view->findInPage("pickDate")));
    QVERIFY(m_view->waitForPopup("pickerDate"));
    QVERIFY(m_view->click(m_view->find("pickerDateOk")));
    QTRY_COMPARE(text("pickedDate"), QDate::currentDate().toString("dd/MM/yyyy"));
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void wizardWalksItsSteps() {
    // "Terms & Conditions" in the success green the page gives.
    const QList<QRgb> termsGreen{0xFF17A497u};
    for (const int width : {1280, 390}) {
      start(width);
      open(RoutesName::formsWizard());
      auto* controller = pageController<WizardController>();
      QVERIFY(controller);
      QVERIFY(m_view->click(m_view->findInPage("accountNext")));
      ViewHarness::settle(400);
      QCOMPARE(controller->currentStep(), 0);
      QCOMPARE(text("usernameError"), QStringLiteral("Username is required"));
      // The step stands whole under its three messages: Next is not cut.
      QQuickItem* accountStep = m_view->findInPage("wizardAccount");
      QVERIFY(accountStep->property("contentHeight").toReal() <= accountStep->height());
      checkLooks(termsGreen);

      QVERIFY(m_view->typeInto("usernameField", "amani"));
      QVERIFY(m_view->typeInto("accountEmailField", "amani@example.com"));
      QVERIFY(m_view->typeInto("accountPasswordField", "abcdefgh"));
      QVERIFY(m_view->click(m_view->findInPage("accountNext")));
      QTRY_COMPARE(controller->currentStep(), 1);
      QTRY_VERIFY(!controller->pageController()->animating());
      QVERIFY(!errorShown("usernameError"));

      // The date of birth: a day, then the clock closed without a time.
      QVERIFY(m_view->click(m_view->findInPage("dateOfBirth")));
      QVERIFY(m_view->waitForPopup("pickerDate"));
      QVERIFY(m_view->click(m_view->find("pickerDateOk")));
      QVERIFY(m_view->waitForPopup("pickerTime"));
      checkLooks(termsGreen);
      m_view->pressKey(Qt::Key_Escape);
      QTRY_VERIFY(m_view->popupGone("pickerTime"));
      ViewHarness::settle(30);
      QCOMPARE(text("dateOfBirthText"), QStringLiteral("Select Date & Time"));

      // Validation off: Next moves on from an empty profile.
      QVERIFY(m_view->click(m_view->findInPage("validationLabel")));
      ViewHarness::settle(30);
      QVERIFY(!controller->validationEnabled());
      QVERIFY(m_view->click(m_view->findInPage("validationBox")));
      ViewHarness::settle(30);
      QVERIFY(controller->validationEnabled());
      QVERIFY(m_view->click(m_view->findInPage("validationBox")));
      ViewHarness::settle(30);
      QVERIFY(m_view->click(m_view->findInPage("profileNext")));
      QTRY_COMPARE(controller->currentStep(), 2);
      QTRY_VERIFY(!controller->pageController()->animating());
      checkLooks(termsGreen);

      QVERIFY(m_view->click(m_view->findInPage("wizardTab:Account")));
      QTRY_COMPARE(controller->currentStep(), 0);
      QTRY_VERIFY(!controller->pageController()->animating());
      QVERIFY(m_view->click(m_view->findInPage("wizardTab:Complete")));
      QTRY_COMPARE(controller->currentStep(), 2);
      QCOMPARE(ViewHarness::messages(), QStringList());
    }
  }

  // Next and Prev pressed by Return: the step they stood on slides away and
  // hides, and the focus goes to the step shown in its place (its first
  // control, drawn with its focus), never staying on the hidden button,
  // where the next Return would press it unseen.
  void wizardStepHandsTheFocusOn() {
    start(1280);
    open(RoutesName::formsWizard());
    auto* controller = pageController<WizardController>();
    QVERIFY(controller);
    // Validation off: Next moves on from empty steps.
    QVERIFY(m_view->click(m_view->findInPage("validationBox")));
    QTRY_VERIFY(!controller->validationEnabled());
    const auto focusIn = [this](const char* step, const char* control) {
      const QQuickItem* focused = m_view->window()->activeFocusItem();
      const QQuickItem* wanted = m_view->findInPage(QString::fromLatin1(control));
      return focused != nullptr && wanted != nullptr && (focused == wanted || wanted->isAncestorOf(focused)) &&
             m_view->findInPage(QString::fromLatin1(step))->isAncestorOf(focused) && ViewHarness::shown(focused) &&
             ViewHarness::showsFocus(focused);
    };
    const auto pressByReturn = [this](const char* button, int step) {
      QVERIFY(m_view->tabTo(QString::fromLatin1(button)));
      m_view->pressKey(Qt::Key_Return);
      QTRY_COMPARE(pageController<WizardController>()->currentStep(), step);
      QTRY_VERIFY(!pageController<WizardController>()->pageController()->animating());
    };
    pressByReturn("accountNext", 1);
    QTRY_VERIFY(focusIn("wizardProfile", "firstName"));
    pressByReturn("profilePrev", 0);
    QTRY_VERIFY(focusIn("wizardAccount", "username"));
    pressByReturn("accountNext", 1);
    pressByReturn("profileNext", 2);
    QTRY_VERIFY(focusIn("wizardComplete", "termsBox"));
    // The next key presses what has the focus: the box, not a hidden Next.
    const bool accepted = controller->termsAccepted();
    m_view->pressKey(Qt::Key_Space);
    QTRY_COMPARE(controller->termsAccepted(), !accepted);
    QCOMPARE(controller->currentStep(), 2);
    QCOMPARE(ViewHarness::messages(), QStringList());
  }
};

QTEST_MAIN(TestViewGalleryForms)
#include "tst_view_gallery_forms.moc"
