#pragma once

#include <chrono>

/// How norvia's process uses its heap, in one place.
///
/// glibc gives each thread that finds a heap busy a heap of its own (an arena,
/// up to eight per core), keeps what is freed until asked to give it back, and
/// raises its thresholds as large blocks come and go, so that a heap's free top
/// is no longer returned. norvia's long lists are read on worker threads and
/// shown by the window thread: the policy keeps those heaps apart (the window
/// thread's heap holds little when a list goes, so giving memory back never
/// holds the heap the window thread draws from for long), fixes the thresholds
/// (a freed large block goes back at once, a heap's free top beyond 1 MiB too),
/// and gives back what pages left a moment after they went, on a thread of its
/// own. With one heap for every thread, giving back held the window thread's
/// heap for 100 to 250 ms after a long page was left.
namespace HeapPolicy {

/// Sets the policy. First thing in the process, before any thread starts: a
/// setting holds only for the heaps made after it.
void prepareProcess();

/// Asks for the memory freed by what went to go back to the system, `delay`
/// after the last ask of a burst (never during one), off the calling thread.
/// Called on the application's thread; without a Qt application it does
/// nothing.
void giveBackSoon(std::chrono::milliseconds delay = std::chrono::seconds(1));

}  // namespace HeapPolicy
