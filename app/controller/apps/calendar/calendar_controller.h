#pragma once

#include "calendar_data_source.h"
#include "controller/my_controller.h"
#include "helpers/forms/my_form_validator.h"
#include "helpers/forms/text_field_controller.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>

/// What a drag of an appointment ends with: the appointment and the time it
/// was dropped at (none when it was let go outside the time grid).
struct AppointmentDragEndDetails {
  std::optional<Appointment> appointment;
  std::optional<QDateTime> droppingTime;
};

/// The sample calendar: five sample events placed from the current hour, an
/// event added at the selected slot through the "Add Event" dialog, and events
/// moved by drag and drop onto whole hours. Nothing is stored.
class CalendarController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// What the calendar shows; a new one after each added event.
  Q_PROPERTY(DataSource* events READ events NOTIFY updated)
  /// The dialog's fields: "title" and "description" (the title becomes the
  /// event's subject, the description its notes).
  Q_PROPERTY(MyFormValidator* validator READ validator CONSTANT)
  /// The colour of the next event and its index in `eventColors`.
  Q_PROPERTY(QColor selectedColor READ selectedColor NOTIFY updated)
  Q_PROPERTY(int selectedColorIndex READ selectedColorIndex NOTIFY updated)
  /// The dialog's colour choices: {text (the colour's name), value (its index),
  /// swatch (the colour)}.
  Q_PROPERTY(QVariantList colorChoices READ colorChoices NOTIFY updated)
  /// The offered views: "day", "week", "workWeek", "schedule"; the first shown is "week".
  Q_PROPERTY(QStringList calendarViews READ calendarViews CONSTANT)
  /// Today, "yyyy-MM-dd", by the page's clock.
  Q_PROPERTY(QString today READ today CONSTANT)
  /// The current hour of the page's clock (where the grid opens).
  Q_PROPERTY(int currentHour READ currentHour CONSTANT)
  /// The current minute of the day (the line for now).
  Q_PROPERTY(int currentMinute READ currentMinute CONSTANT)

 public:
  Q_INVOKABLE explicit CalendarController(QObject* parent = nullptr);

  [[nodiscard]] DataSource* events() const { return m_events; }
  [[nodiscard]] MyFormValidator* validator() const { return m_validator; }
  [[nodiscard]] TextFieldController* titleTE() const { return m_titleTE; }
  [[nodiscard]] TextFieldController* descriptionTE() const { return m_descriptionTE; }
  [[nodiscard]] TextFieldController* locationTE() const { return m_locationTE; }
  [[nodiscard]] QColor selectedColor() const { return m_selectedColor; }
  [[nodiscard]] int selectedColorIndex() const;
  [[nodiscard]] QVariantList colorChoices() const;
  [[nodiscard]] static QStringList calendarViews();
  [[nodiscard]] QString today() const;
  [[nodiscard]] int currentHour() const;
  [[nodiscard]] int currentMinute() const;
  [[nodiscard]] const QList<Appointment>& appointments() const { return *m_appointments; }
  [[nodiscard]] const std::optional<QDateTime>& selectedDateTime() const { return m_selectedDateTime; }

  /// Red, blue, green, yellow, pink, purple, brown.
  [[nodiscard]] static const QList<QColor>& eventColors();
  /// The name of one of eventColors ("Red"), empty for any other colour.
  [[nodiscard]] static QString colorToString(const QColor& color);

  /// Puts the five sample events in place and fills the dialog's fields.
  void onInit() override;
  /// Appends the five sample events (placed from the clock's current hour)
  /// and returns a new data source over the list.
  DataSource* addAppointments();
  /// Keeps the selection's date-time (none when it carries none) for the next event.
  void onSelectDate(const std::optional<QDateTime>& dateTime);
  /// The same from the view: a day ("yyyy-MM-dd") and a minute of it; an
  /// empty day is a selection without a date-time.
  Q_INVOKABLE void selectSlot(const QString& date, int minute);
  /// The colour of the next event, by its index in eventColors.
  Q_INVOKABLE void onSelectedColor(int index);
  /// Adds an event from the dialog at the selected time (now when none) for
  /// an hour, empties the fields, closes the dialog.
  Q_INVOKABLE void addEvent();
  /// Moves the dragged event to the dropping time's hour, keeping its length;
  /// a drag without a dropping time or appointment changes nothing.
  void dragEnd(const AppointmentDragEndDetails& details);
  /// The same from the view: the appointment's id and the day and minute it
  /// was dropped at (an empty day: outside the grid).
  Q_INVOKABLE void dropAppointment(int appointmentId, const QString& date, int minute);

 private:
  [[nodiscard]] Appointment makeAppointment(const QDateTime& start, const QDateTime& end, const QString& subject,
                                            const QColor& color);
  void replaceEvents();

  std::shared_ptr<QList<Appointment>> m_appointments;
  QPointer<DataSource> m_events;
  MyFormValidator* m_validator;
  TextFieldController* m_titleTE;
  TextFieldController* m_descriptionTE;
  TextFieldController* m_locationTE;
  QColor m_selectedColor;
  std::optional<QDateTime> m_selectedDateTime;
  int m_nextId = 1;
};
