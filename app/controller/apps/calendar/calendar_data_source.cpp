/*
 * Presents the shared appointment list as a flat list model and computes two layouts from it:
 * pieces per day for a time grid, and appointments grouped by day for a list. Both layouts sort a
 * copy and build plain maps afresh on each call, so they hold no state and leave the row order
 * alone. Changes made through the model are bracketed by row signals, then raise the revision and
 * emit `changed`, which tells views to ask for the layouts again. A direct change to the list
 * skips all of this, so whoever makes one has to supply a new source.
 */
#include "calendar_data_source.h"

#include <QDate>
#include <QTime>
#include <QVariantMap>

#include <algorithm>

namespace {

QString calendarTimeText(const QDateTime& start, const QDateTime& end) {
  return start.toString(QStringLiteral("HH:mm")) + QStringLiteral(" – ") + end.toString(QStringLiteral("HH:mm"));
}

// Sorts a copy, because the model's rows must not move without signals. The stable sort leaves
// events with equal starts in list order, so their lanes do not switch between calls.
QList<Appointment> calendarInStartOrder(const QList<Appointment>& appointments) {
  QList<Appointment> sorted = appointments;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Appointment& a, const Appointment& b) { return a.startTime < b.startTime; });
  return sorted;
}

// Pieces of one day that overlap in time share the day's width: each gets a
// lane, and every piece of an overlapping group knows how many lanes it has.
void calendarAssignLanes(QVariantList& segments, int days) {
  for (int day = 0; day < days; ++day) {
    QList<int> rows;  // in start order, as the segments are
    for (int i = 0; i < segments.size(); ++i) {
      if (segments.at(i).toMap().value(QStringLiteral("day")).toInt() == day) rows.append(i);
    }
    QList<int> group;
    QList<int> laneEnds;
    // Latest end seen in the group, which need not be that of the last piece: after 600–720 and
    // 630–660 it is still 720.
    int groupEnd = -1;
    auto closeGroup = [&] {
      for (int row : group) {
        // toMap returns a copy, so the changed map has to be written back into the list.
        QVariantMap map = segments.at(row).toMap();
        map[QStringLiteral("lanes")] = static_cast<int>(laneEnds.size());
        segments[row] = map;
      }
      group.clear();
      laneEnds.clear();
    };
    for (int row : rows) {
      QVariantMap map = segments.at(row).toMap();
      const int start = map.value(QStringLiteral("startMinute")).toInt();
      // A zero-length event still takes a little room.
      const int end = std::max(map.value(QStringLiteral("endMinute")).toInt(), start + 1);
      // A piece starting at or after every earlier end overlaps none of them, so the group is
      // complete and its lane count final. groupEnd needs no reset, as the new piece ends later
      // than it anyway.
      if (!group.isEmpty() && start >= groupEnd) closeGroup();
      // Takes the first lane that is free by this start. With 600–720, 630–660 and 660–690, the
      // first gets lane 0 and the second lane 1; the third finds lane 0 busy until 720 but lane 1
      // free at 660, so it reuses lane 1 and all three get 2 lanes.
      int lane = 0;
      while (lane < laneEnds.size() && laneEnds.at(lane) > start) ++lane;
      if (lane == laneEnds.size()) laneEnds.append(end);
      else laneEnds[lane] = end;
      map[QStringLiteral("lane")] = lane;
      segments[row] = map;
      group.append(row);
      groupEnd = std::max(groupEnd, end);
    }
    // The last group of the day has no later piece to close it. On a day without pieces this does
    // nothing.
    closeGroup();
  }
}

}  // namespace

DataSource::DataSource(std::shared_ptr<QList<Appointment>> appointments, QObject* parent)
    : QAbstractListModel(parent), m_appointments(std::move(appointments)) {}

int DataSource::rowCount(const QModelIndex& parent) const {
  // The list is flat: only the invisible root has rows, so a valid parent reports none.
  return parent.isValid() ? 0 : static_cast<int>(m_appointments->size());
}

QVariant DataSource::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= m_appointments->size()) return {};
  const Appointment& appointment = m_appointments->at(index.row());
  switch (role) {
    case AppointmentIdRole:
      return appointment.appointmentId;
    case Qt::DisplayRole:
    case SubjectRole:
      return appointment.subject;
    case ColorRole:
      return appointment.color;
    case StartTimeRole:
      return appointment.startTime;
    case EndTimeRole:
      return appointment.endTime;
    default:
      return {};
  }
}

QHash<int, QByteArray> DataSource::roleNames() const {
  return {{AppointmentIdRole, "appointmentId"},
          {SubjectRole, "subject"},
          {ColorRole, "color"},
          {StartTimeRole, "startTime"},
          {EndTimeRole, "endTime"}};
}

