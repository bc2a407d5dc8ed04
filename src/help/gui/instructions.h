#pragma once

#include <QString>
#include <QUrl>

// Where the instructions page is written for the desktop's browser: a file
// in the program's local data folder.
QString instructionsPagePath();

// The address of the instructions page, for the desktop's browser. The page is
// shipped inside the program; it is copied to instructionsPagePath()
// (rewritten whenever its content differs from the shipped one) and that
// file's URL is returned. An empty URL when the file cannot be written.
QUrl instructionsUrl();

// What F1 says when the page cannot be shown: written, the page's path for
// the person to open by hand; not written, the place it could not be written to.
QString instructionsUnavailableMessage(bool pageWritten);
