/*
 * Holds one field's place in a form's mount count. Once the component is complete, a change of
 * form or name goes through remount, which leaves the old form under the old name before joining
 * the new one; the destructor leaves too.
 */
#include "field_mount.h"

#include "helpers/widgets/focus_in_view.h"

FieldMount::FieldMount(QObject* parent) : QObject(parent) {}

FieldMount::~FieldMount() { unmount(); }

void FieldMount::setValidator(MyFormValidator* validator) {
  if (m_validator == validator) return;
  m_validator = validator;
  remount();
  emit changed();
}

void FieldMount::setFieldName(const QString& name) {
  if (m_fieldName == name) return;
  m_fieldName = name;
  remount();
  emit changed();
}

void FieldMount::setItem(QQuickItem* item) {
  if (m_item == item) return;
  m_item = item;
  emit changed();
}

void FieldMount::componentComplete() {
  m_complete = true;
  remount();
}

void FieldMount::unmount() {
  // The name recorded at mounting, since m_fieldName may already hold the new one; a destroyed
  // form has turned m_mountedIn null.
  if (m_mountedIn) m_mountedIn->unmountField(m_mountedName);
  disconnect(m_watch);
  m_mountedIn = nullptr;
  m_mountedName.clear();
}

void FieldMount::remount() {
  if (!m_complete) return;
  unmount();
  if (!m_validator) return;
  m_mountedIn = m_validator;
  m_mountedName = m_fieldName;
  m_mountedIn->mountField(m_mountedName);
  m_watch = connect(m_mountedIn, &MyFormValidator::revealWanted, this, &FieldMount::revealWanted);
}

void FieldMount::revealWanted(const QString& name) {
  if (name == m_mountedName && m_item) FocusInView::instance()->revealLaidOut(m_item);
}
