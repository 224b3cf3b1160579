#include "platform/program.h"

#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace {

struct ProgramPlace {
  FilePath directory;
  FilePath argument;
};

ProgramPlace& Place() {
  static ProgramPlace place;
  return place;
}

}  // namespace

void InitialiseProgram(int argc, char** argv) {
  // Writing past a file-size limit (ulimit -f) must be an ordinary write error (EFBIG) that a
  // save reports, not a signal that ends the program and loses the unsaved experiment.
  std::signal(SIGXFSZ, SIG_IGN);
  ProgramPlace& p = Place();
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error && argc > 0 && argv[0]) exe = std::filesystem::absolute(argv[0], error);
  // A relative document path names a file from where the user started us, not from the
  // program's directory we are about to move to. The current folder goes in front and nothing
  // else changes: folding "sub/.." by its letters would name another file when sub is a link.
  std::string argument = argc > 1 && argv[1] ? argv[1] : "";
  if (!argument.empty() && argument[0] != '/') {
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (!error) argument = (current / argument).string();
  }
  p.argument = FilePath(argument);
  p.directory = FilePath(exe.parent_path().string());
  if (!p.directory.empty() && chdir(p.directory.c_str()) != 0) {
    // Stay where we are; paths are built from ProgramDirectory anyway.
  }
}

FilePath ProgramDirectory() { return Place().directory; }
FilePath CommandLineArgument() { return Place().argument; }
