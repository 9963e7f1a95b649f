/*
 * Stands in for a real player by logging calls and reporting a scripted outcome through signals.
 * The players share static state, which lets a test inspect one that the code under test created
 * and perhaps already deleted.
 */
#include "scripted_video_player.h"

#include <QTimer>

namespace {
// QPointer turns null when its player is deleted, so last() never dangles.
QPointer<ScriptedVideoPlayer>& lastPlayer() {
  static QPointer<ScriptedVideoPlayer> player;
  return player;
}
QStringList& lastCallList() {
  static QStringList calls;
  return calls;
}
int& aliveCount() {
  static int count = 0;
  return count;
}
}  // namespace

ScriptedVideoPlayer::ScriptedVideoPlayer(const QUrl& source, Outcome outcome) : m_source(source), m_outcome(outcome) {
  ++aliveCount();
  lastPlayer() = this;
  lastCallList().clear();
}

ScriptedVideoPlayer::~ScriptedVideoPlayer() { --aliveCount(); }

void ScriptedVideoPlayer::initialize() {
  record(QStringLiteral("initialize"));
  if (m_outcome == Outcome::Never) return;
  // With this as context, the timer is dropped if the player is deleted first.
  QTimer::singleShot(0, this, [this] {
    if (m_outcome == Outcome::Succeed) {
      emit initialized();
    } else {
      emit failed(QStringLiteral("offline"));
    }
  });
}

void ScriptedVideoPlayer::play() { record(QStringLiteral("play")); }
void ScriptedVideoPlayer::pause() { record(QStringLiteral("pause")); }
void ScriptedVideoPlayer::stop() { record(QStringLiteral("stop")); }

void ScriptedVideoPlayer::install(Outcome outcome) {
  VideoPlayer::setFactory(
      [outcome](const QUrl& source) { return std::make_unique<ScriptedVideoPlayer>(source, outcome); });
}

ScriptedVideoPlayer* ScriptedVideoPlayer::last() { return lastPlayer().data(); }

int ScriptedVideoPlayer::alive() { return aliveCount(); }

void ScriptedVideoPlayer::record(const QString& call) {
  m_calls << call;
  // An older player logs only to itself: after A then B are made, A's stop() stays out of
  // lastCalls().
  if (lastPlayer() == this) lastCallList() << call;
}

QStringList ScriptedVideoPlayer::lastCalls() { return lastCallList(); }
