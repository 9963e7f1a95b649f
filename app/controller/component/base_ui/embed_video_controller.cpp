/*
 * Ties one player to the page's life: onInit creates and opens it, onVideoControl drives it, and
 * release ends it from either onClose or the destructor.
 */
#include "embed_video_controller.h"

#include "app_constant.h"

EmbedVideoController::EmbedVideoController(QObject* parent) : MyController(parent) {}

EmbedVideoController::~EmbedVideoController() { release(); }

void EmbedVideoController::onInit() {
  m_videoController = VideoPlayer::create(QUrl(AppConstant::sampleVideoUrl()));
  // A failure (no backend, an unreachable address) leaves the page as it is.
  connect(m_videoController.get(), &VideoPlayer::initialized, this, &EmbedVideoController::update);
  // Called after the connection, so an opening reported at once is not missed.
  m_videoController->initialize();
  MyController::onInit();
}

void EmbedVideoController::onClose() {
  release();
  MyController::onClose();
}

void EmbedVideoController::onVideoControl() {
  if (m_videoController) {
    if (m_playing) {
      m_videoController->pause();
    } else {
      m_videoController->play();
    }
  }
  m_playing = !m_playing;
  update();
}

void EmbedVideoController::release() {
  // The destructor may follow onClose; the second call finds no player and returns.
  if (!m_videoController) return;
  // Cut off first, so stopping cannot redraw a closing page.
  m_videoController->disconnect(this);
  m_videoController->stop();
  m_videoController.reset();
  m_playing = false;
}
