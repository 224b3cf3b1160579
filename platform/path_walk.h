// The held walk: a path walked part by part through folder descriptors, so that a folder on it
// renamed or replaced by a link after the walk changes nothing of what is done in the folder held
// at its end. Saving, reading, the program's own folders and the check of a path handed to another
// program all walk this way.
#pragma once
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "platform/file_errors.h"
#include "platform/file_path.h"

// A folder held open, so that the steps taken in it go by its descriptor: a folder on its path
// renamed or replaced (by a link, say) afterwards changes nothing. A HeldFolder that holds none
// stands for the paths as they are given (a relative one from the current folder).
class HeldFolder {
 public:
  HeldFolder() = default;
  explicit HeldFolder(int descriptor) : fd_(descriptor) {}
  HeldFolder(HeldFolder&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  HeldFolder& operator=(HeldFolder&& other) noexcept;
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;
  ~HeldFolder();
  bool IsHeld() const { return fd_ >= 0; }
  // The descriptor (O_PATH), or AT_FDCWD when none is held, for the *at calls.
  int Descriptor() const;

 private:
  int fd_ = -1;
};

// Whether anyone besides the file's owner (and root) may write it: its group (with an ACL, the
// mask, behind which named users and groups may write) or everyone. Only the owner counts as the
// user, whatever the group is called or who else is listed in it.
bool OthersMayWrite(const struct stat& info);
// Whether no other user may change what info describes, a folder on a path or the file at its end:
// it belongs to the user or to root and nobody else may write it (OthersMayWrite), or it is a
// folder that is sticky (like /tmp), where others may add names of their own but not take or
// replace the user's or root's.
bool OnlyTheUserOrRootMayChange(const struct stat& info);

// What a name in a folder that others may add names to is, for TrustedInSharedFolder.
enum class SharedName { Link, File };
// Whether a name that `owner` owns may be used in the folder held (its descriptor), where anyone
// who may write the folder may have put it there: only what belongs to the user or to the folder's
// owner is trusted. A link is judged in every folder that others or its group may write, sticky or
// not: stricter than the kernel's protected_symlinks, which judges links in sticky folders only,
// since in a folder without the sticky bit anyone who may write it may also rename their link over
// the user's own file. A file is judged in a sticky folder that others or its group may write (/tmp,
// a class's 1770 folder), as the kernel's protected_regular rule has it; in a folder without the
// sticky bit another user's file is theirs to have put there (a teacher's). Applied whatever the
// machine's settings, and to root too; a folder that cannot be looked at trusts nothing.
bool TrustedInSharedFolder(uid_t owner, int folder, SharedName what);

// Links followed on one path, as the kernel allows.
inline constexpr int kMostLinks = 40;
// Folders one walk makes at most (WalkOptions::makeMissingFolders), so that a walk whose folders
// keep going as soon as they are made still ends: the program's own folders lie a few levels
// below one that is there.
inline constexpr int kMostFoldersMade = 40;

// What a path's last part is to WalkPath: a folder to enter, or a name to find (a file to write
// or read).
enum class PathEnd { Folder, Name };

// How WalkPath walks a path. Every link met is followed under the shared-folder rule (see
// WalkPath); the defaults make and judge nothing.
struct WalkOptions {
  // A missing folder on the way is made (mkdirat, only the user may enter it) and walked into,
  // but only inside a folder of the user's own, or of root's that no other user may change
  // (OnlyTheUserOrRootMayChange: /tmp's sticky bit); inside another's, kErrorNotOwnFolder. At most
  // kMostFoldersMade folders are made on one walk; a path that needs more is ENOENT.
  bool makeMissingFolders = false;
  // Every folder held on the way (the first too) must be one that only the user or root may
  // change, and a link in a folder others may write the user's or root's: else
  // kErrorOthersMayChangePath.
  bool judgeFolders = false;
  // Only links of the user's own or root's are followed; another user's, wherever it is, is
  // refused (kErrorNotOwnFolder): the walk of a link to the program's own folder.
  bool ownLinksOnly = false;
  // A link that is the path's last part is followed; else the walk ends with its name, for the
  // caller to judge (a save to a name that held nothing when it was chosen).
  bool followLastLink = true;
};

// Walks a path through folder descriptors, from start (a held folder's descriptor, or AT_FDCWD;
// "/" for an absolute path). Each part is opened on its own without being followed (an automount
// point on the way is mounted) and what was opened is looked at: a link is read from its
// descriptor and followed (a chain too, a relative link from its own folder, at most kMostLinks)
// unless it is another user's in a folder that others or its group may write (like /tmp, or a
// 0777 folder), where only the user's own links and the folder owner's are followed
// (TrustedInSharedFolder); a folder is entered; ".." is the system's, the folder above the one
// held. Ends with the folder the path's last part is in,
// held, and that part's name: it may be anything or missing, a link there followed as well. The
// name is empty when the path ends in a folder ("/", "a/", "a/..", or every part a folder when
// end is PathEnd::Folder). 0, or the cause: ELOOP, kErrorForeignLink, ENOTDIR for a part that is
// no folder, ENOENT for a missing folder (unless makeMissingFolders), kErrorOthersMayChangePath
// (judgeFolders), kErrorNotOwnFolder (ownLinksOnly, makeMissingFolders).
int WalkPath(int start, const std::string& path, PathEnd end, const WalkOptions& options, HeldFolder& folder,
             std::string& name);

// An act's answer when the name it was handed turned into a link after the walk: walk again.
inline constexpr int kWalkAgain = -1;

// Walks path from start to the folder its last part is in and hands that folder's descriptor and
// the part's name to act, which answers 0, a cause, or kWalkAgain: the path is walked again then,
// as often as links may be followed on one path. A path that ends in a folder is EISDIR.
template <typename Act>
int AtWalkedName(int start, const FilePath& path, const WalkOptions& options, Act act) {
  if (path.empty()) return ENOENT;
  for (int walk = 0; walk < kMostLinks; ++walk) {
    HeldFolder folder;
    std::string name;
    if (const int error = WalkPath(start, path.bytes(), PathEnd::Name, options, folder, name)) return error;
    if (name.empty()) return EISDIR;
    if (const int result = act(folder.Descriptor(), name); result != kWalkAgain) return result;
  }
  return ELOOP;
}

// The program's own folder (the settings', the help page's cache folder), held open: made where
// it is missing, with the folders above it, when `make` is set. The whole path, the folders above
// it and the folder itself, is one walk (WalkPath with ownLinksOnly and, with `make`,
// makeMissingFolders): a link on it, anywhere, is followed only when it is the user's own or
// root's (which only root could have made), and under the shared-folder rule; another user's is
// refused (kErrorForeignLink in a shared folder, else kErrorNotOwnFolder), since they would
// choose which of the user's folders is used. At most kMostLinks links over the whole path
// (ELOOP). A folder is made only where makeMissingFolders makes one, never inside another user's
// (kErrorNotOwnFolder). Every folder part is opened so that an automount point there is mounted,
// the folder itself included. The folder the walk ends in is used only when it belongs to the
// user (the effective user) and nobody else may write it (OthersMayWrite), as the held
// descriptor shows it; otherwise kErrorNotOwnFolder, and nothing in it is to be read or written.
FileResult OpenOwnFolder(const FilePath& folder, bool make, HeldFolder& held);
// Whether path may be handed to another program (which walks it again by its name) without
// another user being able to change what it names: walked from the root (a relative path from
// the current folder) as WalkPath walks a save's, every folder on the way must belong to the user
// or to root and be written by nobody else, unless it is sticky (like /tmp); a link in a folder
// others may write must be the user's or root's; the file at the end (which must exist) must
// belong to the user or root and be written by nobody else (OnlyTheUserOrRootMayChange: a group
// that may write counts as others, whatever it is called). kErrorOthersMayChangePath otherwise,
// or the errno of the walk.
FileResult CheckPathOthersCannotChange(const FilePath& path);
