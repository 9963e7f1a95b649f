#pragma once

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

/// A video player bound to one network address, as the embedded-video page
/// uses it: an initialisation that ends in `initialized` or `failed`, play
/// and pause. Requests are not awaited; the player draws nothing itself.
class VideoPlayer : public QObject {
  Q_OBJECT

 public:
  explicit VideoPlayer(QObject* parent = nullptr) : QObject(parent) {}

  /// Opens the address; ends in exactly one of the two signals.
  virtual void initialize() = 0;
  virtual void play() = 0;
  virtual void pause() = 0;
  /// Stops playback and lets go of the media (before the player is deleted).
  virtual void stop() = 0;

  using Factory = std::function<std::unique_ptr<VideoPlayer>(const QUrl&)>;
  /// A player for the address: Qt Multimedia's, or the factory's set for tests.
  [[nodiscard]] static std::unique_ptr<VideoPlayer> create(const QUrl& source);
  /// Replaces the factory (an empty one restores Qt Multimedia's).
  static void setFactory(Factory factory);

 signals:
  void initialized();
  void failed(const QString& error);
};
