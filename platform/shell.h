// Opening a file with the program the desktop associates with it (xdg-open).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/file_path.h"

// Starts the associated program for path (the file system's bytes, passed on unchanged)
// without waiting for it. The path is passed as one argument, never through a shell. Returns
// false when the program could not be started.
bool OpenWithAssociatedProgram(const FilePath& path);

// Tests: replaces the launcher (gets the argument vector); an empty function restores it.
void SetShellLauncher(std::function<bool(const std::vector<std::string>& argv)> launcher);
