#include "platform/shell.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

std::function<bool(const std::vector<std::string>&)>& Launcher() {
  static std::function<bool(const std::vector<std::string>&)> launcher;
  return launcher;
}

// Double fork so the started program is nobody's zombie, with a close-on-exec pipe that tells
// whether the exec itself worked.
bool Spawn(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (child == 0) {
    close(fds[0]);
    pid_t grandchild = fork();
    if (grandchild == 0) {
      execvp(args[0], args.data());
      int error = errno;
      ssize_t ignored = write(fds[1], &error, sizeof error);
      (void)ignored;
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  close(fds[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  ssize_t got;
  do {
    got = read(fds[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  close(fds[0]);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

}  // namespace

bool OpenWithAssociatedProgram(const FilePath& path) {
  if (path.empty()) return false;
  std::string file = path.bytes();
  // xdg-open takes no "--"; a name that looks like an option is made a relative path.
  if (file[0] == '-') file = "./" + file;
  std::vector<std::string> argv = {"xdg-open", file};
  if (Launcher()) return Launcher()(argv);
  return Spawn(argv);
}

void SetShellLauncher(std::function<bool(const std::vector<std::string>&)> launcher) {
  Launcher() = std::move(launcher);
}
