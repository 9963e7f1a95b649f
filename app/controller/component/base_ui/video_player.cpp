#include "video_player.h"

#include "helpers/utils/late_library.h"

namespace {

VideoPlayer::Factory& videoPlayerFactory() {
  static VideoPlayer::Factory instance;
  return instance;
}

// Where Qt Multimedia's player cannot be loaded: every initialisation fails.
class UnavailableVideoPlayer : public VideoPlayer {
 public:
  void initialize() override { emit failed(QStringLiteral("no playback backend")); }
  void play() override {}
  void pause() override {}
  void stop() override {}
};

}  // namespace

std::unique_ptr<VideoPlayer> VideoPlayer::create(const QUrl& source) {
  if (videoPlayerFactory()) return videoPlayerFactory()(source);
  // Qt Multimedia (with the sound system's libraries behind it) is loaded
  // when the first video is asked for, not at start.
  using Make = VideoPlayer* (*)(const QUrl*);
  if (auto make = reinterpret_cast<Make>(LateLibrary::resolve(QStringLiteral("media"), "norvia_media_video_player"))) {
    return std::unique_ptr<VideoPlayer>(make(&source));
  }
  return std::make_unique<UnavailableVideoPlayer>();
}

void VideoPlayer::setFactory(Factory make) { videoPlayerFactory() = std::move(make); }
