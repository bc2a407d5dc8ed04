#include "fileio.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes every byte, going on after short writes (a full disk first takes
// what still fits, and only the next write fails). 0, or the error number.
int writeWhole(int fd, QByteArrayView bytes, const SystemWrite &write)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const char *data = bytes.data() + done;
        const qint64 size = bytes.size() - done;
        errno = 0;
        const qint64 written = write ? write(fd, data, size) : ::write(fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno != 0 ? errno : EIO;
        }
        if (written == 0)
            return EIO; // no progress: never loop for ever
        done += written;
    }
    return 0;
}

// Puts what was written on the disk. 0, or the error number. A file system
// that cannot sync (EINVAL) has nothing more to put there.
int syncToDisk(int fd)
{
    if (::fsync(fd) == 0 || errno == EINVAL)
        return 0;
    return errno;
}

void tell(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
}

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

QString systemErrorText(int errorNumber)
{
    // Qt's own words for these four, so that its Italian texts translate them;
    // the system's words for the rest.
    switch (errorNumber) {
    case ENOSPC:
        return QCoreApplication::translate("QIODevice", "No space left on device");
    case EACCES:
        return QCoreApplication::translate("QIODevice", "Permission denied");
    case ENOENT:
        return QCoreApplication::translate("QIODevice", "No such file or directory");
    case EMFILE:
        return QCoreApplication::translate("QIODevice", "Too many open files");
    default:
        return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}

bool replaceFileContents(const QString &path, QByteArrayView bytes, QString *reason,
                         const SystemWrite &write)
{
    QSaveFile file(path);
    // Unbuffered: every byte goes through writeWhole below, none waits in a
    // buffer whose failed flush commit() would not notice.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        tell(reason, file.errorString());
        return false;
    }
    const int fd = file.handle();
    int error = fd < 0 ? EBADF : writeWhole(fd, bytes, write);
    if (error == 0)
        error = syncToDisk(fd);
    if (error != 0) {
        file.cancelWriting(); // the temporary file goes, the old one stays
        tell(reason, systemErrorText(error));
        return false;
    }
    if (!file.commit()) {
        tell(reason, file.errorString());
        return false;
    }
    return true;
}

bool appendToFile(const QString &path, QByteArrayView bytes, QString *reason,
                  const SystemWrite &write)
{
    const Descriptor file(::open(QFile::encodeName(path).constData(),
                                 O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
    struct stat status = {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0) {
        tell(reason, systemErrorText(errno));
        return false;
    }
    int error = writeWhole(file.get(), bytes, write);
    if (error == 0)
        error = syncToDisk(file.get());
    if (error != 0) {
        // Whatever part got in comes out again.
        if (::ftruncate(file.get(), status.st_size) == 0)
            syncToDisk(file.get());
        tell(reason, systemErrorText(error));
        return false;
    }
    return true;
}

FileReadResult readRegularFile(const QString &path, qint64 maxBytes)
{
    FileReadResult result;
    // Without O_NONBLOCK, opening a pipe that has no writer would wait for one.
    const Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status = {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0) {
        result.reason = systemErrorText(errno);
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.status = FileReadResult::Status::NotAFile;
        return result;
    }
    if (status.st_size > maxBytes) {
        result.status = FileReadResult::Status::TooLarge;
        return result;
    }
    // The file may grow while it is read: never take in more than the bound.
    constexpr qint64 Chunk = 1 << 16;
    result.bytes.reserve(qsizetype(status.st_size));
    qint64 total = 0;
    for (;;) {
        const qint64 room = std::min(Chunk, maxBytes + 1 - total);
        result.bytes.resize(qsizetype(total + room));
        const ssize_t got = ::read(file.get(), result.bytes.data() + total, size_t(room));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.status = FileReadResult::Status::ReadFailed;
            result.reason = systemErrorText(errno);
            result.bytes.clear();
            return result;
        }
        total += got;
        if (got == 0 || total > maxBytes)
            break;
    }
    result.bytes.resize(qsizetype(total));
    if (total > maxBytes) {
        result.status = FileReadResult::Status::TooLarge;
        result.bytes.clear();
        return result;
    }
    result.status = FileReadResult::Status::Read;
    return result;
}
