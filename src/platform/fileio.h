#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// Files read and written so that nothing is lost: a write that cannot put
// every byte on the disk leaves the file as it was, a read never blocks on
// something that is not a file nor takes in more than the caller can hold,
// and every failure tells the system's reason.

// One system write: puts at most `size` bytes of `data` into the open file
// `fd` and returns how many it wrote, or -1 with errno set, as ::write does.
// An empty function means ::write itself; a test passes one that fails like a
// full disk.
using SystemWrite = std::function<qint64(int fd, const char *data, qint64 size)>;

// The system's reason for an error number: in Italian where Qt's Italian texts
// have it (when installed), otherwise in the system's own words.
QString systemErrorText(int errorNumber);

// Replaces the file at `path` with `bytes`. They go into a temporary file
// beside it, which is written whole, synced to the disk and only then renamed
// over the old file. On failure the old file (or its absence) stays exactly as
// it was, no temporary file is left behind, and *reason tells why.
bool replaceFileContents(const QString &path, QByteArrayView bytes, QString *reason,
                         const SystemWrite &write = {});

// Appends `bytes` to the file at `path`, creating it when missing. Either every
// byte reaches the disk or the file is cut back to its length before the call.
bool appendToFile(const QString &path, QByteArrayView bytes, QString *reason,
                  const SystemWrite &write = {});

struct FileReadResult
{
    enum class Status {
        Read,
        CannotOpen, // reason says why
        NotAFile,   // a folder, a pipe, a device...
        TooLarge,   // more than the caller's bound
        ReadFailed  // reason says why
    };
    Status status = Status::CannotOpen;
    QByteArray bytes;
    QString reason;
};

// Reads the whole of a regular file of at most `maxBytes` bytes. Anything else
// is refused without waiting on it (a pipe with no writer, a terminal) and
// without reading past the bound.
FileReadResult readRegularFile(const QString &path, qint64 maxBytes);
