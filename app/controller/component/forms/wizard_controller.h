#pragma once

#include "controller/component/carousel_pager.h"
#include "controller/my_controller.h"
#include "helpers/forms/my_form_validator.h"

#include <QCoroTask>
#include <QDateTime>

/// The gallery's form wizard: three steps (Account, Profile, Complete) in a
/// paged view that slides in 300 ms, two forms checked on Next while
/// validation is on, and a date of birth with its time.
class WizardController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// The step the paged view shows: set when the view reports its new page.
  Q_PROPERTY(int currentStep READ currentStep NOTIFY updated)
  Q_PROPERTY(CarouselPager* pageController READ pageController CONSTANT)
  Q_PROPERTY(MyFormValidator* accountForm READ accountForm CONSTANT)
  Q_PROPERTY(MyFormValidator* profileForm READ profileForm CONSTANT)
  Q_PROPERTY(bool showPassword READ showPassword NOTIFY updated)
  Q_PROPERTY(bool termsAccepted READ termsAccepted NOTIFY updated)
  Q_PROPERTY(bool validationEnabled READ validationEnabled NOTIFY updated)
  /// "Select Date & Time", or the chosen date and time as "dd/MM/yyyy" and the
  /// locale's hour, minutes and seconds.
  Q_PROPERTY(QString dateTimeText READ dateTimeText NOTIFY updated)

 public:
  static constexpr int pageMs = 300;

  Q_INVOKABLE explicit WizardController(QObject* parent = nullptr);

  [[nodiscard]] int currentStep() const { return m_currentStep; }
  [[nodiscard]] CarouselPager* pageController() const { return m_pageController; }
  [[nodiscard]] MyFormValidator* accountForm() const { return m_accountForm; }
  [[nodiscard]] MyFormValidator* profileForm() const { return m_profileForm; }
  [[nodiscard]] bool showPassword() const { return m_showPassword; }
  [[nodiscard]] bool termsAccepted() const { return m_termsAccepted; }
  [[nodiscard]] bool validationEnabled() const { return m_validationEnabled; }
  [[nodiscard]] const std::optional<QDateTime>& chosenDateTime() const { return m_chosenDateTime; }
  [[nodiscard]] QString dateTimeText() const;

  /// Slides the paged view to the page (the step follows when it gets there).
  Q_INVOKABLE void changePage(int page);
  Q_INVOKABLE void onPrev();
  /// The next step; with validation on, only once the current step's form passes.
  Q_INVOKABLE void onNext();
  /// The paged view's new page.
  Q_INVOKABLE void onChangePage(int page);
  /// The terms box (an undefined value keeps the flag).
  Q_INVOKABLE void onChangedChecked(const QVariant& value);
  /// The "Enable Validation" box.
  Q_INVOKABLE void onChangedValidation(const QVariant& value);
  Q_INVOKABLE void onChangeShowPassword();
  /// Asks a date, then a time; either cancelled leaves the choice as it was.
  Q_INVOKABLE void pickDateTime();
  [[nodiscard]] QCoro::Task<> pickDateTimeAsync();
  void onReady() override;
  void onClose() override;

 private:
  int m_currentStep = 0;
  CarouselPager* m_pageController;
  MyFormValidator* m_accountForm;
  MyFormValidator* m_profileForm;
  bool m_showPassword = false;
  bool m_termsAccepted = true;
  bool m_validationEnabled = true;
  std::optional<QDateTime> m_chosenDateTime;
};
