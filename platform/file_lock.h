// The lock that keeps readers of a file and a save in place of it apart, and the wait for it: the
// reader (platform/files.h), the save in place, the settings and the front end all use it.
#pragma once
#include <functional>

// How long a save in place waits, in all, for another save in place or a read of the same file to
// end before it refuses with kErrorBeingSaved, and a read for a save in place before it answers
// kErrorSaveHoldsFile: a save on a local disk takes milliseconds, one on a slow share a few
// seconds, and the window waits with it.
inline constexpr int kLongestWaitForOtherSaveMs = 5000;

// Locks the whole open file with a lock of the open file itself (an open-file-description lock,
// seen by other copies of the program and passed on by network file systems): F_RDLCK, shared, to
// read it, F_WRLCK to write it in place. A lock another holds that stands in the way is waited
// for, up to kLongestWaitForOtherSaveMs in all, the front end told meanwhile (SetFileWaitHooks);
// beginsWaiting runs once as the wait begins. Released when the descriptor is closed. 0 (held, or
// a file system that keeps no locks: nothing else to be done there), kErrorBeingSaved where the
// other has not let go in time, or the errno.
int LockWholeFile(int fd, short type, const std::function<void()>& beginsWaiting = {});

// What the front end does while the program waits for another program's hold on a file:
// `waiting` runs as the wait begins and again every fraction of a second (the screen repainted,
// the busy pointer shown, input dropped), `waited` once it is over. Empty: nothing is shown.
struct FileWaitHooks {
  std::function<void()> waiting;
  std::function<void()> waited;
};
void SetFileWaitHooks(FileWaitHooks hooks);

// Tests: how long, in milliseconds, a wait for another's lock lasts (kLongestWaitForOtherSaveMs
// unless set). A wait under way ends at its next look once the new limit has passed, so it may
// be set from a signal handler to end one.
void SetOtherSaveWaitForTests(int milliseconds);
