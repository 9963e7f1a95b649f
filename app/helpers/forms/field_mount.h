#pragma once

#include "my_form_validator.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QString>

/// A field of a form while it exists: it counts as shown for the form's
/// validation (MyFormValidator::mountField) from its completion to its end,
/// and comes into sight, with its message, when the form asks for it
/// (revealWanted: its first failing field, say). The kit's fields hold one.
///
///   FieldMount { validator: field.validator; fieldName: field.fieldName; item: field }
class FieldMount : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT

  /// The form (none: nothing is mounted).
  Q_PROPERTY(MyFormValidator* validator READ validator WRITE setValidator NOTIFY changed)
  /// The field's name in the form.
  Q_PROPERTY(QString fieldName READ fieldName WRITE setFieldName NOTIFY changed)
  /// What comes into sight: the field with its message.
  Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY changed)

 public:
  explicit FieldMount(QObject* parent = nullptr);
  ~FieldMount() override;

  [[nodiscard]] MyFormValidator* validator() const { return m_validator; }
  void setValidator(MyFormValidator* validator);
  [[nodiscard]] const QString& fieldName() const { return m_fieldName; }
  void setFieldName(const QString& name);
  [[nodiscard]] QQuickItem* item() const { return m_item; }
  void setItem(QQuickItem* item);

  void classBegin() override {}
  void componentComplete() override;

 signals:
  void changed();

 private:
  /// Mounts the field in its form as it now is (after leaving the one it was in).
  void remount();
  void unmount();
  void revealWanted(const QString& name);

  QPointer<MyFormValidator> m_validator;
  QString m_fieldName;
  QPointer<QQuickItem> m_item;
  bool m_complete = false;
  /// The form and the name mounted.
  QPointer<MyFormValidator> m_mountedIn;
  QString m_mountedName;
  QMetaObject::Connection m_watch;
};
