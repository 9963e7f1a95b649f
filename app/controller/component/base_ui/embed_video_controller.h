#pragma once

#include "controller/my_controller.h"
#include "video_player.h"

#include <memory>

/// The gallery's embedded-video page: one player for the sample video,
/// opened when the controller starts, and the playing flag its button shows.
/// The flag is the controller's own: a player whose media failed to open
/// keeps reporting "stopped", yet the button still alternates. The player
/// is stopped and released with the controller, so nothing plays once the
/// page is left.
class EmbedVideoController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(bool playing READ playing NOTIFY updated)

 public:
  Q_INVOKABLE explicit EmbedVideoController(QObject* parent = nullptr);
  ~EmbedVideoController() override;

  /// Creates the player for the sample video address and starts opening it;
  /// a successful opening redraws the page, a failed one changes nothing.
  void onInit() override;
  void onClose() override;

  [[nodiscard]] bool playing() const { return m_playing; }
  [[nodiscard]] VideoPlayer* videoController() const { return m_videoController.get(); }

  /// Pauses while playing, plays otherwise, and redraws the page.
  Q_INVOKABLE void onVideoControl();

 private:
  void release();

  std::unique_ptr<VideoPlayer> m_videoController;
  bool m_playing = false;
};
