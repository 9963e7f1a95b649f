#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariant>

/// What the focus needs to know of a page, a list and its rows, said where
/// they are made (FocusReturn reads it; nothing is guessed from a class or an
/// object's name):
/// - a page (PageScaffold says it): its `heading`, which takes the focus when
///   the page opens, and whether it is `loading` its content (a control the
///   focus waits for comes back once that is done);
/// - a list (a ListView, a GridView, a RowsInSight): how many `rows` it has;
/// - a list's row (a delegate): the `list` it belongs to and its `row` there,
///   so the row that took a deleted row's place is found;
/// - a control in a row: the `action` it takes on its row's record ("edit",
///   "delete") and that `record` (its id), so the same record's control is
///   found once the list is read again, and the next row's control of the
///   same action once the row is gone.
class FocusPlaceAttached : public QObject {
  Q_OBJECT
  QML_ANONYMOUS

  Q_PROPERTY(QQuickItem* heading READ heading WRITE setHeading NOTIFY headingChanged)
  Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY loadingChanged)
  Q_PROPERTY(int rows READ rows WRITE setRows NOTIFY rowsChanged)
  Q_PROPERTY(QQuickItem* list READ list WRITE setList NOTIFY listChanged)
  Q_PROPERTY(int row READ row WRITE setRow NOTIFY rowChanged)
  Q_PROPERTY(QString action READ action WRITE setAction NOTIFY actionChanged)
  Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged)

 public:
  explicit FocusPlaceAttached(QObject* parent = nullptr) : QObject(parent) {}

  /// The marks of an item, if any were set.
  [[nodiscard]] static FocusPlaceAttached* of(const QObject* item);

  [[nodiscard]] QQuickItem* heading() const { return m_heading; }
  void setHeading(QQuickItem* heading);
  [[nodiscard]] bool loading() const { return m_loading; }
  void setLoading(bool loading);
  [[nodiscard]] int rows() const { return m_rows; }
  void setRows(int rows);
  [[nodiscard]] QQuickItem* list() const { return m_list; }
  void setList(QQuickItem* list);
  [[nodiscard]] int row() const { return m_row; }
  void setRow(int row);
  [[nodiscard]] QString action() const { return m_action; }
  void setAction(const QString& action);
  [[nodiscard]] QVariant record() const { return m_record; }
  void setRecord(const QVariant& record);

 signals:
  void headingChanged();
  void loadingChanged();
  void rowsChanged();
  void listChanged();
  void rowChanged();
  void actionChanged();
  void recordChanged();

 private:
  QPointer<QQuickItem> m_heading;
  bool m_loading = false;
  int m_rows = -1;
  QPointer<QQuickItem> m_list;
  int m_row = -1;
  QString m_action;
  QVariant m_record;
};

/// The name the marks go by in QML: `FocusPlace.heading: title`,
/// `FocusPlace.list: view; FocusPlace.row: index`, `FocusPlace.action:
/// "delete"; FocusPlace.record: model.recordId`.
class FocusPlaceMarks : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(FocusPlace)
  QML_UNCREATABLE("FocusPlace only marks items")
  QML_ATTACHED(FocusPlaceAttached)

 public:
  static FocusPlaceAttached* qmlAttachedProperties(QObject* object) { return new FocusPlaceAttached(object); }
};
