/*
 * Runs a three-page form in which the pager, not the buttons, sets the current step. onPrev and
 * onNext only ask m_pageController to slide; its pageChanged signal comes back to onChangePage,
 * which stores the page in m_currentStep. With validation on, moving forward also needs the form
 * of the current page to pass. The date and time are asked one after the other in a coroutine that
 * may outlast the controller.
 */
#include "wizard_controller.h"

#include "app_constant.h"
#include "helpers/extensions/date_time_extension.h"
#include "helpers/utils/async.h"
#include "helpers/widgets/date_time_picker.h"
#include "helpers/widgets/press_guard.h"

#include <QLocale>
#include <QPointer>

namespace {

void addWizardField(MyFormValidator* form, const QString& name, const QString& label,
                    QList<MyFieldValidatorRulePtr> rules = {}) {
  form->addField(name, {.required = true,
                        .label = label,
                        .validators = std::move(rules),
                        .controller = new TextFieldController(form)});
}

}  // namespace

WizardController::WizardController(QObject* parent)
    : MyController(parent),
      m_pageController(new CarouselPager(3, this)),
      m_accountForm(new MyFormValidator(this)),
      m_profileForm(new MyFormValidator(this)) {
  addWizardField(m_accountForm, QStringLiteral("username"), QStringLiteral("Username"));
  addWizardField(m_accountForm, QStringLiteral("email"), QStringLiteral("Email"), {std::make_shared<MyEmailValidator>()});
  addWizardField(m_accountForm, QStringLiteral("password"), QStringLiteral("Password"),
                 {std::make_shared<MyLengthValidator>(6, 10)});
  addWizardField(m_profileForm, QStringLiteral("first_name"), QStringLiteral("First name"));
  addWizardField(m_profileForm, QStringLiteral("last_name"), QStringLiteral("Last name"));
  addWizardField(m_profileForm, QStringLiteral("phone_number"), QStringLiteral("Phone number"),
                 {std::make_shared<MyLengthValidator>(10, 12)});
  // This connection is what moves m_currentStep; without it Next would keep checking the account
  // form, whatever page is shown.
  connect(m_pageController, &CarouselPager::pageChanged, this, &WizardController::onChangePage);
}

QString WizardController::dateTimeText() const {
  if (!m_chosenDateTime) return QStringLiteral("Select Date & Time");
  return m_chosenDateTime->toString(AppConstant::dateFormatter()) + QLatin1Char(' ') +
         QLocale().toString(m_chosenDateTime->time(), AppConstant::timeFormatter());
}

void WizardController::changePage(int page) {
  PressGuard::stepped();
  m_pageController->animateToPage(page, pageMs, QEasingCurve(QEasingCurve::InOutQuad));
}

void WizardController::onPrev() { changePage(m_currentStep - 1); }

// Page 0 is guarded by the account form and page 1 by the profile form. With validation on, the
// last page (2) matches neither case, so Next does nothing there.
void WizardController::onNext() {
  if (!m_validationEnabled) {
    changePage(m_currentStep + 1);
    return;
  }
  if (m_currentStep == 0) {
    if (m_accountForm->validateForm()) changePage(1);
  }
  // The step changes only when the view gets to the new page, so one press
  // never moves two steps.
  if (m_currentStep == 1) {
    if (m_profileForm->validateForm()) changePage(2);
  }
}

void WizardController::onChangePage(int page) {
  m_currentStep = page;
  update();
}

void WizardController::onChangedChecked(const QVariant& value) {
  if (value.isValid() && !value.isNull()) m_termsAccepted = value.toBool();
  update();
}

void WizardController::onChangedValidation(const QVariant& value) {
  if (value.isValid() && !value.isNull()) m_validationEnabled = value.toBool();
  update();
}

void WizardController::onChangeShowPassword() {
  m_showPassword = !m_showPassword;
  update();
}

void WizardController::pickDateTime() { fireAndForget(pickDateTimeAsync()); }

QCoro::Task<> WizardController::pickDateTimeAsync() {
  // Becomes null when the controller is destroyed, so it is tested after each wait and before any
  // member is used again.
  QPointer<WizardController> guard(this);
  DatePickOptions options;
  options.initial = m_chosenDateTime ? m_chosenDateTime->date() : QDate::currentDate();
  options.first = QDate(2015, 8, 1);
  options.last = QDate(2101, 1, 1);
  const std::optional<QDate> date = co_await DateTimePicker::current()->pickDate(options);
  if (!guard || !date) co_return;
  // The time picker opens at the time chosen before, or at the present time on the first pick.
  const QTime initialTime = m_chosenDateTime ? DateTimeExtension::timeOfDay(*m_chosenDateTime)
                                             : DateTimeExtension::timeOfDay(QDateTime::currentDateTime());
  const std::optional<QTime> time = co_await DateTimePicker::current()->pickTime(initialTime);
  if (!guard || !time) co_return;
  // Nothing is stored until both answers are in. The picked date starts at midnight and the picked
  // time is then applied to it.
  m_chosenDateTime = DateTimeExtension::applied(QDateTime(*date, QTime(0, 0)), *time);
  update();
}

void WizardController::onReady() {
  // The view starts where the step is, without sliding.
  m_pageController->follow(m_currentStep);
  MyController::onReady();
}

void WizardController::onClose() {
  m_pageController->stop();
  MyController::onClose();
}
