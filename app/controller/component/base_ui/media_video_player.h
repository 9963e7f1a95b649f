#pragma once

#include "video_player.h"

class QAudioOutput;
class QMediaPlayer;

/// The video player on Qt Multimedia's QMediaPlayer, with its sound; no
/// picture is drawn. A missing backend or an unreachable address ends the
/// initialisation in `failed`.
class MediaVideoPlayer : public VideoPlayer {
  Q_OBJECT

 public:
  explicit MediaVideoPlayer(const QUrl& source, QObject* parent = nullptr);
  ~MediaVideoPlayer() override;

  void initialize() override;
  void play() override;
  void pause() override;
  void stop() override;

 private:
  void finish(bool ok, const QString& error = {});

  QUrl m_source;
  QMediaPlayer* m_player = nullptr;
  QAudioOutput* m_audio = nullptr;
  bool m_settled = false;
};
