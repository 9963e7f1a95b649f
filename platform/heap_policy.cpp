#include "heap_policy.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace HeapPolicy {

namespace {

#if defined(__GLIBC__)
// A block this large is mapped on its own and unmapped when freed; a heap's
// free top beyond the trim threshold is returned when a block next to it is
// freed. Setting them keeps glibc from raising them (to 32 and 64 MiB) after
// the first large block freed, which left the thread heaps' tops resident.
constexpr int kMapThreshold = 128 * 1024;
constexpr int kTrimThreshold = 1024 * 1024;

std::atomic<bool> giving{false};
std::atomic<bool> asked{false};

/// Gives freed pages back on a thread of its own: glibc walks each heap under
/// that heap's lock, and the window thread's heap is short to walk. An ask
/// that comes while a trim runs is not dropped: that trim may have walked the
/// heaps before the pages now freed went, so it runs once more after it.
void giveBackNow() {
  asked = true;
  if (giving.exchange(true)) return;
  std::thread([] {
    do {
      while (asked.exchange(false)) malloc_trim(0);
      giving = false;
      // An ask between the last trim and `giving` going false found the
      // thread still running: it is served here, unless a new thread took it.
    } while (asked.load() && !giving.exchange(true));
  }).detach();
}
#endif

}  // namespace

void prepareProcess() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kMapThreshold);
  mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
#endif
}

void giveBackSoon(std::chrono::milliseconds delay) {
#if defined(__GLIBC__)
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr || QThread::currentThread() != application->thread()) return;
  static QPointer<QTimer> timer;
  if (timer == nullptr) {
    timer = new QTimer(application);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, [] { giveBackNow(); });
  }
  timer->start(delay);
#else
  (void)delay;
#endif
}

}  // namespace HeapPolicy
