#pragma once

// Starts the program: the splash, then the main window. Returns the exit code.
int runParolario(int argc, char *argv[]);
