#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <cstdlib>

// A broken invariant ends the run like a crash, so libFuzzer keeps the input.
inline void require(bool holds, const char *invariant, const QString &detail = QString())
{
    if (holds)
        return;
    std::fprintf(stderr, "invariant broken: %s\n", invariant);
    if (!detail.isEmpty())
        std::fprintf(stderr, "%s\n", detail.toUtf8().constData());
    std::abort();
}

// Shows a text with its blanks and control characters visible.
inline QString shown(const QString &text)
{
    QString out = QStringLiteral("«");
    for (const QChar c : text)
        out += c.unicode() < 0x20 ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'))
                                  : QString(c);
    return out + QStringLiteral("»");
}

// Where a target keeps its scratch files: in memory where the system has such
// a folder, since every file the program writes is synced to the disk, which
// would slow each run down to the pace of the disk.
inline QString scratchFolderTemplate()
{
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    return (memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath()) +
           QStringLiteral("/parolario-fuzz-XXXXXX");
}
