/*
 * Keeps the calendar's appointments and turns slot selections, dialog input and drops from the
 * view into changes to them. The list is held through a shared pointer, so a data source can be
 * discarded while the appointments stay. Loading the samples and adding an event append to the
 * list directly and then swap in a fresh DataSource, whereas a drag goes through the current
 * source, which announces its row changes. The chosen slot and colour are kept as state until
 * addEvent reads them, so both must be set before it runs.
 */
#include "calendar_controller.h"

#include "helpers/services/localizations/translator.h"
#include "helpers/utils/clock.h"
#include "route/navigation_service.h"

#include <QDate>
#include <QTime>
#include <QVariantMap>

#include <algorithm>

namespace {

// Material's primary shades.
const QColor kCalendarRed(0xFFF44336);
const QColor kCalendarBlue(0xFF2196F3);
const QColor kCalendarGreen(0xFF4CAF50);
const QColor kCalendarYellow(0xFFFFEB3B);
const QColor kCalendarPink(0xFFE91E63);
const QColor kCalendarPurple(0xFF9C27B0);
const QColor kCalendarBrown(0xFF795548);
// Used by a sample event only and absent from eventColors, so colorToString gives an empty name
// for it.
const QColor kCalendarDeepPurple(0xFF673AB7);

// Runs parallel to eventColors: position i here names the colour at position i there. An entry
// added, removed or moved in one list needs the same change in the other.
const QStringList& calendarColorNames() {
  static const QStringList names{QStringLiteral("Red"),  QStringLiteral("Blue"),   QStringLiteral("Green"),
                                 QStringLiteral("Yellow"), QStringLiteral("Pink"), QStringLiteral("Purple"),
                                 QStringLiteral("Brown")};
  return names;
}

constexpr qint64 kCalendarHour = 3600;

}  // namespace

CalendarController::CalendarController(QObject* parent)
    : MyController(parent),
      m_appointments(std::make_shared<QList<Appointment>>()),
      m_validator(new MyFormValidator(this)),
      m_titleTE(new TextFieldController(this)),
      m_descriptionTE(new TextFieldController(this)),
      m_locationTE(new TextFieldController(this)),
      m_selectedColor(eventColors().constFirst()) {
  MyFormValidator::FieldOptions title;
  title.controller = m_titleTE;
  m_validator->addField(QStringLiteral("title"), title);
  MyFormValidator::FieldOptions description;
  description.controller = m_descriptionTE;
  m_validator->addField(QStringLiteral("description"), description);
  // Built over the still empty list, so that a view reading `events` before onInit finds a model
  // with no rows rather than null.
  m_events = new DataSource(m_appointments, this);
}

const QList<QColor>& CalendarController::eventColors() {
  static const QList<QColor> colors{kCalendarRed,  kCalendarBlue,   kCalendarGreen, kCalendarYellow,
                                    kCalendarPink, kCalendarPurple, kCalendarBrown};
  return colors;
}

QString CalendarController::colorToString(const QColor& color) {
  const auto index = eventColors().indexOf(color);
  return index < 0 ? QString() : calendarColorNames().at(index);
}

int CalendarController::selectedColorIndex() const { return static_cast<int>(eventColors().indexOf(m_selectedColor)); }

QVariantList CalendarController::colorChoices() const {
  QVariantList choices;
  for (int i = 0; i < eventColors().size(); ++i) {
    // The lower-cased name is the translation key, so "Red" is looked up as "red". The value is
    // the index that onSelectedColor expects back.
    choices.append(QVariantMap{{QStringLiteral("text"), Translator::translate(calendarColorNames().at(i).toLower())},
                               {QStringLiteral("value"), i},
                               {QStringLiteral("swatch"), eventColors().at(i)}});
  }
  return choices;
}

QStringList CalendarController::calendarViews() {
  return {QStringLiteral("day"), QStringLiteral("week"), QStringLiteral("workWeek"), QStringLiteral("schedule")};
}

QString CalendarController::today() const { return Clock::now().date().toString(Qt::ISODate); }

int CalendarController::currentHour() const { return Clock::now().time().hour(); }

int CalendarController::currentMinute() const {
  const QTime time = Clock::now().time();
  return time.hour() * 60 + time.minute();
}

void CalendarController::onInit() {
  MyController::onInit();
  DataSource* events = addAppointments();
  if (events != m_events) {
    // Deletion is deferred to the event loop, so a view still bound to the old source does not
    // lose it in the middle of this call.
    if (m_events) m_events->deleteLater();
    m_events = events;
  }
  m_titleTE->setText(Translator::translate(QStringLiteral("title")));
  m_descriptionTE->setText(Translator::translate(QStringLiteral("description")));
  m_locationTE->setText(Translator::translate(QStringLiteral("location")));
  m_selectedColor = eventColors().constFirst();
}

Appointment CalendarController::makeAppointment(const QDateTime& start, const QDateTime& end, const QString& subject,
                                                const QColor& color) {
  Appointment appointment;
  // Ids count up from 1 and are not reused within a controller. The default id 0 therefore never
  // belongs to an appointment made here.
  appointment.appointmentId = m_nextId++;
  appointment.startTime = start;
  appointment.endTime = end;
  appointment.subject = subject;
  appointment.color = color;
  return appointment;
}

