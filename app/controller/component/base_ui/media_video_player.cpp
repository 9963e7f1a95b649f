#include "media_video_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>

// The entry point VideoPlayer::create looks up when it first needs a player.
extern "C" Q_DECL_EXPORT VideoPlayer* norvia_media_video_player(const QUrl* source) {
  return new MediaVideoPlayer(*source);
}

MediaVideoPlayer::MediaVideoPlayer(const QUrl& source, QObject* parent) : VideoPlayer(parent), m_source(source) {}

MediaVideoPlayer::~MediaVideoPlayer() { stop(); }

void MediaVideoPlayer::initialize() {
  if (m_player != nullptr) return;
  m_player = new QMediaPlayer(this);
  m_audio = new QAudioOutput(this);
  m_player->setAudioOutput(m_audio);
  connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
    if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia) finish(true);
    if (status == QMediaPlayer::InvalidMedia) finish(false, m_player->errorString());
  });
  connect(m_player, &QMediaPlayer::errorOccurred, this,
          [this](QMediaPlayer::Error, const QString& error) { finish(false, error); });
  // Without a playback backend the player is not available: nothing to open.
  if (!m_player->isAvailable()) {
    finish(false, QStringLiteral("no playback backend"));
    return;
  }
  m_player->setSource(m_source);
}

void MediaVideoPlayer::finish(bool ok, const QString& error) {
  if (m_settled) return;
  m_settled = true;
  if (ok) {
    emit initialized();
  } else {
    emit failed(error);
  }
}

void MediaVideoPlayer::play() {
  if (m_player != nullptr) m_player->play();
}

void MediaVideoPlayer::pause() {
  if (m_player != nullptr) m_player->pause();
}

void MediaVideoPlayer::stop() {
  if (m_player == nullptr) return;
  m_player->stop();
  m_player->setSource(QUrl());
}
