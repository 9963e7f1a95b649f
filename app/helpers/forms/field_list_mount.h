#pragma once

#include "my_form_validator.h"

#include <QAbstractItemModel>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QVariant>

/// The fields of a list of fields built only in sight (FieldsInSight's), each
/// a field of the form by name, built or not: it mounts every name in the form
/// while it lives (MyFormValidator::mountFields), and tells the row of a field
/// the form asks to bring into sight (revealRow), for the list to scroll to it,
/// where it is built with its message. The names are read from the list once
/// per change of it, in C++: a list of 5,000 fields is read 5,000 times, never
/// 5,000 times per field, and a value of one field that changes reads that
/// field's name alone.
///
///   FieldListMount { validator: form; model: fields; nameRole: "key"; onRevealRow: row => … }
class FieldListMount : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT

  /// The form (none: nothing is mounted).
  Q_PROPERTY(MyFormValidator* validator READ validator WRITE setValidator NOTIFY changed)
  /// The fields: a list model, or a plain list of records (maps).
  Q_PROPERTY(QVariant model READ model WRITE setModel NOTIFY changed)
  /// The record's role (a map's key) that names its field.
  Q_PROPERTY(QString nameRole READ nameRole WRITE setNameRole NOTIFY changed)
  /// Put before that name for the form's name ("input:" gives "input:x").
  Q_PROPERTY(QString namePrefix READ namePrefix WRITE setNamePrefix NOTIFY changed)
  /// The form's names of the list's fields, in order.
  Q_PROPERTY(QStringList names READ names NOTIFY namesChanged)

 public:
  explicit FieldListMount(QObject* parent = nullptr);
  ~FieldListMount() override;

  [[nodiscard]] MyFormValidator* validator() const { return m_validator; }
  void setValidator(MyFormValidator* validator);
  [[nodiscard]] const QVariant& model() const { return m_modelValue; }
  void setModel(const QVariant& model);
  [[nodiscard]] const QString& nameRole() const { return m_nameRole; }
  void setNameRole(const QString& role);
  [[nodiscard]] const QString& namePrefix() const { return m_namePrefix; }
  void setNamePrefix(const QString& prefix);
  [[nodiscard]] const QStringList& names() const { return m_names; }

  /// The row of the field of that (form's) name; -1 when the list has none.
  Q_INVOKABLE int rowOf(const QString& name) const { return static_cast<int>(m_names.indexOf(name)); }

  void classBegin() override {}
  void componentComplete() override;

 signals:
  void changed();
  void namesChanged();
  /// The form asks for the field of this row to be brought into sight.
  void revealRow(int row);

 private:
  /// Reads every name again and mounts them in the form as it now is.
  void readAll();
  /// The names of rows `first` to `last` changed, perhaps.
  void readRows(int first, int last);
  [[nodiscard]] QString nameAt(int row, int role) const;
  void mount();
  void unmount();
  void watchModel();

  QPointer<MyFormValidator> m_validator;
  QVariant m_modelValue;
  QPointer<QAbstractItemModel> m_items;
  /// A plain list's records.
  QVariantList m_plain;
  QString m_nameRole = QStringLiteral("name");
  QString m_namePrefix;
  bool m_complete = false;
  QStringList m_names;
  /// The form the names are mounted in, and its watch.
  QPointer<MyFormValidator> m_mountedIn;
  QStringList m_mounted;
  QMetaObject::Connection m_revealWatch;
  QList<QMetaObject::Connection> m_modelWatch;
};