DataSource* CalendarController::addAppointments() {
  const QDateTime now = Clock::now();
  // The current hour of today; the offsets are exact durations, so an event
  // past a change of summer time keeps its distance in hours.
  const QDateTime hour(now.date(), QTime(now.time().hour(), 0));
  // Offsets are in hours from the current hour. With the clock at 10:25, "Retrospective" (25)
  // starts at 11:00 tomorrow and "Meeting" (26) at 12:00, right after it; the list is not in time
  // order, which the data source's layout functions sort out.
  const struct {
    const char* subject;
    int from;
    QColor color;
  } samples[] = {{"Planning", 0, kCalendarGreen},
                 {"Meeting", 26, kCalendarRed},
                 {"Retrospective", 25, kCalendarPink},
                 {"Birthday", 53, kCalendarPink},
                 {"Consulting", 75, kCalendarDeepPurple}};
  for (const auto& sample : samples) {
    const QDateTime start = hour.addSecs(sample.from * kCalendarHour);
    // Appending straight to the list sends no row signals, so the caller has to show the new
    // source returned below. Each call adds another five events.
    m_appointments->append(makeAppointment(start, start.addSecs(kCalendarHour), QString::fromLatin1(sample.subject),
                                           sample.color));
  }
  return new DataSource(m_appointments, this);
}

void CalendarController::onSelectDate(const std::optional<QDateTime>& dateTime) {
  // An invalid date-time is stored as none, so that addEvent's value_or falls back to the clock
  // instead of using it.
  m_selectedDateTime = dateTime && dateTime->isValid() ? dateTime : std::nullopt;
}

void CalendarController::selectSlot(const QString& date, int minute) {
  const QDate day = QDate::fromString(date, Qt::ISODate);
  if (!day.isValid()) {
    onSelectDate(std::nullopt);
    return;
  }
  // Keeps the minute inside the day, as QTime is invalid from hour 24 on: 1440 becomes 1439, which
  // is 23:59, and 870 gives 14:30.
  const int clamped = std::clamp(minute, 0, 24 * 60 - 1);
  onSelectDate(QDateTime(day, QTime(clamped / 60, clamped % 60)));
}

void CalendarController::onSelectedColor(int index) {
  // An index outside the palette leaves the current colour as it is, which keeps
  // selectedColorIndex from becoming -1.
  if (index < 0 || index >= eventColors().size()) return;
  m_selectedColor = eventColors().at(index);
  update();
}

// Swaps in a new source over the same list, so the appointments survive and only the model object
// changes. Its revision starts again at 0.
void CalendarController::replaceEvents() {
  if (m_events) m_events->deleteLater();
  m_events = new DataSource(m_appointments, this);
}

void CalendarController::addEvent() {
  const QDateTime start = m_selectedDateTime.value_or(Clock::now());
  Appointment appointment = makeAppointment(start, start.addSecs(kCalendarHour), m_titleTE->text(), m_selectedColor);
  appointment.notes = m_descriptionTE->text();
  // This bypasses DataSource::addAppointment, so the old source announces nothing; replaceEvents
  // below makes the new row visible.
  m_appointments->append(appointment);
  // The fields may be emptied only now, after their texts have been copied into the appointment.
  m_titleTE->clear();
  m_descriptionTE->clear();
  m_locationTE->clear();
  replaceEvents();
  NavigationService::instance()->back();
  update();
}

void CalendarController::dragEnd(const AppointmentDragEndDetails& details) {
  // All checks come before the removal, so an incomplete drag cannot lose the event.
  if (!details.appointment || !details.droppingTime || !details.droppingTime->isValid() || !m_events) return;
  const Appointment& dragged = *details.appointment;
  // Measured in seconds before the move, so the length is kept to the second.
  const qint64 duration = dragged.startTime.secsTo(dragged.endTime);
  const QDateTime drop = details.droppingTime->toLocalTime();
  // The minutes are dropped, not rounded: an event of 90 minutes let go at 14:45 runs from 14:00
  // to 15:30.
  const QDateTime start(drop.date(), QTime(drop.time().hour(), 0));
  // Matches on every field, notes and id included. If the appointment has changed or gone since
  // the drag began, nothing is added either, which prevents a duplicate.
  if (!m_events->removeAppointment(dragged)) return;
  // The moved event is a new appointment with a new id at the end of the list, so an id the view
  // held from before the drag no longer finds it.
  Appointment moved = makeAppointment(start, start.addSecs(duration), dragged.subject, dragged.color);
  moved.notes = dragged.notes;
  m_events->addAppointment(moved);
}

void CalendarController::dropAppointment(int appointmentId, const QString& date, int minute) {
  AppointmentDragEndDetails details;
  details.appointment = m_events ? m_events->find(appointmentId) : std::nullopt;
  const QDate day = QDate::fromString(date, Qt::ISODate);
  // Unlike selectSlot, a minute out of range is not clamped: the dropping time stays empty and
  // dragEnd then leaves the event where it was.
  if (day.isValid() && minute >= 0 && minute < 24 * 60) {
    details.droppingTime = QDateTime(day, QTime(minute / 60, minute % 60));
  }
  dragEnd(details);
}
