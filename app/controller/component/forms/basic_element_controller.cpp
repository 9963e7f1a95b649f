/*
 * Holds the values behind a page of sample form controls. Most handlers store one value and call
 * update(), while the date and file pickers run as coroutines that wait for an answer and store it
 * only if there is one. The constructor fills the option rows, the two preset passwords and the
 * coloured boxes, and onInit() presets two radio groups. The state names come from the enum's
 * keys.
 */
#include "basic_element_controller.h"

#include "app_constant.h"
#include "build_config.h"
#include "helpers/files/file_picker.h"
#include "helpers/utils/async.h"
#include "helpers/widgets/date_time_picker.h"

#include <QMetaEnum>
#include <QPointer>

QString StateName::nameOf(Value value) {
  // The key of Alabama, lower-cased, is "alabama"; onSelectState() compares against this form, so
  // the select's values must come from here too.
  return QString::fromLatin1(QMetaEnum::fromType<Value>().valueToKey(value)).toLower();
}

QString StateName::textOf(Value value) { return QStringLiteral("StateName.") + nameOf(value); }

BasicElementController::BasicElementController(QObject* parent)
    : MyController(parent),
      m_multipleOptions{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                        QStringLiteral("5")},
      m_multipleOptionsModel(new RecordListModel<MultipleOption>(this)),
      m_basicEmail(new TextFieldController(this)),
      m_basicPassword(new TextFieldController(this)),
      m_horizontalEmail(new TextFieldController(this)),
      m_horizontalPassword(new TextFieldController(this)),
      m_horizontalRePassword(new TextFieldController(this)),
      m_password(new TextFieldController(this)),
      m_showHidePassword(new TextFieldController(this)) {
  QList<MultipleOption> options;
  // std::as_const keeps the loop from detaching the implicitly shared list.
  for (const QString& option : std::as_const(m_multipleOptions)) options.append(MultipleOption{option});
  m_multipleOptionsModel->setRecords(options);
  m_password->setText(samplePassword());
  m_showHidePassword->setText(samplePassword());
  const auto box = [](const char* label, QRgb color) {
    return QVariantMap{{QStringLiteral("label"), QString::fromLatin1(label)},
                       {QStringLiteral("color"), QColor::fromRgba(color)},
                       {QStringLiteral("isChecked"), true}};
  };
  // The colours are read as 0xAARRGGBB, so the first is black at alpha 0x8A and the others are
  // opaque.
  m_colorCheckboxes = {box("Default Checkbox", 0x8A000000), box("Success Checkbox", 0xFF4CAF50),
                       box("Info Checkbox", 0xFF2196F3),    box("Secondary Checkbox", 0xFF9E9E9E),
                       box("Warning Checkbox", 0xFFFFC107), box("Danger Checkbox", 0xFFF44336),
                       box("Dark Checkbox", 0xFF000000)};
}

QString BasicElementController::samplePassword() { return QStringLiteral(NORVIA_GALLERY_SAMPLE_PASSWORD); }

QVariantList BasicElementController::stateNames() {
  QVariantList entries;
  const QMetaEnum values = QMetaEnum::fromType<StateName::Value>();
  // Walking the meta-enum means that a state added to the enum appears in the select without a
  // change here.
  for (int i = 0; i < values.keyCount(); ++i) {
    const QString name = StateName::nameOf(static_cast<StateName::Value>(values.value(i)));
    entries.append(QVariantMap{{QStringLiteral("text"), name.toUpper()}, {QStringLiteral("value"), name}});
  }
  return entries;
}

QString BasicElementController::pickedDateText() const {
  return m_pickedDate ? m_pickedDate->toString(AppConstant::dateFormatter()) : QStringLiteral("Select Date");
}

void BasicElementController::onInit() {
  // Both groups are 0, for none, until this runs; the presets are in place before the base class's
  // onInit() is called.
  m_disabledRadioValue = 2;
  m_colorRadioValue = 1;
  MyController::onInit();
}

void BasicElementController::onTogglePassword() {
  m_hidePassword = !m_hidePassword;
  update();
}

void BasicElementController::onCheck(bool value) {
  m_basicCheck = value;
  update();
}

