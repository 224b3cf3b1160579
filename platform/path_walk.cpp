#include "platform/path_walk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>


namespace {

// Opens a folder to walk from or into, without the right to read it (O_PATH): what the walk
// needs is to look names up in it. 0, or the errno.
int OpenFolder(int at, const char* name, HeldFolder& folder) {
  const int fd = openat(at, name, O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  folder = HeldFolder(fd);
  return 0;
}

// The text of the link held open (O_PATH | O_NOFOLLOW). 0, or the errno (ENOENT for an empty
// link, which names nothing).
int ReadLink(int link, const struct stat& info, std::string& text) {
  text.assign(static_cast<size_t>(info.st_size) + 1, '\0');
  ssize_t n;
  while ((n = readlinkat(link, "", text.data(), text.size())) >= static_cast<ssize_t>(text.size()))
    text.resize(text.size() * 2);  // longer than it said (the link changed, or /proc)
  if (n < 0) return errno;
  text.resize(static_cast<size_t>(n));
  return text.empty() ? ENOENT : 0;
}

// Opens a part of a path to look at, without following it (O_PATH | O_NOFOLLOW). A part to enter
// is opened as a folder first (O_DIRECTORY): only such an open mounts an automount point that is
// not mounted yet (autofs, a systemd automount of a network share), where an open without it
// holds the empty folder beneath. Where that open says the part is no folder (a link, a file:
// ENOTDIR, ELOOP), it is opened as it is, for the caller to look at. The descriptor, or -1.
int OpenPart(int folder, const char* name, bool enter) {
  if (enter) {
    const int fd = openat(folder, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0 || (errno != ENOTDIR && errno != ELOOP)) return fd;
  }
  return openat(folder, name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
}

// A part of a path still to walk. last: the path's own end, a name to find (the file to write)
// rather than a folder to enter.
struct WalkPart {
  std::string name;
  bool last;
};

// Puts the parts of text (a path, or a link's text) on the stack, its first part on top, leaving
// out empty parts and ".". endIsName: the text stands for the path's end; it still ends in a
// folder when its last part is empty (a trailing slash), "." or "..".
void PushParts(const std::string& text, bool endIsName, std::vector<WalkPart>& todo) {
  const size_t slash = text.find_last_of('/');
  const std::string end = slash == std::string::npos ? text : text.substr(slash + 1);
  std::vector<WalkPart> parts;
  for (size_t begin = 0; begin <= text.size();) {
    size_t stop = text.find('/', begin);
    if (stop == std::string::npos) stop = text.size();
    if (stop > begin && text.compare(begin, stop - begin, ".") != 0)
      parts.push_back({text.substr(begin, stop - begin), false});
    begin = stop + 1;
  }
  if (!parts.empty()) parts.back().last = endIsName && !end.empty() && end != "." && end != "..";
  todo.insert(todo.end(), parts.rbegin(), parts.rend());
}

}  // namespace

bool TrustedInSharedFolder(uid_t owner, int folder, SharedName what) {
  struct stat info;
  if (fstat(folder, &info) != 0) return false;
  const bool shared = OthersMayWrite(info) && (what == SharedName::Link || (info.st_mode & S_ISVTX) != 0);
  return !shared || owner == geteuid() || owner == info.st_uid;
}

bool OthersMayWrite(const struct stat& info) { return (info.st_mode & (S_IWGRP | S_IWOTH)) != 0; }

bool OnlyTheUserOrRootMayChange(const struct stat& info) {
  if (info.st_uid != geteuid() && info.st_uid != 0) return false;
  return !OthersMayWrite(info) || (S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX) != 0);
}

int WalkPath(int start, const std::string& path, PathEnd end, const WalkOptions& options, HeldFolder& folder,
             std::string& name) {
  HeldFolder here;
  const auto judged = [&]() -> int {
    struct stat info;
    if (!options.judgeFolders) return 0;
    if (fstat(here.Descriptor(), &info) != 0) return errno;
    return OnlyTheUserOrRootMayChange(info) ? 0 : kErrorOthersMayChangePath;
  };
  const bool absolute = !path.empty() && path[0] == '/';
  if (const int error = OpenFolder(absolute ? AT_FDCWD : start, absolute ? "/" : ".", here)) return error;
  if (const int error = judged()) return error;
  std::vector<WalkPart> todo;
  PushParts(path, end == PathEnd::Name, todo);
  name.clear();
  int followed = 0, made = 0;
  while (!todo.empty()) {
    const WalkPart part = std::move(todo.back());
    todo.pop_back();
    if (part.name == "..") {
      if (const int error = OpenFolder(here.Descriptor(), "..", here)) return error;
      if (const int error = judged()) return error;
      continue;
    }
    HeldFolder opened(OpenPart(here.Descriptor(), part.name.c_str(), !part.last));
    if (!opened.IsHeld()) {
      if (errno != ENOENT) return errno;
      if (part.last) {  // a file the write makes
        name = part.name;
        break;
      }
      if (!options.makeMissingFolders || ++made > kMostFoldersMade) return ENOENT;
      // Another user could rename a folder made in theirs and put one of their choosing there.
      struct stat in;
      if (fstat(here.Descriptor(), &in) != 0) return errno;
      if (in.st_uid != geteuid() && !(in.st_uid == 0 && OnlyTheUserOrRootMayChange(in))) return kErrorNotOwnFolder;
      if (mkdirat(here.Descriptor(), part.name.c_str(), 0700) != 0 && errno != EEXIST) return errno;
      todo.push_back(part);  // walked into as whatever is there now
      continue;
    }
    struct stat info;
    if (fstat(opened.Descriptor(), &info) != 0) return errno;
    if (S_ISLNK(info.st_mode)) {
      if (part.last && !options.followLastLink) {
        name = part.name;
        break;
      }
      if (++followed > kMostLinks) return ELOOP;
      if (options.judgeFolders && info.st_uid != geteuid() && info.st_uid != 0) {
        struct stat in;
        if (fstat(here.Descriptor(), &in) != 0) return errno;
        if (OthersMayWrite(in)) return kErrorOthersMayChangePath;  // its owner may put another link there
      }
      // In a folder others or its group may write (/tmp, a class share, a 0777 one) anyone may put
      // a link, so only the user's own links and the folder owner's are followed there.
      if (!TrustedInSharedFolder(info.st_uid, here.Descriptor(), SharedName::Link)) return kErrorForeignLink;
      if (options.ownLinksOnly && info.st_uid != geteuid() && info.st_uid != 0) return kErrorNotOwnFolder;
      std::string link;
      if (const int error = ReadLink(opened.Descriptor(), info, link)) return error;
      if (link[0] == '/') {
        if (const int error = OpenFolder(AT_FDCWD, "/", here)) return error;
        if (const int error = judged()) return error;
      }
      PushParts(link, part.last, todo);
      continue;
    }
    if (part.last) {
      name = part.name;
      break;
    }
    if (!S_ISDIR(info.st_mode)) return ENOTDIR;
    here = std::move(opened);
    if (const int error = judged()) return error;
  }
  folder = std::move(here);
  return 0;
}

HeldFolder& HeldFolder::operator=(HeldFolder&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

HeldFolder::~HeldFolder() {
  if (fd_ >= 0) close(fd_);
}

int HeldFolder::Descriptor() const { return fd_ >= 0 ? fd_ : AT_FDCWD; }

FileResult OpenOwnFolder(const FilePath& path, bool make, HeldFolder& held) {
  held = HeldFolder();
  if (path.empty()) return {ENOENT};
  // One walk, tovelin and the folders above it alike: every link on it counts towards the 40,
  // and another user's is refused wherever it is.
  HeldFolder own;
  std::string none;
  const WalkOptions options = {.makeMissingFolders = make, .ownLinksOnly = true};
  if (const int error = WalkPath(AT_FDCWD, path.bytes(), PathEnd::Folder, options, own, none)) return {error};
  struct stat info;
  if (fstat(own.Descriptor(), &info) != 0) return {errno};
  if (info.st_uid != geteuid() || OthersMayWrite(info)) return {kErrorNotOwnFolder};
  held = std::move(own);
  return {};
}

FileResult CheckPathOthersCannotChange(const FilePath& path) {
  if (path.empty()) return {ENOENT};
  std::string whole = path.bytes();
  if (whole[0] != '/') {
    // Another program started from here walks it from the current folder, so from the root too.
    char* current = getcwd(nullptr, 0);
    if (current == nullptr) return {errno};
    whole = std::string(current) + "/" + whole;
    std::free(current);
  }
  const int error =
      AtWalkedName(AT_FDCWD, FilePath(whole), {.judgeFolders = true}, [](int folder, const std::string& name) {
        struct stat info;
        if (fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return errno;
        if (S_ISLNK(info.st_mode)) return kWalkAgain;  // a link since the walk
        return OnlyTheUserOrRootMayChange(info) ? 0 : kErrorOthersMayChangePath;
      });
  return {error == EISDIR ? 0 : error};  // a path that ends in a folder was judged on the walk
}
