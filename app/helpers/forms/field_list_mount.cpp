/*
 * Keeps a form's count of mounted fields in step with a list of field names. A new model, role or
 * prefix leads to readAll, which rebuilds m_names and then calls mount; a change of form calls
 * mount alone, and changed data goes through readRows, which swaps only the names that differ.
 * Nothing is read or mounted until componentComplete. m_mountedIn and m_mounted record what the
 * form was given, so that unmount gives back exactly that.
 */
#include "field_list_mount.h"

#include <QJSValue>

#include <algorithm>

FieldListMount::FieldListMount(QObject* parent) : QObject(parent) {}

FieldListMount::~FieldListMount() { unmount(); }

void FieldListMount::setValidator(MyFormValidator* validator) {
  if (m_validator == validator) return;
  m_validator = validator;
  if (m_complete) mount();
  emit changed();
}

void FieldListMount::setModel(const QVariant& model) {
  QVariant given = model;
  // A list written in QML can arrive wrapped in a QJSValue; it must be unwrapped before the checks
  // below can tell a model object from a plain list.
  if (given.metaType() == QMetaType::fromType<QJSValue>()) given = given.value<QJSValue>().toVariant();
  auto* items = qobject_cast<QAbstractItemModel*>(given.value<QObject*>());
  const bool plain = items == nullptr && (given.metaType() == QMetaType::fromType<QVariantList>() ||
                                          given.metaType() == QMetaType::fromType<QStringList>());
  QVariantList entries = plain ? given.toList() : QVariantList();
  // The same list given again (a binding read anew) changes nothing.
  if (items != nullptr ? items == m_items : m_items.isNull() && entries == m_plain && given.isValid() == m_modelValue.isValid())
    return;
  m_modelValue = given;
  m_items = items;
  m_plain = std::move(entries);
  watchModel();
  if (m_complete) readAll();
  emit changed();
}

void FieldListMount::setNameRole(const QString& role) {
  if (m_nameRole == role) return;
  m_nameRole = role;
  if (m_complete) readAll();
  emit changed();
}

void FieldListMount::setNamePrefix(const QString& prefix) {
  if (m_namePrefix == prefix) return;
  m_namePrefix = prefix;
  if (m_complete) readAll();
  emit changed();
}

void FieldListMount::componentComplete() {
  m_complete = true;
  readAll();
}

void FieldListMount::watchModel() {
  for (const QMetaObject::Connection& connection : std::as_const(m_modelWatch)) disconnect(connection);
  m_modelWatch.clear();
  QAbstractItemModel* items = m_items;
  if (items == nullptr) return;
  const auto again = [this] {
    if (m_complete) readAll();
  };
  m_modelWatch.append(connect(items, &QAbstractItemModel::modelReset, this, again));
  m_modelWatch.append(connect(items, &QAbstractItemModel::rowsInserted, this, again));
  m_modelWatch.append(connect(items, &QAbstractItemModel::rowsRemoved, this, again));
  m_modelWatch.append(connect(items, &QAbstractItemModel::rowsMoved, this, again));
  m_modelWatch.append(connect(items, &QAbstractItemModel::layoutChanged, this, again));
  m_modelWatch.append(connect(items, &QAbstractItemModel::dataChanged, this,
                              [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                                if (m_complete) readRows(topLeft.row(), bottomRight.row());
                              }));
  // m_plain is already empty while a model is in use, so this readAll yields no names and leaves
  // none of them mounted.
  m_modelWatch.append(connect(items, &QObject::destroyed, this, [this] {
    m_items = nullptr;
    m_modelValue = QVariant();
    if (m_complete) readAll();
    emit changed();
  }));
}

// With prefix "input:" and name role "key", the record {"key": "x"} gives "input:x"; a plain entry
// that is no map, or an empty one, is named by its own text. `role` matters only for a model.
QString FieldListMount::nameAt(int row, int role) const {
  if (m_items) return m_namePrefix + m_items->data(m_items->index(row, 0), role).toString();
  const QVariant& entry = m_plain.at(row);
  const QVariantMap record = entry.toMap();
  return m_namePrefix + (record.isEmpty() ? entry.toString() : record.value(m_nameRole).toString());
}

void FieldListMount::readAll() {
  QStringList names;
  if (m_items) {
    // -1 when the model has no such role; the list then has no names and nothing is mounted.
    const int role = m_items->roleNames().key(m_nameRole.toUtf8(), -1);
    const int rows = m_items->rowCount();
    names.reserve(rows);
    if (role >= 0) {
      for (int row = 0; row < rows; ++row) names.append(nameAt(row, role));
    }
  } else {
    names.reserve(m_plain.size());
    for (int row = 0; row < m_plain.size(); ++row) names.append(nameAt(row, 0));
  }
  const bool same = names == m_names;
  m_names = std::move(names);
  mount();
  if (!same) emit namesChanged();
}

void FieldListMount::readRows(int first, int last) {
  if (!m_items) return;
  const int role = m_items->roleNames().key(m_nameRole.toUtf8(), -1);
  if (role < 0) return;
  // Rows outside the names already read are left out; with none read, `last` becomes -1 and the
  // loop does not run.
  first = std::max(first, 0);
  last = std::min(last, static_cast<int>(m_names.size()) - 1);
  QStringList gone;
  QStringList come;
  for (int row = first; row <= last; ++row) {
    const QString name = nameAt(row, role);
    if (name == m_names.at(row)) continue;
    gone.append(m_names.at(row));
    come.append(name);
    m_names[row] = name;
  }
  if (come.isEmpty()) return;
  if (m_mountedIn) {
    m_mountedIn->unmountFields(gone);
    m_mountedIn->mountFields(come);
    // Kept equal to what the form now holds, or a later unmount would give back the old names and
    // leave the new ones counted.
    m_mounted = m_names;
  }
  emit namesChanged();
}

void FieldListMount::unmount() {
  // Uses m_mounted rather than m_names, which readAll has already replaced by the time it gets
  // here.
  if (m_mountedIn) m_mountedIn->unmountFields(m_mounted);
  disconnect(m_revealWatch);
  m_mountedIn = nullptr;
  m_mounted.clear();
}

void FieldListMount::mount() {
  unmount();
  if (!m_validator) return;
  m_mountedIn = m_validator;
  m_mounted = m_names;
  m_mountedIn->mountFields(m_mounted);
  m_revealWatch = connect(m_mountedIn, &MyFormValidator::revealWanted, this, [this](const QString& name) {
    const int row = rowOf(name);
    if (row >= 0) emit revealRow(row);
  });
}