void BasicElementController::onHorizontalFormCheck(bool value) {
  m_horizontalCheck = value;
  update();
}

void BasicElementController::onSelectState(const QString& name) {
  const QMetaEnum values = QMetaEnum::fromType<StateName::Value>();
  for (int i = 0; i < values.keyCount(); ++i) {
    const auto value = static_cast<StateName::Value>(values.value(i));
    // A name that matches no state leaves the earlier selection as it was, though update() still
    // runs.
    if (StateName::nameOf(value) == name) m_selectedState = value;
  }
  update();
}

void BasicElementController::onSelectValue(const QString& value) {
  m_selectedValue = value;
  update();
}

void BasicElementController::onFloatingSelect1(const QString& value) {
  m_floatingSelect1 = value;
  update();
}

void BasicElementController::onFloatingSelect2(const QString& value) {
  m_floatingSelect2 = value;
  update();
}

// index must be 0 to 3, the range of m_checkbox; it is not checked here, and the four handlers
// below pass constants.
void BasicElementController::flip(int index) {
  m_checkbox[index] = !m_checkbox[index];
  update();
}

void BasicElementController::onCheckbox1(const QVariant&) { flip(0); }
void BasicElementController::onCheckbox2(const QVariant&) { flip(1); }
void BasicElementController::onCheckbox3(const QVariant&) { flip(2); }
void BasicElementController::onCheckbox4(const QVariant&) { flip(3); }

void BasicElementController::onColorCheckbox(int index, bool value) {
  if (index < 0 || index >= m_colorCheckboxes.size()) return;
  // toMap() returns a copy, so the changed entry has to be written back into the list.
  QVariantMap entry = m_colorCheckboxes.at(index).toMap();
  entry.insert(QStringLiteral("isChecked"), value);
  m_colorCheckboxes[index] = entry;
  update();
}

void BasicElementController::onSelectRadio(int value) {
  m_radioValue = value;
  update();
}

void BasicElementController::onSelectInlineRadio(int value) {
  m_inlineRadioValue = value;
  update();
}

void BasicElementController::onSelectColorRadio(int value) {
  m_colorRadioValue = value;
  update();
}

void BasicElementController::toggleSelection(const QString& option) {
  // removeOne() returns false when the option was not selected, and only then is it added. Options
  // stay in the order they were ticked: 2, 4, 2 leaves just 4, and another 2 gives 4, 2.
  if (!m_selectedOptions.removeOne(option)) m_selectedOptions.append(option);
  update();
}

void BasicElementController::onChangeRangeValue(double value) {
  m_rangeValue = value;
  update();
}

void BasicElementController::changeColor(const QColor& color) {
  m_pickedColor = color;
  update();
}

void BasicElementController::pickDate() { fireAndForget(pickDateAsync()); }

QCoro::Task<> BasicElementController::pickDateAsync() {
  // The controller can be destroyed while the picker is open, so guard has to be tested after
  // co_await before a member is touched.
  QPointer<BasicElementController> guard(this);
  DatePickOptions options;
  // The picker starts at the date chosen earlier, or at today if there is none.
  options.initial = m_pickedDate.value_or(QDate::currentDate());
  options.first = QDate(2015, 8, 1);
  options.last = QDate(2101, 1, 1);
  const std::optional<QDate> date = co_await DateTimePicker::current()->pickDate(options);
  // The order matters: guard is tested first because the last comparison reads a member. No
  // answer, or the date already held, ends here without a redraw.
  if (!guard || !date || date == m_pickedDate) co_return;
  m_pickedDate = date;
  update();
}

void BasicElementController::pickFile() { fireAndForget(pickFileAsync()); }

QCoro::Task<> BasicElementController::pickFileAsync() {
  QPointer<BasicElementController> guard(this);
  FilePickOptions options;
  options.multiple = false;
  const std::optional<PickedFiles> files = co_await FilePicker::current()->pick(options);
  // No answer and an empty list both keep the earlier file name; the empty case must also be ruled
  // out because first() needs an element.
  if (!guard || !files || files->isEmpty()) co_return;
  m_selectedFileName = files->first().uploadName();
  update();
}
