#include "saving_calls.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

bool g_recording = false;

std::vector<RecordedCall>& Calls() {
  static std::vector<RecordedCall> calls;
  return calls;
}

}  // namespace

void RecordCalls(bool on) {
  Calls().clear();
  g_recording = on;
}

const std::vector<RecordedCall>& RecordedCalls() { return Calls(); }

void RecordMoment(SaveMoment moment) {
  if (g_recording) Calls().push_back({RecordedCall::Moment, 0, false, {}, moment});
}

extern "C" {
int __real_fsync(int fd);
int __real_unlinkat(int folder, const char* name, int flags);

int __wrap_fsync(int fd) {
  struct stat info;
  if (g_recording && fstat(fd, &info) == 0)
    Calls().push_back({RecordedCall::Flush, info.st_ino, S_ISDIR(info.st_mode), {}, {}});
  return __real_fsync(fd);
}

int __wrap_unlinkat(int folder, const char* name, int flags) {
  if (g_recording) Calls().push_back({RecordedCall::Remove, 0, false, name, {}});
  return __real_unlinkat(folder, name, flags);
}
}