bool DataSource::removeAppointment(const Appointment& appointment) {
  const auto row = m_appointments->indexOf(appointment);
  if (row < 0) return false;
  // The row must be announced before the list changes and closed after it, or attached views lose
  // track of their rows.
  beginRemoveRows(QModelIndex(), static_cast<int>(row), static_cast<int>(row));
  m_appointments->removeAt(row);
  endRemoveRows();
  // Raised before the signals, so a listener that reads the revision already sees the new value.
  ++m_revision;
  // The argument is read again here, after the element has left the list, so it must not be a
  // reference into that list; dragEnd passes its own copy.
  emit appointmentsRemoved({appointment});
  emit changed();
  return true;
}

void DataSource::addAppointment(const Appointment& appointment) {
  const int row = static_cast<int>(m_appointments->size());
  beginInsertRows(QModelIndex(), row, row);
  m_appointments->append(appointment);
  endInsertRows();
  ++m_revision;
  emit appointmentsAdded({appointment});
  emit changed();
}

std::optional<Appointment> DataSource::find(int appointmentId) const {
  for (const Appointment& appointment : *m_appointments) {
    // Returns a copy, which stays usable after the appointment is removed from the list.
    if (appointment.appointmentId == appointmentId) return appointment;
  }
  return std::nullopt;
}

QVariantList DataSource::segments(const QString& firstDate, int days) const {
  const QDate first = QDate::fromString(firstDate, Qt::ISODate);
  QVariantList out;
  if (!first.isValid() || days <= 0) return out;
  const QDate last = first.addDays(days - 1);
  for (const Appointment& appointment : calendarInStartOrder(*m_appointments)) {
    // Without both times there is no span to cut into days.
    if (!appointment.startTime.isValid() || !appointment.endTime.isValid()) continue;
    const QDate startDay = appointment.startTime.date();
    // An event ending exactly at midnight does not reach into the next day.
    QDate endDay = appointment.endTime.date();
    if (appointment.endTime.time() == QTime(0, 0) && endDay > startDay) endDay = endDay.addDays(-1);
    // Walks only the days shared by the event and the window, so an event that began before the
    // window still shows its remaining days.
    for (QDate day = std::max(startDay, first); day <= std::min(endDay, last); day = day.addDays(1)) {
      // An event from 23:00 to 01:00 gives 1380–1440 on its first day and 0–60 on the next. A day
      // that is not the first starts at 0.
      const int startMinute = day == startDay ? appointment.startTime.time().msecsSinceStartOfDay() / 60000 : 0;
      // Compared with the real end date, not the shortened endDay: an event from 22:00 to midnight
      // thus ends its only piece at 1440 rather than 0.
      const int endMinute =
          day == appointment.endTime.date() ? appointment.endTime.time().msecsSinceStartOfDay() / 60000 : 24 * 60;
      out.append(QVariantMap{{QStringLiteral("appointmentId"), appointment.appointmentId},
                             {QStringLiteral("subject"), appointment.subject},
                             {QStringLiteral("color"), appointment.color},
                             {QStringLiteral("day"), static_cast<int>(first.daysTo(day))},
                             {QStringLiteral("startMinute"), startMinute},
                             {QStringLiteral("endMinute"), std::max(endMinute, startMinute)},
                             {QStringLiteral("timeText"), calendarTimeText(appointment.startTime, appointment.endTime)},
                             {QStringLiteral("lane"), 0},
                             {QStringLiteral("lanes"), 1}});
    }
  }
  // Has to run after all pieces are collected, since a lane count depends on every overlapping
  // piece; it replaces the placeholder lane 0 of 1. It relies on the pieces of a day being in
  // start order, which the sorting above provides.
  calendarAssignLanes(out, days);
  return out;
}

QVariantList DataSource::agenda(const QString& firstDate, int days) const {
  const QDate first = QDate::fromString(firstDate, Qt::ISODate);
  QVariantList out;
  if (!first.isValid() || days <= 0) return out;
  const QDate last = first.addDays(days - 1);
  // Starts invalid, so the first appointment always opens a new day and the flush before it adds
  // nothing.
  QDate current;
  QVariantList current_items;
  auto flush = [&] {
    if (current.isValid() && !current_items.isEmpty()) {
      out.append(QVariantMap{{QStringLiteral("date"), current.toString(Qt::ISODate)},
                             {QStringLiteral("appointments"), current_items}});
    }
    current_items.clear();
  };
  for (const Appointment& appointment : calendarInStartOrder(*m_appointments)) {
    const QDate day = appointment.startTime.date();
    // Only the start day counts here, unlike in segments: an event over midnight is listed once,
    // and one that began before the window is left out.
    if (day < first || day > last) continue;
    if (day != current) {
      // Sorted input keeps a day's appointments together, so a change of day means the previous
      // one is complete.
      flush();
      current = day;
    }
    current_items.append(QVariantMap{{QStringLiteral("appointmentId"), appointment.appointmentId},
                                     {QStringLiteral("subject"), appointment.subject},
                                     {QStringLiteral("color"), appointment.color},
                                     {QStringLiteral("timeText"),
                                      calendarTimeText(appointment.startTime, appointment.endTime)}});
  }
  // Emits the last day, which no later change of day would flush.
  flush();
  return out;
}
