#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlEngine>

/// A list model's rows in lines of `perLine`, for a view that lays out its
/// records side by side in a grid of cells yet builds only the lines in sight
/// (a ListView over the lines, each line as high as its tallest cell). Each
/// line has the roles "firstRow" (the row of its first record) and "cells":
/// its records in order, each a map of the list's roles by name plus
/// "sourceRow". A record that changes changes its line.
class ListLines : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QAbstractItemModel* source READ source WRITE setSource NOTIFY sourceChanged)
  /// Records in a line (1 and more).
  Q_PROPERTY(int perLine READ perLine WRITE setPerLine NOTIFY perLineChanged)
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role { FirstRow = Qt::UserRole + 1, Cells };

  using QAbstractListModel::QAbstractListModel;

  [[nodiscard]] QAbstractItemModel* source() const { return m_source; }
  void setSource(QAbstractItemModel* source);
  [[nodiscard]] int perLine() const { return m_perLine; }
  void setPerLine(int perLine);
  [[nodiscard]] int count() const { return rowCount(); }

  [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

 signals:
  void sourceChanged();
  void perLineChanged();
  void countChanged();

 private:
  void reset();
  void sourceChangedRows(const QModelIndex& topLeft, const QModelIndex& bottomRight);
  [[nodiscard]] int sourceRows() const;

  QPointer<QAbstractItemModel> m_source;
  QList<QMetaObject::Connection> m_connections;
  int m_perLine = 1;
  /// The lines last told (count).
  int m_lines = 0;
};
