/*
 * Copies the instructions page from the program's resources to a file in the local data folder so
 * that the desktop's browser can open it, and words the message shown when that cannot be done.
 */
#include "instructions.h"

#include "platform/fileio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString instructionsPagePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // The platform may offer no writable location; the empty path then makes instructionsUrl fail
    // and the message name no folder.
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(QStringLiteral("istruzioni.html"));
}

QUrl instructionsUrl()
{
    QFile shipped(QStringLiteral(":/help/istruzioni.html"));
    if (!shipped.open(QIODevice::ReadOnly))
        return {};
    const QByteArray page = shipped.readAll();

    const QString path = instructionsPagePath();
    // mkpath also creates any missing parent folders; if it fails, the result is an empty URL.
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).path()))
        return {};

    QFile current(path);
    // A byte-for-byte comparison with the shipped page; a missing or unreadable file counts as out
    // of date, so the file is rewritten only when it is absent or differs.
    const bool upToDate = current.open(QIODevice::ReadOnly) && current.readAll() == page;
    current.close();
    if (!upToDate && !replaceFileContents(path, page, nullptr))
        return {};
    return QUrl::fromLocalFile(path);
}

QString instructionsUnavailableMessage(bool pageWritten)
{
    const QString path = QDir::toNativeSeparators(instructionsPagePath());
    if (pageWritten)
        return QStringLiteral("Impossibile aprire le istruzioni: nessun browser o ambiente "
                              "desktop disponibile.\nLa pagina si trova in:\n%1")
            .arg(path);
    return QStringLiteral("Impossibile preparare la pagina delle istruzioni in:\n%1")
        .arg(path.isEmpty() ? QStringLiteral("(nessuna cartella dei dati)") : path);
}
