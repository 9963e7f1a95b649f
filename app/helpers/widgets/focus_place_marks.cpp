/*
 * Holds the marks an item carries about its page, list, row or record, and looks them up. Each
 * setter returns early on an equal value, so a change signal means the value differs from the one
 * before.
 */
#include "focus_place_marks.h"

FocusPlaceAttached* FocusPlaceAttached::of(const QObject* item) {
  if (item == nullptr) return nullptr;
  // Passing false keeps a mere lookup from creating marks, so an unmarked item gives null and
  // callers have to check for it.
  return qobject_cast<FocusPlaceAttached*>(qmlAttachedPropertiesObject<FocusPlaceMarks>(item, false));
}

void FocusPlaceAttached::setHeading(QQuickItem* heading) {
  if (m_heading == heading) return;
  m_heading = heading;
  emit headingChanged();
}

void FocusPlaceAttached::setLoading(bool loading) {
  if (m_loading == loading) return;
  m_loading = loading;
  emit loadingChanged();
}

void FocusPlaceAttached::setRows(int rows) {
  if (m_rows == rows) return;
  m_rows = rows;
  emit rowsChanged();
}

void FocusPlaceAttached::setList(QQuickItem* list) {
  if (m_list == list) return;
  m_list = list;
  emit listChanged();
}

void FocusPlaceAttached::setRow(int row) {
  if (m_row == row) return;
  m_row = row;
  emit rowChanged();
}

void FocusPlaceAttached::setAction(const QString& action) {
  if (m_action == action) return;
  m_action = action;
  emit actionChanged();
}

void FocusPlaceAttached::setRecord(const QVariant& record) {
  if (m_record == record) return;
  m_record = record;
  emit recordChanged();
}
