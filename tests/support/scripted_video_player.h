#pragma once

#include "controller/component/base_ui/video_player.h"

#include <QPointer>
#include <QStringList>

/// A video player for tests: it reaches no network, records what it is asked
/// ("initialize", "play", "pause", "stop") and ends its initialisation as
/// scripted, on the next turn of the event loop. Install it with
/// ScriptedVideoPlayer::install(); TestEnvironment installs one whose
/// initialisation fails, as offline.
class ScriptedVideoPlayer : public VideoPlayer {
  Q_OBJECT

 public:
  enum class Outcome { Succeed, Fail, Never };

  ScriptedVideoPlayer(const QUrl& source, Outcome outcome);
  ~ScriptedVideoPlayer() override;

  void initialize() override;
  void play() override;
  void pause() override;
  void stop() override;

  [[nodiscard]] QUrl source() const { return m_source; }
  [[nodiscard]] QStringList calls() const { return m_calls; }
  /// The last player's calls, kept after it is deleted.
  [[nodiscard]] static QStringList lastCalls();

  /// Every player made from now on ends its initialisation so.
  static void install(Outcome outcome);
  /// The last player made (null once it is deleted).
  [[nodiscard]] static ScriptedVideoPlayer* last();
  /// Players made and not yet deleted.
  [[nodiscard]] static int alive();

 private:
  QUrl m_source;
  Outcome m_outcome;
  QStringList m_calls;

  void record(const QString& call);
};
