#pragma once

#include "my_validators.h"
#include "text_field_controller.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

/// How a form field is registered.
struct MyFormFieldOptions {
  bool required = false;
  /// The field's name in the messages, as written ("First Name"). When
  /// neither this nor labelKey is given, the field's name with each word
  /// capitalised.
  std::optional<QString> label{};
  /// The translation key of the field's name in the messages, read in the
  /// current language at each validation; it wins over `label`.
  std::optional<QString> labelKey{};
  QList<MyFieldValidatorRulePtr> validators{};
  /// Holds the field's text; a field without one reports its value with setValue.
  TextFieldController* controller = nullptr;
};

/// The form helper of a form controller: it knows the form's fields and their
/// rules, checks them in a fixed order (the gateway's error for the field,
/// then "… is required", then each rule), keeps the gateway's field errors
/// until the controller clears them, and collects the entered values.
///
/// In QML each field of the shown form binds to `getController(name)` (or
/// reports its value with `setValue`), mounts itself by name while it is shown
/// (the kit's FormField does; a list of fields built only in sight,
/// FieldsInSight, mounts every field of its list, built or not), and shows
/// `fieldErrors[name]` under it after `validateForm()`. Only mounted fields
/// are validated: those of the dialog or page shown, not those a controller
/// keeps for another; no view item ever reaches the controller. A validation
/// that fails asks for its first failing field to be brought into sight
/// (`revealWanted`), with its message. The messages shown follow a change of
/// language: those of the form's own rules are said again in the new
/// language, for the values they were given (the gateway's keep its words).
class MyFormValidator : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Form controllers own their MyFormValidator")

  /// The message each field showed at the last validation, by field name.
  Q_PROPERTY(QVariantMap fieldErrors READ fieldErrors NOTIFY fieldErrorsChanged)
  /// Counts the changes of the messages shown: a field binds its message to
  /// `shownMessage(name, messagesRevision)`, which reads its own message
  /// alone (fieldErrors[name] turns every field's message into a script
  /// object, for each field, at each change).
  Q_PROPERTY(int messagesRevision READ messagesRevision NOTIFY fieldErrorsChanged)

 public:
  using Validation = std::function<std::optional<QString>(const QVariant& value)>;

  using FieldOptions = MyFormFieldOptions;

  explicit MyFormValidator(QObject* parent = nullptr);

  /// Registers (or registers again) a field under its name, the key of the
  /// request body.
  void addField(const QString& name, FieldOptions options = {});

  /// The field's validation (value → message, none when valid); none for an
  /// unknown name. A value that is not valid counts as none.
  [[nodiscard]] std::optional<Validation> getValidation(const QString& name);
  /// Runs the field's validation: its message, or a null text when it passes
  /// or no field has that name.
  Q_INVOKABLE QString validate(const QString& name, const QVariant& value);
  Q_INVOKABLE bool hasField(const QString& name) const { return m_fields.contains(name); }

  Q_INVOKABLE TextFieldController* getController(const QString& name) const;
  /// A function that stores the value it is given for the field (onChanged).
  [[nodiscard]] std::function<void(const QVariant&)> onChanged(const QString& name);
  /// The same for QML fields without a controller.
  Q_INVOKABLE void setValue(const QString& name, const QVariant& value);

  /// Keeps the gateway's field errors (a message or a list of messages per field).
  Q_INVOKABLE void addErrors(const QVariantMap& errors);
  /// The gateway's message for the field, or a null text.
  Q_INVOKABLE QString getError(const QString& name) const;
  Q_INVOKABLE void clearErrors();
  /// Shows the gateway's field errors under their fields by one validation;
  /// the next validation checks what the user has typed since.
  void showErrorsOnce(const QVariantMap& errors);
  /// The gateway's field messages of a refused form, the first message of each
  /// field: those of the form's own fields show under them (as
  /// showErrorsOnce); the others are returned run together, in the answer's
  /// order, for the form's error line.
  [[nodiscard]] QString showFieldErrors(const QList<std::pair<QString, QStringList>>& errors,
                                        const QStringList& formFields);
  [[nodiscard]] const QVariantMap& errors() const { return m_errors; }

  /// A field of the form is shown (counted: a field may be shown twice).
  Q_INVOKABLE void mountField(const QString& name);
  /// A shown field is gone.
  Q_INVOKABLE void unmountField(const QString& name);
  /// The fields of a list shown (each counted as mountField does), built or not.
  Q_INVOKABLE void mountFields(const QStringList& names);
  Q_INVOKABLE void unmountFields(const QStringList& names);

  /// Asks the view to bring the field into sight (revealWanted): one a
  /// controller's own check found wanting.
  Q_INVOKABLE void reveal(const QString& name);

  /// Validates every shown field (every field while a whole form is mounted
  /// with setFormKey) and shows the messages, the first failing field brought
  /// into sight; false when one fails or nothing is mounted.
  Q_INVOKABLE bool validateForm();
  /// A field whose value the form changed itself (a date picked, or one
  /// filled from another field) while it shows a message: its check runs again
  /// on the new value, so a message that no longer holds goes and one that
  /// still does stays. A field without a message shown is left alone.
  Q_INVOKABLE void checkAgain(const QString& name);
  /// Empties the fields' texts and their shown messages; nothing when nothing
  /// is mounted.
  Q_INVOKABLE void resetForm();

  /// The values: those reported with setValue, then each controller's text.
  Q_INVOKABLE QVariantMap getData() const;

  /// A form without views (a controller's own tests): every field counts as
  /// shown while the object lives.
  [[nodiscard]] QObject* formKey() const { return m_formKey.data(); }
  void setFormKey(QObject* form);
  [[nodiscard]] const QVariantMap& fieldErrors() const { return m_fieldErrors; }
  Q_INVOKABLE QString fieldError(const QString& name) const { return m_fieldErrors.value(name).toString(); }
  /// The field's message shown; `revision` is messagesRevision, passed so
  /// that a binding reads it again when the messages change.
  Q_INVOKABLE QString shownMessage(const QString& name, int revision) const {
    Q_UNUSED(revision)
    return fieldError(name);
  }
  [[nodiscard]] int messagesRevision() const { return m_messagesRevision; }

 signals:
  void fieldErrorsChanged();
  /// The field of this name is to be brought into sight, with its message:
  /// the view that shows it, or that shows it once it is in sight, scrolls
  /// to it.
  void revealWanted(const QString& name);

 private:
  struct Field {
    bool required = false;
    std::optional<QString> label;
    std::optional<QString> labelKey;
    QList<MyFieldValidatorRulePtr> validators;
  };

  /// `data` is the form's data when the caller has read it (once for a whole
  /// form); it is read when a rule needs it otherwise.
  std::optional<QString> runValidation(const QString& name, const QVariant& value, const QVariantMap* data = nullptr);
  void setFieldErrors(QVariantMap shown);
  /// The shown messages of the form's own rules again, in the current language.
  void sayAgain();
  [[nodiscard]] QVariant currentValue(const QString& name) const;
  [[nodiscard]] bool anythingMounted() const { return m_formKey || !m_mounted.isEmpty(); }

  QVariantMap m_errors;
  QHash<QString, Field> m_fields;
  QStringList m_order;
  QHash<QString, QPointer<TextFieldController>> m_controllers;
  QVariantMap m_fieldValues;
  QPointer<QObject> m_formKey;
  QHash<QString, int> m_mounted;
  QVariantMap m_fieldErrors;
  int m_messagesRevision = 0;
  /// The value each shown message was given for, and the fields whose shown
  /// message is the gateway's.
  QVariantMap m_shownValues;
  QSet<QString> m_gatewayShown;
};
