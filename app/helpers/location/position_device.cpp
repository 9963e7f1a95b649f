// The platform's position source through Qt Positioning, built on its own
// (data/position.so) and loaded by PositionSource::current() on first use.
#include "position_source.h"

#include <QCoroSignal>
#include <QGeoPositionInfoSource>
#include <QObject>

#include <memory>

namespace {

/// Settles once with the first answer of a Qt position source.
class PositionWaiter : public QObject {
  Q_OBJECT

 public:
  explicit PositionWaiter(QGeoPositionInfoSource* source) {
    connect(source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo& info) {
      const QGeoCoordinate coordinate = info.coordinate();
      if (!coordinate.isValid()) {
        finish({PositionOutcome::Failed, {}});
        return;
      }
      finish({PositionOutcome::Position, {coordinate.latitude(), coordinate.longitude()}});
    });
    connect(source, &QGeoPositionInfoSource::errorOccurred, this, [this](QGeoPositionInfoSource::Error error) {
      finish({outcomeOf(error), {}});
    });
  }

  static PositionOutcome outcomeOf(QGeoPositionInfoSource::Error error) {
    switch (error) {
      case QGeoPositionInfoSource::AccessError:
        return PositionOutcome::Denied;
      case QGeoPositionInfoSource::ClosedError:
        return PositionOutcome::ServiceOff;
      case QGeoPositionInfoSource::UpdateTimeoutError:
        return PositionOutcome::TimedOut;
      default:
        return PositionOutcome::Failed;
    }
  }

  void finish(PositionReading reading) {
    if (m_done) return;
    m_done = true;
    emit settled(reading);
  }

 signals:
  void settled(PositionReading reading);

 private:
  bool m_done = false;
};

}  // namespace

extern "C" Q_DECL_EXPORT PositionSource* norvia_device_position_source() {
  static DevicePositionSource device;
  return &device;
}

QCoro::Task<PositionReading> DevicePositionSource::currentPosition() {
  std::unique_ptr<QGeoPositionInfoSource> source(QGeoPositionInfoSource::createDefaultSource(nullptr));
  if (!source || source->supportedPositioningMethods() == QGeoPositionInfoSource::NoPositioningMethods) {
    co_return PositionReading{PositionOutcome::ServiceOff, {}};
  }
  // Medium accuracy: whatever method answers, satellites or the network.
  source->setPreferredPositioningMethods(QGeoPositionInfoSource::AllPositioningMethods);
  PositionWaiter waiter(source.get());
  source->requestUpdate(kTimeoutMs);
  // A source may fail at once, before anything could be awaited.
  if (source->error() != QGeoPositionInfoSource::NoError) {
    co_return PositionReading{PositionWaiter::outcomeOf(source->error()), {}};
  }
  const std::optional<PositionReading> reading =
      co_await qCoro(&waiter, &PositionWaiter::settled, std::chrono::milliseconds(kTimeoutMs + 5000));
  co_return reading.value_or(PositionReading{PositionOutcome::TimedOut, {}});
}

#include "position_device.moc"
