/*
 * Keeps one choice per field in an array indexed by Field, and derives the entries and their texts
 * from the enum's keys through Qt's meta-object system.
 */
#include "dropdowns_controller.h"

#include "helpers/services/localizations/translator.h"

#include <QMetaEnum>

int DropdownsController::value(int field) const {
  // An unknown field reads as action, which is also what each field starts with, since the array
  // is zeroed.
  if (field < 0 || field >= fieldCount) return SingleButtonDropdownsNs::action;
  return m_values[field];
}

QString DropdownsController::choiceText(int choice) {
  const QMetaEnum meta = QMetaEnum::fromType<SingleButtonDropdowns>();
  const char* key = meta.valueToKey(choice);
  return key == nullptr ? QString() : StringUtil::capitalizeWords(QString::fromLatin1(key));
}

QVariantList DropdownsController::choices() {
  QVariantList list;
  const QMetaEnum meta = QMetaEnum::fromType<SingleButtonDropdowns>();
  for (int i = 0; i < meta.keyCount(); ++i) {
    list.append(QVariantMap{{QStringLiteral("value"), meta.value(i)},
                            {QStringLiteral("text"), choiceText(meta.value(i))}});
  }
  return list;
}

void DropdownsController::select(int field, int choice) {
  if (field < 0 || field >= fieldCount) return;
  // The key lookup fails for numbers that are not enumerators, so m_values holds only valid
  // choices.
  if (QMetaEnum::fromType<SingleButtonDropdowns>().valueToKey(choice) == nullptr) return;
  m_values[field] = choice;
  update();
}
