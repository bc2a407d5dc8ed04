#pragma once

#include <QUrl>

// The address of the instructions page, for the desktop's browser. The page is
// shipped inside the program; it is copied to a file in the program's local
// data folder (rewritten whenever its content differs from the shipped one) and
// that file's URL is returned. An empty URL when the file cannot be written.
QUrl instructionsUrl();
