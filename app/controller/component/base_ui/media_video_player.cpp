#include "media_video_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QStringList>

#if defined(Q_OS_LINUX)
#include <dlfcn.h>
#endif

namespace {

// The GStreamer elements that Qt 6.4's player and sound output are built from.
// Qt links them without looking whether they exist, and without GStreamer's
// base and good plug-ins (a minimal system) its player crashes as it is made:
// they are looked up first. Empty when all are there, or when GStreamer
// itself is missing (Qt then finds no backend and says so).
QStringList missingPlaybackElements() {
#if defined(Q_OS_LINUX)
  void* gstreamer = dlopen("libgstreamer-1.0.so.0", RTLD_LAZY | RTLD_LOCAL);
  if (gstreamer == nullptr) return {};
  using InitCheck = int (*)(int*, char***, void**);
  using FactoryFind = void* (*)(const char*);
  using Unref = void (*)(void*);
  const auto initCheck = reinterpret_cast<InitCheck>(dlsym(gstreamer, "gst_init_check"));
  const auto factoryFind = reinterpret_cast<FactoryFind>(dlsym(gstreamer, "gst_element_factory_find"));
  const auto unref = reinterpret_cast<Unref>(dlsym(gstreamer, "gst_object_unref"));
  if (initCheck == nullptr || factoryFind == nullptr || unref == nullptr || initCheck(nullptr, nullptr, nullptr) == 0) {
    return {};
  }
  QStringList missing;
  for (const char* element :
       {"uridecodebin", "videoconvert", "videoscale", "audioconvert", "audioresample", "volume", "autoaudiosink"}) {
    if (void* factory = factoryFind(element)) {
      unref(factory);
    } else {
      missing.append(QString::fromLatin1(element));
    }
  }
  // GStreamer stays loaded: Qt's backend uses it.
  return missing;
#else
  return {};
#endif
}

}  // namespace

// The entry point VideoPlayer::create looks up when it first needs a player.
extern "C" Q_DECL_EXPORT VideoPlayer* norvia_media_video_player(const QUrl* source) {
  return new MediaVideoPlayer(*source);
}

MediaVideoPlayer::MediaVideoPlayer(const QUrl& source, QObject* parent) : VideoPlayer(parent), m_source(source) {}

MediaVideoPlayer::~MediaVideoPlayer() { stop(); }

void MediaVideoPlayer::initialize() {
  if (m_player != nullptr || m_settled) return;
  // Looked up once a run: what is installed does not change under it.
  static const QStringList missing = missingPlaybackElements();
  if (!missing.isEmpty()) {
    finish(false, QStringLiteral("the video playback elements are not installed: ") + missing.join(QStringLiteral(", ")));
    return;
  }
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
