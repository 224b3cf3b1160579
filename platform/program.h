// The program's directory and its command line.
#pragma once
#include "platform/file_path.h"

// Remembers the command line, finds the program's directory and makes it the current
// directory; a file-size limit (SIGXFSZ) no longer ends the program, a write past it fails
// instead. Called once, first thing at start-up.
void InitialiseProgram(int argc, char** argv);
// The directory holding the executable (the file system's bytes, no trailing slash).
FilePath ProgramDirectory();
// The first command-line argument as given (the file system's bytes), a relative one with the
// directory the program was started from put in front (nothing folded or resolved, so
// "sub/../a.aie" stays the file the shell names even when sub is a link); empty when there is
// none.
FilePath CommandLineArgument();
