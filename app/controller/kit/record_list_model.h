#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QQmlEngine>

#include <functional>
#include <optional>
#include <utility>

/// The QML face of every RecordListModel: its row count and roles. The roles
/// are the record's gadget properties in declaration order, from
/// Qt::UserRole + 1, named as the properties are; "id", "index" and "model",
/// which a QML delegate cannot declare, are named "recordId", "recordIndex"
/// and "recordModel". Roles computed from a record follow them.
class RecordListModelBase : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Lists come from their controllers")

  /// Number of rows.
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QHash<int, QByteArray> roleNames() const override { return m_roleNames; }
  [[nodiscard]] int count() const { return static_cast<int>(recordCount()); }

  /// The role of a name (as QML reads it), or -1.
  [[nodiscard]] int roleOf(const QByteArray& name) const { return m_roleNames.key(name, -1); }
  /// Every role of a row, by name; empty for a row out of range.
  Q_INVOKABLE QVariantMap get(int row) const;

 signals:
  void countChanged();

 protected:
  RecordListModelBase(const QMetaObject& record, QObject* parent);
  /// Adds a role whose value a function computes from the row.
  void addComputedRole(const QByteArray& name, std::function<QVariant(int row)> compute);

  [[nodiscard]] virtual qsizetype recordCount() const = 0;
  [[nodiscard]] virtual QVariant readProperty(int row, const QMetaProperty& property) const = 0;

  const QMetaObject& m_record;

 private:
  QHash<int, QByteArray> m_roleNames;
  /// Role → the record's property index, for the property roles.
  QHash<int, int> m_propertyOfRole;
  QHash<int, std::function<QVariant(int)>> m_computed;
};

/// A list model over records of one Q_GADGET type, in the order given: the
/// roles come from the record's fields, so a page's delegate reads a field by
/// its name (`required property string name`).
template <typename T>
class RecordListModel : public RecordListModelBase {
 public:
  explicit RecordListModel(QObject* parent = nullptr) : RecordListModelBase(T::staticMetaObject, parent) {}

  [[nodiscard]] const QList<T>& records() const { return m_records; }
  [[nodiscard]] const T& at(int row) const { return m_records.at(row); }

  /// Replaces every row.
  void setRecords(QList<T> records) {
    const qsizetype before = m_records.size();
    beginResetModel();
    m_records = std::move(records);
    endResetModel();
    if (m_records.size() != before) emit countChanged();
  }

  /// Adds a row at the end (the rows before it stay as they are, so a view
  /// keeps its place).
  void append(T record) {
    const int row = static_cast<int>(m_records.size());
    beginInsertRows(QModelIndex(), row, row);
    m_records.append(std::move(record));
    endInsertRows();
    emit countChanged();
  }

  /// Adds rows at the end in one step: a view hears of them once, however
  /// many there are (the rows before them stay as they are).
  void appendAll(QList<T> records) {
    if (records.isEmpty()) return;
    const int first = static_cast<int>(m_records.size());
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(records.size()) - 1);
    m_records.append(std::move(records));
    endInsertRows();
    emit countChanged();
  }

  /// Replaces one row's record; views redraw that row and keep the others.
  void replace(int row, T record) {
    if (row < 0 || row >= m_records.size()) return;
    m_records[row] = std::move(record);
    emit dataChanged(index(row), index(row));
  }

  /// Removes every row the predicate accepts; the other rows stay as they are,
  /// so a view keeps its place.
  template <typename Predicate>
  void removeWhere(Predicate predicate) {
    bool removed = false;
    for (int row = static_cast<int>(m_records.size()) - 1; row >= 0; --row) {
      if (!predicate(m_records.at(row))) continue;
      beginRemoveRows(QModelIndex(), row, row);
      m_records.removeAt(row);
      endRemoveRows();
      removed = true;
    }
    if (removed) emit countChanged();
  }

  /// The first record the predicate accepts, or none.
  template <typename Predicate>
  [[nodiscard]] std::optional<T> findIf(Predicate predicate) const {
    for (const T& record : m_records) {
      if (predicate(record)) return record;
    }
    return std::nullopt;
  }

  /// A role computed from each record (a formatted date, say).
  void addRole(const QByteArray& name, std::function<QVariant(const T&)> compute) {
    addComputedRole(name, [this, compute = std::move(compute)](int row) { return compute(m_records.at(row)); });
  }

 protected:
  [[nodiscard]] qsizetype recordCount() const override { return m_records.size(); }
  [[nodiscard]] QVariant readProperty(int row, const QMetaProperty& property) const override {
    return property.readOnGadget(&m_records.at(row));
  }

 private:
  QList<T> m_records;
};
