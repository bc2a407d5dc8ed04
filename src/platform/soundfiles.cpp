/*
 * Finds the file to play for a bare sound name by trying a fixed list of places in order and
 * taking the first that holds a regular file. The installed data folder is derived from the
 * program's folder, so both functions only need the two folder paths.
 */
#include "soundfiles.h"

#include <QDir>
#include <QFileInfo>

QString installedDataFolder(const QString &programFolder)
{
    // The build-time relative path is joined to the program's folder and cleaned, so any ".."
    // parts collapse into a plain path.
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(PAROLARIO_DATA_FROM_BIN)));
}

QString findSoundFile(const QString &bareName, const QString &workingFolder,
                      const QString &programFolder)
{
    const QString soundsFolder = QStringLiteral("sounds/");
    const QString candidates[] = {
        QDir(workingFolder).filePath(bareName),
        QDir(programFolder).filePath(soundsFolder + bareName),
        QDir(installedDataFolder(programFolder)).filePath(soundsFolder + bareName),
        QStringLiteral(":/") + soundsFolder + bareName,
    };
    for (const QString &candidate : candidates) {
        const QFileInfo file(candidate);
        if (file.isFile())
            return candidate.startsWith(u':') ? candidate : file.absoluteFilePath();
    }
    return {};
}
