#include "instructions.h"

#include "platform/fileio.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

QUrl instructionsUrl()
{
    QFile shipped(QStringLiteral(":/help/istruzioni.html"));
    if (!shipped.open(QIODevice::ReadOnly))
        return {};
    const QByteArray page = shipped.readAll();

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    const QString path = QDir(folder).filePath(QStringLiteral("istruzioni.html"));

    QFile current(path);
    const bool upToDate = current.open(QIODevice::ReadOnly) && current.readAll() == page;
    current.close();
    if (!upToDate && !replaceFileContents(path, page, nullptr))
        return {};
    return QUrl::fromLocalFile(path);
}
