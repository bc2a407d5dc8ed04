#pragma once

#include <QString>

// The folder of the program's installed data files, given the folder of the
// executable: the data folder of the installation (share/parolario beside
// bin/), so an installation moved as a whole, or unpacked below a staging
// folder, still finds its files.
QString installedDataFolder(const QString &programFolder);

// Where a sound given by its bare name is played from: the working directory
// first (a user's own sound beside the vocabulary), then the sounds folder
// beside the program (a build tree), then the installed data folder, then the
// built-in copy. Empty when none of them holds it.
QString findSoundFile(const QString &bareName, const QString &workingFolder,
                      const QString &programFolder);
