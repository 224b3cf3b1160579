#include "platform/file_lock.h"

#include <fcntl.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>

#include "platform/file_errors.h"

namespace {

// How long a lock of a file is waited for (kLongestWaitForOtherSaveMs unless a test sets it).
// Atomic, so that a test's signal handler may set it.
std::atomic<int> g_lockWaitMs{kLongestWaitForOtherSaveMs};
static_assert(std::atomic<int>::is_always_lock_free);
FileWaitHooks g_waitHooks;

int64_t NowMs() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

int LockWholeFile(int fd, short type, const std::function<void()>& beginsWaiting) {
  struct flock whole = {};
  whole.l_type = type;
  whole.l_whence = SEEK_SET;
  const int64_t start = NowMs();
  int64_t pause = 5;
  bool waiting = false;
  const auto ended = [&](int result) {
    if (waiting && g_waitHooks.waited) g_waitHooks.waited();
    return result;
  };
  for (;;) {
    if (fcntl(fd, F_OFD_SETLK, &whole) == 0) return ended(0);
    if (errno == EINTR) continue;
    if (errno == ENOLCK || errno == EINVAL || errno == EOPNOTSUPP || errno == ENOSYS) return ended(0);
    if (errno != EAGAIN && errno != EACCES) return ended(errno);
    // Polled rather than waited for in the kernel, so that the wait has an end and the window is
    // repainted meanwhile.
    if (!waiting && beginsWaiting) beginsWaiting();
    waiting = true;
    if (g_waitHooks.waiting) g_waitHooks.waiting();
    const int64_t left = start + g_lockWaitMs.load() - NowMs();
    if (left <= 0) return ended(kErrorBeingSaved);
    const int64_t nap = std::min(pause, left);
    const timespec sleep = {static_cast<time_t>(nap / 1000), static_cast<long>(nap % 1000) * 1000000};
    nanosleep(&sleep, nullptr);
    pause = std::min<int64_t>(pause * 2, 100);
  }
}

void SetFileWaitHooks(FileWaitHooks hooks) { g_waitHooks = std::move(hooks); }

void SetOtherSaveWaitForTests(int milliseconds) { g_lockWaitMs.store(milliseconds); }
