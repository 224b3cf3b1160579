/*
 * Wraps, at link time, the system calls a save goes through: the setters write file-scope fault
 * settings, the wrappers read them to cut, shorten or fail a call before passing it to the
 * matching __real_ call, and, while recording is on, they append what happened to one shared list.
 * RecordCalls clears that list, so it must come before the calls a test wants kept. A cut ends the
 * process with SIGKILL once its byte budget for one inode is spent.
 */
#include "saving_calls.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

bool g_recording = false;
std::optional<ino_t> g_cutInode;
// Bytes still allowed into g_cutInode; each write, pwrite or kernel copy into that inode takes its
// size from it.
uint64_t g_cutBudget = 0;
std::optional<off_t> g_kernelCopyStop;
std::optional<off_t> g_readStop;
int g_readError = 0;
bool g_refuseOwners = false;
int g_folderFlushError = 0;

std::vector<RecordedCall>& Calls() {
  static std::vector<RecordedCall> calls;
  return calls;
}

// Gives 0 where fstat fails, so a recorded call then carries inode 0.
ino_t InodeOf(int fd) {
  struct stat info;
  return fstat(fd, &info) == 0 ? info.st_ino : 0;
}

// How much of `size` bytes into fd may be written before the cut: all of it, or what is left of
// the budget, after which the caller writes that much and the process is killed.
size_t WritableBeforeCut(int fd, size_t size, bool& killAfter) {
  killAfter = false;
  if (!g_cutInode || InodeOf(fd) != *g_cutInode) return size;
  // Strictly less: a write of exactly the remaining budget is the one that triggers the kill. With
  // 4096 left, a 100-byte write leaves 3996, while a 4096-byte write is allowed whole, sets
  // killAfter and empties the budget.
  if (size < g_cutBudget) {
    g_cutBudget -= size;
    return size;
  }
  killAfter = true;
  const size_t allowed = static_cast<size_t>(g_cutBudget);
  g_cutBudget = 0;
  return allowed;
}

void KillNow() { kill(getpid(), SIGKILL); }

void RecordWrite(int fd, const void* data, size_t size, off_t offset) {
  if (!g_recording) return;
  const auto* bytes = static_cast<const unsigned char*>(data);
  RecordedCall call{};
  call.kind = RecordedCall::Write;
  call.inode = InodeOf(fd);
  call.offset = offset;
  call.size = size;
  call.zeros = std::all_of(bytes, bytes + size, [](unsigned char b) { return b == 0; });
  Calls().push_back(call);
}

}  // namespace

void RecordCalls(bool on) {
  // Clears on both starting and stopping, so every start begins from an empty list.
  Calls().clear();
  g_recording = on;
}

const std::vector<RecordedCall>& RecordedCalls() { return Calls(); }

void RecordMoment(SaveMoment moment) {
  // Moments sit in the same list as the calls, so a test can see which writes and flushes came
  // before or after each moment.
  if (g_recording) Calls().push_back({RecordedCall::Moment, 0, false, {}, moment});
}

void KillAfterBytesWrittenInto(ino_t inode, uint64_t bytes) {
  g_cutInode = inode;
  g_cutBudget = bytes;
}

void KernelCopyStopsAt(std::optional<off_t> at) { g_kernelCopyStop = at; }

void ReadsStopAt(std::optional<off_t> at) { g_readStop = at; }

void ReadsFail(int error) { g_readError = error; }

void RefuseOwnerChanges(bool refuse) { g_refuseOwners = refuse; }

void FolderFlushesFail(int error) { g_folderFlushError = error; }

