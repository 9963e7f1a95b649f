#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>

/// One event of the calendar: start, end, subject and colour; the notes hold
/// the description typed with it. Every other attribute keeps its default
/// (not all-day, no recurrence, no location).
struct Appointment {
  Q_GADGET
  Q_PROPERTY(int appointmentId MEMBER appointmentId)
  Q_PROPERTY(QDateTime startTime MEMBER startTime)
  Q_PROPERTY(QDateTime endTime MEMBER endTime)
  Q_PROPERTY(QString subject MEMBER subject)
  Q_PROPERTY(QColor color MEMBER color)
  Q_PROPERTY(QString notes MEMBER notes)

 public:
  /// Tells appointments apart in the views (two may share everything else).
  int appointmentId = 0;
  QDateTime startTime;
  QDateTime endTime;
  QString subject;
  QColor color;
  QString notes;

  bool operator==(const Appointment&) const = default;
};

/// The appointments a scheduler view shows: a list model over a list that the
/// calendar's controller shares with every data source it makes. Removals and
/// additions are announced (as rows, and as the appointments concerned), so a
/// view redraws from them.
class DataSource : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Data sources come from the calendar's controller")

  /// Grows with every change, for views that read the layout functions.
  Q_PROPERTY(int revision READ revision NOTIFY changed)

 public:
  enum Role {
    /// int: the appointment's id.
    AppointmentIdRole = Qt::UserRole + 1,
    /// text: its subject.
    SubjectRole,
    /// colour.
    ColorRole,
    /// date-time: its start and end.
    StartTimeRole,
    EndTimeRole,
  };
  Q_ENUM(Role)

  explicit DataSource(std::shared_ptr<QList<Appointment>> appointments, QObject* parent = nullptr);

  [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

  [[nodiscard]] const QList<Appointment>& appointments() const { return *m_appointments; }
  [[nodiscard]] int revision() const { return m_revision; }

  /// Removes the appointment (the first equal one) and announces it; false
  /// when the list holds none.
  bool removeAppointment(const Appointment& appointment);
  /// Appends the appointment and announces it.
  void addAppointment(const Appointment& appointment);
  /// The appointment of this id, or none.
  [[nodiscard]] std::optional<Appointment> find(int appointmentId) const;

  /// The pieces of the appointments that fall in `days` days from `firstDate`
  /// ("yyyy-MM-dd"), an appointment over midnight cut into one piece per day:
  /// {appointmentId, subject, color, day (0-based column), startMinute,
  /// endMinute (minutes from the day's start, 1440 at most), timeText
  /// ("14:00 – 15:00"), lane and lanes (pieces of a day that overlap share
  /// its width: the piece's lane among that many)}, in start order.
  Q_INVOKABLE QVariantList segments(const QString& firstDate, int days) const;
  /// The days from `firstDate` on (`days` of them) that have appointments, in
  /// order: {date, appointments: [{appointmentId, subject, color, timeText}]}.
  Q_INVOKABLE QVariantList agenda(const QString& firstDate, int days) const;

 signals:
  /// The listeners' notifications: the appointments removed or added.
  void appointmentsRemoved(const QList<Appointment>& appointments);
  void appointmentsAdded(const QList<Appointment>& appointments);
  void changed();

 private:
  std::shared_ptr<QList<Appointment>> m_appointments;
  int m_revision = 0;
};
