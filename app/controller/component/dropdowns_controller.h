#pragma once

#include "controller/my_controller.h"

#include <QQmlEngine>
#include <QVariantList>

/// The three choices every field of the gallery's dropdowns page offers.
namespace SingleButtonDropdownsNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(SingleButtonDropdowns)

enum SingleButtonDropdowns { action, anotherAction, somethingElse };
Q_ENUM_NS(SingleButtonDropdowns)
}  // namespace SingleButtonDropdownsNs
using SingleButtonDropdowns = SingleButtonDropdownsNs::SingleButtonDropdowns;

/// The gallery's dropdowns page: the choice of each of its eleven fields,
/// kept while the page is open.
class DropdownsController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(int singleButtonDropdowns1 READ singleButtonDropdowns1 NOTIFY updated)
  Q_PROPERTY(int singleButtonDropdowns2 READ singleButtonDropdowns2 NOTIFY updated)
  Q_PROPERTY(int singlePrimaryButton READ singlePrimaryButton NOTIFY updated)
  Q_PROPERTY(int singleSecondaryButton READ singleSecondaryButton NOTIFY updated)
  Q_PROPERTY(int singleSuccessButton READ singleSuccessButton NOTIFY updated)
  Q_PROPERTY(int singleWarningButton READ singleWarningButton NOTIFY updated)
  Q_PROPERTY(int singleDangerButton READ singleDangerButton NOTIFY updated)
  Q_PROPERTY(int largeButton1 READ largeButton1 NOTIFY updated)
  Q_PROPERTY(int largeButton2 READ largeButton2 NOTIFY updated)
  Q_PROPERTY(int smallButton1 READ smallButton1 NOTIFY updated)
  Q_PROPERTY(int smallButton2 READ smallButton2 NOTIFY updated)
  /// The entries every field offers, in order: maps of "value" (the choice)
  /// and "text" (its name with each word's first letter upper-cased).
  /// A QVariant: each read gives QML a list of its own.
  Q_PROPERTY(QVariant choices READ choices CONSTANT)

 public:
  /// The page's fields, in order.
  enum Field {
    SingleButton1,
    SingleButton2,
    Primary,
    Secondary,
    Success,
    Warning,
    Danger,
    Large1,
    Large2,
    Small1,
    Small2,
  };
  Q_ENUM(Field)
  static constexpr int fieldCount = 11;

  Q_INVOKABLE explicit DropdownsController(QObject* parent = nullptr) : MyController(parent) {}

  [[nodiscard]] int singleButtonDropdowns1() const { return m_values[SingleButton1]; }
  [[nodiscard]] int singleButtonDropdowns2() const { return m_values[SingleButton2]; }
  [[nodiscard]] int singlePrimaryButton() const { return m_values[Primary]; }
  [[nodiscard]] int singleSecondaryButton() const { return m_values[Secondary]; }
  [[nodiscard]] int singleSuccessButton() const { return m_values[Success]; }
  [[nodiscard]] int singleWarningButton() const { return m_values[Warning]; }
  [[nodiscard]] int singleDangerButton() const { return m_values[Danger]; }
  [[nodiscard]] int largeButton1() const { return m_values[Large1]; }
  [[nodiscard]] int largeButton2() const { return m_values[Large2]; }
  [[nodiscard]] int smallButton1() const { return m_values[Small1]; }
  [[nodiscard]] int smallButton2() const { return m_values[Small2]; }
  [[nodiscard]] Q_INVOKABLE int value(int field) const;
  [[nodiscard]] static QVariantList choices();
  /// The entry's text of a choice: "Action", "AnotherAction", "SomethingElse".
  [[nodiscard]] Q_INVOKABLE static QString choiceText(int choice);

  /// Stores a field's choice and rebuilds the page (also for the same
  /// choice). Fields and choices outside the page are ignored.
  Q_INVOKABLE void select(int field, int choice);
  Q_INVOKABLE void onSelectSingleButtonDropdowns1(int choice) { select(SingleButton1, choice); }
  Q_INVOKABLE void onSelectSingleButtonDropdowns2(int choice) { select(SingleButton2, choice); }
  Q_INVOKABLE void onSelectSinglePrimaryButton(int choice) { select(Primary, choice); }
  Q_INVOKABLE void onSelectSingleSecondaryButton(int choice) { select(Secondary, choice); }
  Q_INVOKABLE void onSelectSingleSuccessButton(int choice) { select(Success, choice); }
  Q_INVOKABLE void onSelectSingleWarningButton(int choice) { select(Warning, choice); }
  Q_INVOKABLE void onSelectSingleDangerButton(int choice) { select(Danger, choice); }
  Q_INVOKABLE void onSelectLargeButton1(int choice) { select(Large1, choice); }
  Q_INVOKABLE void onSelectLargeButton2(int choice) { select(Large2, choice); }
  Q_INVOKABLE void onSelectSmallButton1(int choice) { select(Small1, choice); }
  Q_INVOKABLE void onSelectSmallButton2(int choice) { select(Small2, choice); }

 private:
  int m_values[fieldCount] = {};
};