extern "C" {
int __real_fsync(int fd);
int __real_unlinkat(int folder, const char* name, int flags);
ssize_t __real_write(int fd, const void* data, size_t size);
ssize_t __real_pwrite(int fd, const void* data, size_t size, off_t offset);
ssize_t __real_pread(int fd, void* data, size_t size, off_t offset);
ssize_t __real_copy_file_range(int from, off64_t* fromOffset, int to, off64_t* toOffset, size_t size,
                               unsigned int flags);
int __real_fchown(int fd, uid_t owner, gid_t group);
int __real_syncfs(int fd);

int __wrap_fsync(int fd) {
  struct stat info;
  if (g_recording && fstat(fd, &info) == 0)
    Calls().push_back({RecordedCall::Flush, info.st_ino, S_ISDIR(info.st_mode), {}, {}});
  // fstat is called again here because the first call is made only while recording.
  if (g_folderFlushError != 0 && fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    errno = g_folderFlushError;
    return -1;
  }
  return __real_fsync(fd);
}

int __wrap_unlinkat(int folder, const char* name, int flags) {
  if (g_recording) Calls().push_back({RecordedCall::Remove, 0, false, name, {}});
  return __real_unlinkat(folder, name, flags);
}

ssize_t __wrap_write(int fd, const void* data, size_t size) {
  bool kill = false;
  const size_t allowed = WritableBeforeCut(fd, size, kill);
  // The position is read before the write, because the write moves it past the bytes written.
  const off_t at = g_recording ? lseek(fd, 0, SEEK_CUR) : 0;
  // Once the budget is spent (allowed 0 with a kill due), no real write is made. A plain zero-size
  // write still reaches the real call.
  const ssize_t n = allowed > 0 || !kill ? __real_write(fd, data, allowed) : 0;
  // The kill comes before recording, so the cut write never reaches the list; this matters only to
  // a child process, which dies here.
  if (kill) KillNow();
  if (n > 0) RecordWrite(fd, data, static_cast<size_t>(n), at);
  return n;
}

ssize_t __wrap_pwrite(int fd, const void* data, size_t size, off_t offset) {
  bool kill = false;
  const size_t allowed = WritableBeforeCut(fd, size, kill);
  const ssize_t n = allowed > 0 || !kill ? __real_pwrite(fd, data, allowed, offset) : 0;
  if (kill) KillNow();
  if (n > 0) RecordWrite(fd, data, static_cast<size_t>(n), offset);
  return n;
}

ssize_t __wrap_pread(int fd, void* data, size_t size, off_t offset) {
  if (g_readError != 0) {
    errno = g_readError;
    return -1;
  }
  if (g_readStop) {
    if (offset >= *g_readStop) return 0;
    // Clamps the read to end at the stop. With the stop at 4096, a 512-byte read at offset 4000
    // reads only 96 bytes.
    size = std::min(size, static_cast<size_t>(*g_readStop - offset));
  }
  return __real_pread(fd, data, size, offset);
}

ssize_t __wrap_copy_file_range(int from, off64_t* fromOffset, int to, off64_t* toOffset, size_t size,
                               unsigned int flags) {
  if (g_kernelCopyStop) {
    // A null source offset means the copy reads from the file's own position, so the stop is
    // measured from there.
    const off64_t at = fromOffset != nullptr ? *fromOffset : lseek(from, 0, SEEK_CUR);
    if (at >= *g_kernelCopyStop) return 0;
    size = std::min(size, static_cast<size_t>(*g_kernelCopyStop - at));
  }
  bool kill = false;
  const size_t allowed = WritableBeforeCut(to, size, kill);
  // As with write, the target position is taken before the copy moves it.
  const off64_t at = toOffset != nullptr ? *toOffset : lseek(to, 0, SEEK_CUR);
  const ssize_t n = allowed > 0 || !kill ? __real_copy_file_range(from, fromOffset, to, toOffset, allowed, flags) : 0;
  if (kill) KillNow();
  if (n > 0 && g_recording) {
    // Not read here: the bytes the kernel copies count as content, not as zeros.
    RecordedCall call{};
    call.kind = RecordedCall::Write;
    call.inode = InodeOf(to);
    call.offset = at;
    call.size = static_cast<size_t>(n);
    Calls().push_back(call);
  }
  return n;
}

int __wrap_fchown(int fd, uid_t owner, gid_t group) {
  if (g_refuseOwners) {
    errno = EPERM;
    return -1;
  }
  return __real_fchown(fd, owner, group);
}

int __wrap_syncfs(int fd) {
  struct stat info;
  if (g_recording && fstat(fd, &info) == 0) {
    RecordedCall call{};
    call.kind = RecordedCall::Flush;
    call.inode = info.st_ino;
    // fileSystem being set marks this flush as a syncfs of the whole device, apart from an fsync
    // of one file or folder.
    call.fileSystem = info.st_dev;
    Calls().push_back(call);
  }
  return __real_syncfs(fd);
}
}
