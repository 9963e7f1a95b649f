#pragma once

#include "controller/kit/record_list_model.h"
#include "controller/my_controller.h"
#include "helpers/forms/text_field_controller.h"

#include <QColor>
#include <QCoroTask>
#include <QDate>
#include <QStringList>
#include <QVariantList>

/// The states the form elements page's State select offers, in its order.
class StateName {
  Q_GADGET

 public:
  enum Value { Alabama, Alaska, Arizona, Arkansas, California, Colorado, Connecticut };
  Q_ENUM(Value)

  /// "alabama" …
  [[nodiscard]] static QString nameOf(Value value);
  /// "StateName.alabama" …
  [[nodiscard]] static QString textOf(Value value);
};

/// One entry of the multiple select.
struct MultipleOption {
  Q_GADGET
  Q_PROPERTY(QString text MEMBER text)

 public:
  QString text;
};

/// The gallery's form elements page: every sample control's value, kept until
/// the page is left. Each handler changes its value and redraws the page.
class BasicElementController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// The State select's value ("alabama" …) and its entries {text: "ALABAMA", value}.
  Q_PROPERTY(QString selectedState READ selectedState NOTIFY updated)
  Q_PROPERTY(QVariantList stateNames READ stateNames CONSTANT)
  Q_PROPERTY(bool hidePassword READ hidePassword NOTIFY updated)
  /// "" while nothing is chosen.
  Q_PROPERTY(QString selectedValue READ selectedValue NOTIFY updated)
  /// "Select Date", or the picked date as "dd/MM/yyyy".
  Q_PROPERTY(QString pickedDateText READ pickedDateText NOTIFY updated)
  Q_PROPERTY(QStringList multipleOptions READ multipleOptions CONSTANT)
  /// The same options as rows for MultiSelectList (role "text").
  Q_PROPERTY(RecordListModelBase* multipleOptionsModel READ multipleOptionsModel CONSTANT)
  /// A QVariant: each read gives QML a list of its own.
  Q_PROPERTY(QVariant selectedOptions READ selectedOptions NOTIFY updated)
  /// "" until a file is picked.
  Q_PROPERTY(QString selectedFileName READ selectedFileName NOTIFY updated)
  Q_PROPERTY(QColor pickedColor READ pickedColor NOTIFY updated)
  Q_PROPERTY(double rangeValue READ rangeValue NOTIFY updated)
  Q_PROPERTY(QString floatingSelect1 READ floatingSelect1 NOTIFY updated)
  Q_PROPERTY(QString floatingSelect2 READ floatingSelect2 NOTIFY updated)
  Q_PROPERTY(bool checkbox1 READ checkbox1 NOTIFY updated)
  Q_PROPERTY(bool checkbox2 READ checkbox2 NOTIFY updated)
  Q_PROPERTY(bool checkbox3 READ checkbox3 NOTIFY updated)
  Q_PROPERTY(bool checkbox4 READ checkbox4 NOTIFY updated)
  /// Radio groups: the selected radio's value, 0 for none.
  Q_PROPERTY(int radioValue READ radioValue NOTIFY updated)
  Q_PROPERTY(int inlineRadioValue READ inlineRadioValue NOTIFY updated)
  Q_PROPERTY(int disabledRadioValue READ disabledRadioValue NOTIFY updated)
  Q_PROPERTY(int colorRadioValue READ colorRadioValue NOTIFY updated)
  Q_PROPERTY(bool basicCheck READ basicCheck NOTIFY updated)
  Q_PROPERTY(bool horizontalCheck READ horizontalCheck NOTIFY updated)
  /// Seven {label, color, isChecked}.
  Q_PROPERTY(QVariantList colorCheckboxes READ colorCheckboxes NOTIFY updated)
  Q_PROPERTY(TextFieldController* basicEmailController MEMBER m_basicEmail CONSTANT)
  Q_PROPERTY(TextFieldController* basicPasswordController MEMBER m_basicPassword CONSTANT)
  Q_PROPERTY(TextFieldController* horizontalEmailController MEMBER m_horizontalEmail CONSTANT)
  Q_PROPERTY(TextFieldController* horizontalPasswordController MEMBER m_horizontalPassword CONSTANT)
  Q_PROPERTY(TextFieldController* horizontalRePasswordController MEMBER m_horizontalRePassword CONSTANT)
  /// The "Password" and "Show/Hide Password" fields, which start with the sample password.
  Q_PROPERTY(TextFieldController* passwordController MEMBER m_password CONSTANT)
  Q_PROPERTY(TextFieldController* showHidePasswordController MEMBER m_showHidePassword CONSTANT)

 public:
  Q_INVOKABLE explicit BasicElementController(QObject* parent = nullptr);

  /// The build's sample password (eight letters, no one's password).
  [[nodiscard]] static QString samplePassword();

  [[nodiscard]] QString selectedState() const { return StateName::nameOf(m_selectedState); }
  [[nodiscard]] static QVariantList stateNames();
  [[nodiscard]] bool hidePassword() const { return m_hidePassword; }
  [[nodiscard]] const QString& selectedValue() const { return m_selectedValue; }
  [[nodiscard]] const std::optional<QDate>& pickedDate() const { return m_pickedDate; }
  [[nodiscard]] QString pickedDateText() const;
  [[nodiscard]] const QStringList& multipleOptions() const { return m_multipleOptions; }
  [[nodiscard]] RecordListModelBase* multipleOptionsModel() const { return m_multipleOptionsModel; }
  [[nodiscard]] const QStringList& selectedOptions() const { return m_selectedOptions; }
  [[nodiscard]] const QString& selectedFileName() const { return m_selectedFileName; }
  [[nodiscard]] QColor pickedColor() const { return m_pickedColor; }
  [[nodiscard]] double rangeValue() const { return m_rangeValue; }
  [[nodiscard]] const QString& floatingSelect1() const { return m_floatingSelect1; }
  [[nodiscard]] const QString& floatingSelect2() const { return m_floatingSelect2; }
  [[nodiscard]] bool checkbox1() const { return m_checkbox[0]; }
  [[nodiscard]] bool checkbox2() const { return m_checkbox[1]; }
  [[nodiscard]] bool checkbox3() const { return m_checkbox[2]; }
  [[nodiscard]] bool checkbox4() const { return m_checkbox[3]; }
  [[nodiscard]] int radioValue() const { return m_radioValue; }
  [[nodiscard]] int inlineRadioValue() const { return m_inlineRadioValue; }
  [[nodiscard]] int disabledRadioValue() const { return m_disabledRadioValue; }
  [[nodiscard]] int colorRadioValue() const { return m_colorRadioValue; }
  [[nodiscard]] bool basicCheck() const { return m_basicCheck; }
  [[nodiscard]] bool horizontalCheck() const { return m_horizontalCheck; }
  [[nodiscard]] const QVariantList& colorCheckboxes() const { return m_colorCheckboxes; }
  [[nodiscard]] TextFieldController* passwordController() const { return m_password; }

  void onInit() override;
  Q_INVOKABLE void onTogglePassword();
  Q_INVOKABLE void onCheck(bool value);
  Q_INVOKABLE void onHorizontalFormCheck(bool value);
  Q_INVOKABLE void onSelectState(const QString& name);
  Q_INVOKABLE void onSelectValue(const QString& value);
  Q_INVOKABLE void onFloatingSelect1(const QString& value);
  Q_INVOKABLE void onFloatingSelect2(const QString& value);
  /// Each flips its box; the box's own new value is not read.
  Q_INVOKABLE void onCheckbox1(const QVariant& ignored = {});
  Q_INVOKABLE void onCheckbox2(const QVariant& ignored = {});
  Q_INVOKABLE void onCheckbox3(const QVariant& ignored = {});
  Q_INVOKABLE void onCheckbox4(const QVariant& ignored = {});
  Q_INVOKABLE void onColorCheckbox(int index, bool value);
  Q_INVOKABLE void onSelectRadio(int value);
  Q_INVOKABLE void onSelectInlineRadio(int value);
  Q_INVOKABLE void onSelectColorRadio(int value);
  /// Ticks the option, or unticks it when it was ticked.
  Q_INVOKABLE void toggleSelection(const QString& option);
  Q_INVOKABLE void onChangeRangeValue(double value);
  Q_INVOKABLE void changeColor(const QColor& color);
  /// Asks a day between 1 August 2015 and 1 January 2101.
  Q_INVOKABLE void pickDate();
  [[nodiscard]] QCoro::Task<> pickDateAsync();
  /// Asks one file of any type and keeps its name.
  Q_INVOKABLE void pickFile();
  [[nodiscard]] QCoro::Task<> pickFileAsync();

 private:
  void flip(int index);

  StateName::Value m_selectedState = StateName::Alabama;
  bool m_hidePassword = true;
  QString m_selectedValue;
  std::optional<QDate> m_pickedDate;
  QStringList m_multipleOptions;
  QStringList m_selectedOptions;
  RecordListModel<MultipleOption>* m_multipleOptionsModel;
  QString m_selectedFileName;
  QColor m_pickedColor = QColor::fromRgba(0xFF443A49);
  double m_rangeValue = 50.0;
  QString m_floatingSelect1;
  QString m_floatingSelect2;
  bool m_checkbox[4] = {false, false, false, false};
  int m_radioValue = 0;
  int m_inlineRadioValue = 0;
  int m_disabledRadioValue = 0;
  int m_colorRadioValue = 0;
  bool m_basicCheck = false;
  bool m_horizontalCheck = false;
  QVariantList m_colorCheckboxes;
  TextFieldController* m_basicEmail;
  TextFieldController* m_basicPassword;
  TextFieldController* m_horizontalEmail;
  TextFieldController* m_horizontalPassword;
  TextFieldController* m_horizontalRePassword;
  TextFieldController* m_password;
  TextFieldController* m_showHidePassword;
};
