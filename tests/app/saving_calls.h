// The calls of the system whose order keeps a save in place safe from a crash, recorded while a
// test asks: the flushes (fsync) and the removals of names (unlinkat), wrapped at link time for
// this test program, and the save's own moments, which the test records beside them.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/saving.h"
#include "platform/saving_test_hooks.h"

struct RecordedCall {
  enum Kind { Flush, Remove, Moment } kind;
  ino_t inode = 0;        // Flush: the file or folder flushed
  bool folder = false;    // Flush: it is a folder
  std::string name;       // Remove: the name removed
  SaveMoment moment{};    // Moment
};
// Starts recording (emptying what was recorded) or stops it.
void RecordCalls(bool on);
const std::vector<RecordedCall>& RecordedCalls();
// For the save's moment hook.
void RecordMoment(SaveMoment moment);
