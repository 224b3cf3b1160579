// The calls of the system through which a save touches the disk, wrapped at link time for this
// test program: the flushes (fsync), the removals of names (unlinkat) and the writes (write, pwrite)
// recorded while a test asks, beside the save's own moments; and, where a test asks, a save cut as a
// kill would cut it after so many bytes written into a file, the kernel's copy (copy_file_range)
// and reads (pread) that stop short as some file systems' do, and owner changes (fchown) refused.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/saving.h"
#include "platform/saving_test_hooks.h"

struct RecordedCall {
  enum Kind { Flush, Remove, Moment, Write } kind;
  ino_t inode = 0;        // Flush, Write: the file or folder
  bool folder = false;    // Flush: it is a folder
  std::string name;       // Remove: the name removed
  SaveMoment moment{};    // Moment
  off_t offset = 0;       // Write (the kernel's copy too): where, how many bytes, and whether they were
                          // all zeros
  size_t size = 0;
  bool zeros = false;
  // Flush by syncfs, where a folder cannot be opened to flush: the whole file system, the device
  // that the file `inode` lies on.
  std::optional<dev_t> fileSystem = std::nullopt;
};
// Starts recording (emptying what was recorded) or stops it.
void RecordCalls(bool on);
const std::vector<RecordedCall>& RecordedCalls();
// For the save's moment hook.
void RecordMoment(SaveMoment moment);

// Once `bytes` more bytes have been written into the file `inode` (by write, pwrite or the
// kernel's copy into it), the call that reaches that count writes up to it and this process kills
// itself (SIGKILL), as a kill between two pages of a write leaves the file. For a child process.
void KillAfterBytesWrittenInto(ino_t inode, uint64_t bytes);
// The kernel's copy answers 0 (copies nothing), as some file systems' does, from `at` bytes into
// the file it reads on, whatever file it is; a call that would pass `at` stops there. Unset: it
// copies.
void KernelCopyStopsAt(std::optional<off_t> at);
// Reads by offset (pread) answer 0, as at a file's end, from `at` bytes into any file. Unset: they
// read.
void ReadsStopAt(std::optional<off_t> at);
// Reads by offset (pread) fail with this errno, as a disk that gives out would; 0: they read again.
void ReadsFail(int error);
// Every flush of a folder (fsync of a folder's descriptor) fails with this errno, as a disk that
// gives out would; 0: they flush again.
void FolderFlushesFail(int error);
// Every change of a file's owner or group (fchown) fails with EPERM, as on a network share that
// takes none, for root too.
void RefuseOwnerChanges(bool refuse);
