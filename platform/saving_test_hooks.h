// What the tests of saving reach into a save with: failures it cannot meet on this machine, and
// the moments at which another process may act between two of its steps. No part of the program
// calls these.
#pragma once
#include <atomic>
#include <functional>

// The next WriteWholeFile fails with this errno half-way through writing its data, as a disk that
// fills up would.
void SimulateWriteFailureForTests(int error);
// The next save in place that puts the old content back from its copy fails to with this errno, as
// a disk that gives out would.
void SimulatePutBackFailureForTests(int error);
// *word is 1 while a save names its unnamed file and renames it over the file (the short moment in
// which a save killed can still leave the hidden name behind), else 0. The word may lie in memory
// shared with another process; null stops the marking.
void MarkNamingForTests(std::atomic<int>* word);
// The moments of a save after which the names it goes by may change under it: the path walked,
// the temporary file about to be made, named, renamed over the file, or removed after a failure.
// The hook runs at each of them (empty: none). Renaming: the complete file about to be put under
// the name (renamed over the file, or linked in under a free one).
// Looked: the name looked at, its permission not yet checked. Filling: the temporary file made, no
// byte of it written yet. Written: every byte written, its permissions not yet given. CopyMade: a
// save in place has its copy beside the file, whole and flushed, the file not yet touched.
// CopyHalfFilled: a save in place has copied half the file into its copy, which has no name anyone
// can see yet. HalfWrittenInPlace: the file's head made zeros and half the document written over
// the rest, the other half not yet. WrittenInPlace: the whole document in the file, cut and
// flushed, its copy not yet removed. WaitingForOtherSave: a save in place found another save in
// place holding the file and begins to wait for it (once a save).
enum class SaveMoment {
  Walked,
  Looked,
  MakingTemporaryFile,
  Filling,
  Written,
  NamingTemporaryFile,
  Renaming,
  CleaningUp,
  CopyHalfFilled,
  CopyMade,
  HalfWrittenInPlace,
  WrittenInPlace,
  WaitingForOtherSave
};
void SetSaveMomentHookForTests(std::function<void(SaveMoment)> hook);
// Naming an unnamed file fails with this errno (0: it works again), as it would without /proc.
void SimulateNamingFailureForTests(int error);
// Making an unnamed file fails with this errno (0: it works again), as on a file system without
// them (NFS, CIFS, FUSE): the save makes its file under the hidden name from the start.
void SimulateNoUnnamedFilesForTests(int error);
