/*
 * Finds ngspice on PATH, writes the netlist plus a control block to a temporary file, runs
 * `ngspice -b` on it with stdout read through a pipe and stderr sent to a side file, and turns the
 * printed "name = value" lines into the result map. FindOnPath serves both the availability check
 * and the run. A run fails on a missing program, an exit status other than 0 or 1, a fault word in
 * either stream, or no parsable value. The error file is always removed; the netlist file is
 * removed unless TOVELIN_KEEP_NETLIST is set.
 */
#include "ngspice_runner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Searches PATH entries in their order and returns the first dir/program that is executable, or an
// empty string when none is. An unset PATH falls back to three fixed directories.
std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  std::stringstream in(dirs);
  std::string dir;
  while (std::getline(in, dir, ':')) {
    // An empty entry, as in "::/bin", means the current directory.
    if (dir.empty()) dir = ".";
    std::string candidate = dir + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

// Runs argv[0] with the arguments, stdout captured through a pipe and stderr written to
// errorPath (kept apart, so that messages never cut a printed line); returns the exit status
// (or -1 when it could not start).
int RunCaptured(const std::vector<std::string>& args, const std::string& errorPath, std::string& output) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  pid_t child = fork();
  if (child < 0) {
    close(pipeFds[0]);
    close(pipeFds[1]);
    return -1;
  }
  // In the child, stdout goes to the pipe and stderr to the error file; stderr stays inherited
  // when that file cannot be opened. Both original pipe ends are closed so that only STDOUT holds
  // the write end, and stdin comes from /dev/null so the simulator can never wait for input.
  if (child == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    int errorFd = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (errorFd >= 0) dup2(errorFd, STDERR_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    int devNull = open("/dev/null", O_RDONLY);
    if (devNull >= 0) dup2(devNull, STDIN_FILENO);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // execv does no PATH search, so args[0] must be a full path, which FindOnPath gives. On
    // failure, _exit skips the stdio buffers copied by fork, and status 127 is later treated as a
    // failure because it is neither 0 nor 1.
    execv(argv[0], argv.data());
    _exit(127);
  }
  // The parent must drop its write end, or read would never see end of file after the child exits.
  close(pipeFds[1]);
  char buffer[65536];
  for (;;) {
    ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
    if (n > 0) {
      output.append(buffer, static_cast<size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(pipeFds[0]);
  int status = 0;
  // A child ended by a signal has no exit status, which gives -1.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

bool NgspiceAvailable() { return !FindOnPath("ngspice").empty(); }

NgspiceOutput RunNgspiceOperatingPoint(const std::string& netlist, int repeat) {
  NgspiceOutput result;
  std::string program = FindOnPath("ngspice");
  if (program.empty()) {
    result.error = "ngspice not found on PATH";
    return result;
  }
  char pathTemplate[] = "/tmp/tovelin_spice_XXXXXX";
  // mkstemp only reserves a unique name here: the descriptor is closed and the file is reopened by
  // name below.
  int fd = mkstemp(pathTemplate);
  if (fd < 0) {
    result.error = std::string("mkstemp: ") + std::strerror(errno);
    return result;
  }
  close(fd);
  std::string path = pathTemplate;
  {
    std::ofstream file(path, std::ios::binary);
    file << netlist;
    // Ends the last element line so that ".control" starts a line of its own.
    if (!netlist.empty() && netlist.back() != '\n') file << '\n';
    file << ".control\nset numdgt=15\n";
    // For repeat 3 this writes "repeat 2" around op and "destroy all", then one final op, so
    // "print all" shows only the last analysis.
    if (repeat > 1) file << "repeat " << (repeat - 1) << "\nop\ndestroy all\nend\n";
    file << "op\nprint all\n.endc\n.end\n";
  }
  std::string output;
  std::string errorPath = path + ".err";
  // ngspice -b exits with 1 after a run driven from the control block ("no simulations
  // run" refers to the netlist's own analysis lines), so the status alone says little; a
  // status that is neither 0 nor 1, or a fault in its messages, is a failure.
  int status = RunCaptured({program, "-b", path}, errorPath, output);
  std::string messages;
  {
    std::ifstream errors(errorPath, std::ios::binary);
    std::stringstream text;
    text << errors.rdbuf();
    messages = text.str();
  }
  if (!std::getenv("TOVELIN_KEEP_NETLIST")) std::remove(path.c_str());
  std::remove(errorPath.c_str());
  if (status != 0 && status != 1) {
    result.error = "ngspice exit status " + std::to_string(status) + "\n" + messages + output;
    return result;
  }
  // Case-sensitive substrings searched in both streams; "rror" catches both "Error" and "error".
  // Only the first 4000 characters of stdout go into the message.
  for (const char* fault : {"singular matrix", "rror", "Fatal", "fatal", "unknown"}) {
    if (messages.find(fault) != std::string::npos || output.find(fault) != std::string::npos) {
      result.error = "ngspice reported a fault\n" + messages + output.substr(0, 4000);
      return result;
    }
  }
  std::stringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    // A line counts only with " = " past its start, a name without spaces and a number strtod
    // accepts: "n3 = 1.5e+00" gives values["n3"] = 1.5. A later line with the same name overwrites
    // the earlier one.
    size_t eq = line.find(" = ");
    if (eq == std::string::npos || eq == 0) continue;
    std::string name = line.substr(0, eq);
    if (name.find(' ') != std::string::npos) continue;
    const char* text = line.c_str() + eq + 3;
    char* end = nullptr;
    double value = std::strtod(text, &end);
    if (end == text) continue;
    result.values[name] = value;
  }
  // An empty map is a failure even when no fault word was found.
  if (result.values.empty()) {
    result.error = "no values printed\n" + output;
    return result;
  }
  result.ok = true;
  return result;
}
