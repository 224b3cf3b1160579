// The steps of a save that the whole-file save (saving.cpp) and the save in place
// (saving_in_place.cpp) share. Only those two files include it.
#pragma once
#include <acl/libacl.h>
#include <fcntl.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/saving.h"
#include "platform/saving_test_hooks.h"

namespace savesteps {

// How a step of a save ends: finished, saved (cause 0) or not (the errno or the program's cause),
// or with what only the walk or the decision may act on. Only the decision chooses how a name is
// saved: a step that learns something that decision rested on hands it back instead of choosing
// another way itself. Made only by name, so that a bare number never becomes a step unseen.
class Step {
 public:
  enum Way {
    Finished,
    // The name turned into a link after the walk: the path is walked again.
    WalkAgain,
    // Every name offered was taken (MakeWholeUnderFreeName).
    NamesTaken,
    // The file system did not give a new file the replaced file's owner or group.
    OwnersNotTaken
  };
  // A way that is not finished, known as the program is built: Then(Finished) does not compile,
  // so it can never stand for "saved".
  struct Turn {
    consteval Turn(Way way) : way(way) {  // NOLINT: made from the way it names
      if (way == Finished) throw "a turn is a way that is not finished";
    }
    Way way;
  };
  // Finished: saved where cause is 0, else refused or failed with it.
  static Step Finish(int cause) { return Step(Finished, cause); }
  static Step Saved() { return Finish(0); }
  static Step Then(Turn turn) { return Step(turn.way, 0); }
  Way way() const { return way_; }
  int cause() const { return cause_; }
  bool Ends() const { return way_ != Finished || cause_ != 0; }

 private:
  Step(Way way, int cause) : way_(way), cause_(cause) {}
  Way way_;
  int cause_;
};

// An ACL that frees itself.
struct AclFree {
  void operator()(acl_t acl) const { acl_free(acl); }
};
using Acl = std::unique_ptr<std::remove_pointer_t<acl_t>, AclFree>;

// The access ACL of the very file that the O_PATH descriptor holds, through /proc/self/fd (libacl's
// descriptor calls need one opened for reading or writing), which leads to what the descriptor
// holds and not to a name walked again (checked: the same file). Null with errno: ENOTSUP where
// the file system keeps no ACLs, another cause without /proc.
Acl AclThroughProc(int fd);

// Runs the tests' hook at a moment of a save (SetSaveMomentHookForTests).
void Moment(SaveMoment moment);

// 0, or the errno of the write that failed: the bytes written to fd at offset.
int WriteAllAt(int fd, const uint8_t* data, size_t size, off_t offset);

// Six random letters, for names nobody can guess or have taken beforehand.
std::string RandomLetters(int attempt);

// A descriptor that closes itself, keeping errno as it was.
struct Descriptor {
  int fd = -1;
  Descriptor() = default;
  explicit Descriptor(int descriptor) : fd(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      Close();
      fd = other.fd;
      other.fd = -1;
    }
    return *this;
  }
  ~Descriptor() { Close(); }
  void Close() {
    if (fd < 0) return;
    const int saved = errno;
    close(fd);
    errno = saved;
    fd = -1;
  }
};

// A name a save made in the held folder for a file of its own, removed again unless kept: a save
// that fails or runs out of memory leaves nothing behind under it.
class MadeName {
 public:
  MadeName() = default;
  MadeName(const MadeName&) = delete;
  MadeName& operator=(const MadeName&) = delete;
  ~MadeName() { Remove(); }
  void Take(int folder, std::string name) {
    Remove();
    folder_ = folder;
    name_ = std::move(name);
  }
  const std::string& Name() const { return name_; }
  // The name stays, the file under it no longer the save's to remove.
  void Keep() { name_.clear(); }
  void Remove() {
    if (name_.empty()) return;
    const int saved = errno;
    unlinkat(folder_, name_.c_str(), 0);
    errno = saved;
    name_.clear();
  }

 private:
  int folder_ = -1;
  std::string name_;
};

// How a file is made whole before it gets a name anyone may see (MakeWholeUnderFreeName).
struct WholeFile {
  int access = O_WRONLY;
  // Fills the new file and flushes it to the disk: 0, the cause, or Step::OwnersNotTaken.
  std::function<Step(int fd)> fill;
  // The attempt-th name to give it, from 1; empty when none is left. Unset: a hidden name of its
  // own is all it needs (a save's file that a rename then puts in place).
  std::function<std::string(int attempt)> nameFor;
  // Runs once the file is complete, just before it is named.
  std::function<void()> beforeNaming;
};

// Makes a file in the held folder, fills it whole and only then gives it a name, never replacing,
// following or writing into anything already under that name: made unnamed and linked in, or,
// where the file system cannot make an unnamed file or it cannot be named (no /proc), made under
// a hidden name and renamed without replacing. So the name shows the complete file or nothing; a
// kill leaves at most a hidden file. `fd` gets the file, open; `named` the name it got, removed
// again unless the caller keeps it. Finished (0 or the cause), Step::NamesTaken, or what the fill
// answered.
Step MakeWholeUnderFreeName(int folder, const WholeFile& how, Descriptor& fd, MadeName& named);

// The document's bytes from `from` on written to fd at the same places, in two halves with
// `halfWay` between them (the first half only, then the simulated error, where a test asked for
// one): half-way through the document, or at `from` where that lies past it. 0, or the errno.
int WriteDocumentBytes(int fd, const std::vector<uint8_t>& bytes, size_t from = 0,
                       std::optional<SaveMoment> halfWay = std::nullopt);

// The held folder's path, as the system names it (/proc/self/fd), for a message; empty where it
// cannot be known.
std::string FolderPath(int folder);

// What a save is asked to do, and what it leaves to tell.
struct SaveRequest {
  const std::vector<uint8_t>& bytes;
  std::optional<mode_t> fixedMode;
  SaveTarget target;
  // Where a save in place failed and the old content could not be put back either: the copy's
  // name in the folder written, which holds the whole old content.
  std::string keptCopy;
  // A save in place not done after its write (FileResult::startedUnfinished): the file started
  // unfinished, and keptCopy is the copy the cut save before it left.
  bool startedUnfinished = false;
};

// Writes the bytes into the file under name in the held folder, looked at as `old`, keeping its
// owner, group, mode, ACL and every name, beside a copy of its old content (saving_in_place.cpp).
// Finished (0 or the cause), or Step::WalkAgain.
Step WriteInPlace(int folder, const std::string& name, const struct stat& old, SaveRequest& request);

}  // namespace savesteps
