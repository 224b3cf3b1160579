// The on-screen front end's entry point (implemented in platform/wx/, linked only into the
// program itself). Nothing here includes the toolkit.
#pragma once

// Starts the toolkit, calls start (which loads the program's first window and returns its
// unit), shows the windows and runs the message loop until that window is gone. Returns the
// process exit code: 0 after the window closed, 1 when the toolkit or start failed. start gets
// argc and argv as given; the toolkit sees none of the arguments (its own options such as
// --display are not taken; the environment's DISPLAY is).
int RunFrontEnd(int argc, char** argv, int (*start)(int argc, char** argv));
