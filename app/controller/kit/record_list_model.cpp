/*
 * Turns a record type's own meta-properties into list roles, then answers a view's reads through
 * two maps: one from role to property index, one from role to computing function. The constructor
 * must number the property roles first, because computed roles continue from the count of names.
 * Row count and property reads go to the subclass that holds the records.
 */
#include "record_list_model.h"

#include "helpers/theme/app_notifier.h"

#include <QMetaProperty>

namespace {
QByteArray roleNameOf(const QByteArray& property) {
  // Names a QML delegate cannot declare as its own properties.
  if (property == "id" || property == "index" || property == "model") {
    return "record" + property.left(1).toUpper() + property.mid(1);
  }
  return property;
}
}  // namespace

RecordListModelBase::RecordListModelBase(const QMetaObject& record, QObject* parent)
    : QAbstractListModel(parent), m_record(record) {
  int role = Qt::UserRole + 1;
  // Starting at propertyOffset leaves out properties inherited from a base gadget; role and
  // property index advance together.
  for (int i = record.propertyOffset(); i < record.propertyCount(); ++i, ++role) {
    m_roleNames.insert(role, roleNameOf(record.property(i).name()));
    m_propertyOfRole.insert(role, i);
  }
}

void RecordListModelBase::addComputedRole(const QByteArray& name, std::function<QVariant(int)> compute) {
  // Roles are numbered without gaps, so the name count gives the next free one: after three
  // properties (+1 to +3) this yields UserRole + 4.
  const int role = Qt::UserRole + 1 + static_cast<int>(m_roleNames.size());
  m_roleNames.insert(role, name);
  m_computed.insert(role, std::move(compute));
  // Computed texts (a date, a translated value) are in the current language:
  // rows already shown are read again when it changes.
  if (m_computed.size() == 1) {
    // Connected only for the first computed role; the keys are read when the signal fires, so
    // roles added later are refreshed too.
    connect(AppNotifier::instance(), &AppNotifier::languageChanged, this, [this] {
      // With no rows the last index would be row -1.
      if (recordCount() == 0) return;
      emit dataChanged(index(0), index(static_cast<int>(recordCount()) - 1), m_computed.keys());
    });
  }
}

int RecordListModelBase::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(recordCount());
}

QVariant RecordListModelBase::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  if (const auto property = m_propertyOfRole.constFind(role); property != m_propertyOfRole.constEnd()) {
    return readProperty(index.row(), m_record.property(*property));
  }
  if (const auto computed = m_computed.constFind(role); computed != m_computed.constEnd()) {
    return (*computed)(index.row());
  }
  return {};
}

QVariantMap RecordListModelBase::get(int row) const {
  QVariantMap values;
  if (row < 0 || row >= recordCount()) return values;
  const QModelIndex at = index(row);
  for (auto it = m_roleNames.cbegin(); it != m_roleNames.cend(); ++it) {
    values.insert(QString::fromLatin1(it.value()), data(at, it.key()));
  }
  return values;
}
