#include "data/vocabularyfile.h"
#include "fakedesktop.h"
#include "filebytes.h"
#include "fulldisk.h"
#include "history/historylog.h"
#include "mainwindowfixture.h"
#include "platform/fileio.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

// Writes that run out of room: on a real, small file system filled up, and
// with a system write that fails like a full disk at a chosen byte. A file
// the program writes is either replaced whole or left exactly as it was.

namespace {

QList<VocabularyEntry> vocabulary(int rows, const QString &word)
{
    QList<VocabularyEntry> entries;
    for (int i = 1; i <= rows; ++i)
        entries.append({QStringLiteral("%1").arg(i % 20 + 1, 2, 10, QChar(u'0')),
                        i % 3 ? QStringLiteral(" ") : QStringLiteral("c"),
                        QStringLiteral("%1 number %2").arg(word).arg(i),
                        QStringLiteral("parola numero %1").arg(i)});
    return entries;
}

const QString noSpace = QStringLiteral("No space left on device");

// A tmpfs of 256 KiB mounted over a temporary folder while the object lives
// (this needs root, as on the build machines).
class SmallFileSystem
{
public:
    SmallFileSystem()
    {
        if (!m_dir.isValid())
            return;
        if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                    "size=256k") == 0)
            m_mounted = true;
        else
            m_error = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    QString error() const { return m_error; }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files); }

    // Fills the file system with a filler file until `room` bytes (whole
    // pages) are left free.
    bool leaveFree(qint64 room)
    {
        const int fd = ::open(QFile::encodeName(filePath(filler)).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray page(4096, 'f');
        qint64 size = 0;
        while (::write(fd, page.constData(), size_t(page.size())) == page.size())
            size += page.size();
        const bool full = errno == ENOSPC && ::ftruncate(fd, size - room) == 0;
        ::close(fd);
        return full;
    }
    void freeAll() { QFile::remove(filePath(filler)); }

    inline static const QString filler = QStringLiteral("filler");

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_error;
};

// Bytes written before the disk is full, counted from the first byte of the
// new contents; one row writes in short pieces and never runs out.
void failurePoints(qint64 size)
{
    QTest::addColumn<qint64>("room");
    QTest::addColumn<qint64>("piece");
    QTest::newRow("full at byte 0") << qint64(0) << size;
    QTest::newRow("full mid-buffer") << size / 2 << size;
    QTest::newRow("full at byte 4096, in short writes") << qint64(4096) << qint64(1000);
    QTest::newRow("full at the last byte") << size - 1 << size;
    QTest::newRow("short writes, enough room") << qint64(-1) << qint64(777);
}

} // namespace

class TestFileIo : public QObject
{
    Q_OBJECT

    const QByteArray m_old = vocabularyFileBytes(vocabulary(100, "old"), 1);
    const QByteArray m_new = vocabularyFileBytes(vocabulary(100, "new"), 1);

private Q_SLOTS:
    void replaceFile_data() { failurePoints(m_new.size()); }
    void replaceFile()
    {
        QFETCH(qint64, room);
        QFETCH(qint64, piece);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("v.eng"));
        QVERIFY(writeAll(path, m_old));

        QString reason;
        const bool ok = replaceFileContents(path, m_new, &reason, diskWithRoom(room, piece));
        QCOMPARE(ok, room < 0);
        QCOMPARE(reason, ok ? QString() : noSpace);
        QCOMPARE(readAll(path), ok ? m_new : m_old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"v.eng"});
    }

    void appendFile_data() { failurePoints(m_new.size()); }
    void appendFile()
    {
        QFETCH(qint64, room);
        QFETCH(qint64, piece);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("v.log"));
        QVERIFY(writeAll(path, m_old));

        QString reason;
        const bool ok = appendToFile(path, m_new, &reason, diskWithRoom(room, piece));
        QCOMPARE(ok, room < 0);
        QCOMPARE(reason, ok ? QString() : noSpace);
        QCOMPARE(readAll(path), ok ? m_old + m_new : m_old);
    }

    // A history line cut in the middle leaves the log as it was; a log whose
    // last line lost its end gets one before the next line.
    void historyAppend_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<qint64>("room");
        QTest::addColumn<QByteArray>("after");
        const QByteArray old = "13/12/2026;03:18:37;03:20:00;3;1; TUTTE;4;1040;1\r\n";
        const QByteArray line = "14/12/2026;09:00:00;09:10:00;3;0; TUTTE;5;1050;0";
        QTest::newRow("cut after 10 bytes") << old << qint64(10) << old;
        QTest::newRow("cut before its line end") << old << qint64(line.size()) << old;
        QTest::newRow("whole") << old << qint64(-1) << old + line + "\r\n";
        QTest::newRow("new log") << QByteArray() << qint64(-1) << line + "\r\n";
        QTest::newRow("last line without its end")
            << QByteArray("13/12/202") << qint64(-1) << "13/12/202\r\n" + line + "\r\n";
        QTest::newRow("last line ended by CR alone")
            << QByteArray("a;b\r") << qint64(-1) << "a;b\r\n" + line + "\r\n";
    }
    void historyAppend()
    {
        QFETCH(QByteArray, log);
        QFETCH(qint64, room);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("v.log"));
        if (!log.isEmpty())
            QVERIFY(writeAll(path, log));

        QString reason;
        const bool ok = appendHistoryLine(
            path, {QStringLiteral("14/12/2026;09:00:00;09:10:00;3;0; TUTTE;5;1050;0")}, &reason,
            diskWithRoom(room, 4096));
        QCOMPARE(ok, room < 0);
        QCOMPARE(reason, ok ? QString() : noSpace);
        QCOMPARE(readAll(path), after);
    }

    // Reasons come from the error number, not "Unknown error".
    void reasons()
    {
        QCOMPARE(systemErrorText(ENOSPC), noSpace);
        QCOMPARE(systemErrorText(EACCES), QStringLiteral("Permission denied"));
        QCOMPARE(systemErrorText(EDQUOT), QString::fromLocal8Bit(std::strerror(EDQUOT)));
        QTemporaryDir dir;
        QString reason;
        QVERIFY(!appendToFile(dir.filePath(QStringLiteral("none/v.log")), "x", &reason));
        QCOMPARE(reason, QStringLiteral("No such file or directory"));
        QVERIFY(!appendToFile(dir.path(), "x", &reason));
        QCOMPARE(reason, systemErrorText(EISDIR));
    }

    // The same on a real file system with no room or one page left: a save
    // fails with the reason and keeps the old file, and works once there is
    // room again.
    void saveOnFullDisk_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::newRow("no room") << qint64(0);
        QTest::newRow("one page") << qint64(4096);
    }
    void saveOnFullDisk()
    {
        QFETCH(qint64, room);
        SmallFileSystem disk;
        if (!disk.mounted())
            QSKIP(qPrintable("cannot mount a small tmpfs here: " + disk.error()));
        const QString path = disk.filePath(QStringLiteral("v.eng"));
        QVERIFY(writeAll(path, m_old));
        QVERIFY(disk.leaveFree(room));

        const WriteResult full = writeVocabularyFile(path, vocabulary(100, "new"), 1);
        QVERIFY(!full.ok);
        QCOMPARE(full.error, "Impossibile salvare il file " + path + ": " + noSpace);
        QCOMPARE(readAll(path), m_old);
        QCOMPARE(disk.files(), QStringList({SmallFileSystem::filler, "v.eng"}));

        disk.freeAll();
        QVERIFY(writeVocabularyFile(path, vocabulary(100, "new"), 1).ok);
        QCOMPARE(readAll(path), m_new);
    }

    // A test that ends while the log cannot grow: the box tells why, the log
    // keeps its bytes, and the line is written with the next one.
    void historyOnFullDisk()
    {
        SmallFileSystem disk;
        if (!disk.mounted())
            QSKIP(qPrintable("cannot mount a small tmpfs here: " + disk.error()));
        AppState state;
        state.currentFilePath = disk.filePath(QStringLiteral("v.eng"));
        state.doneCount = 4;
        const QString log = historyLogPath(state.currentFilePath);
        // The log ends 10 bytes before a page boundary: the first 10 bytes of
        // a line still fit in its last page, the rest does not.
        const QByteArray old = QByteArray(4084, 'x') + "\r\n";
        QVERIFY(writeAll(log, old));
        QVERIFY(disk.leaveFree(0));

        VocabularyTable table;
        FakeDesktop desktop;
        QVERIFY(!recordHistoryLine(state, table, desktop));
        QCOMPARE(desktop.texts(), QStringList{historyWriteFailureText(log, noSpace)});
        QCOMPARE(readAll(log), old);
        QCOMPARE(state.pendingHistoryLines.size(), 1);

        disk.freeAll();
        const QString first = state.pendingHistoryLines.first();
        desktop.clock = desktop.clock.addSecs(60);
        QVERIFY(recordHistoryLine(state, table, desktop));
        const QString second = historyLine(state, table, desktop.now());
        QCOMPARE(readAll(log), old + first.toLatin1() + "\r\n" + second.toLatin1() + "\r\n");
        QVERIFY(state.pendingHistoryLines.isEmpty());
    }

    // Save on a full disk, through the window: a box with the reason, and Save
    // stays enabled so that the changes are not given up for saved.
    void saveCommandOnFullDisk()
    {
        SmallFileSystem disk;
        if (!disk.mounted())
            QSKIP(qPrintable("cannot mount a small tmpfs here: " + disk.error()));
        const QString path = disk.filePath(QStringLiteral("v.eng"));
        QVERIFY(writeAll(path, m_old));

        MainWindowFixture f;
        f.open(path);
        auto *save = f.window.findChild<QAction *>(QStringLiteral("menuSalva"));
        auto *saveButton = f.window.findChild<QToolButton *>(QStringLiteral("BottBar2"));
        QVERIFY(save && saveButton);
        QVERIFY(save->isEnabled());
        QVERIFY(disk.leaveFree(0));
        f.desktop.saveResults.enqueue(path);
        saveButton->click();

        QCOMPARE(f.desktop.texts(),
                 QStringList{"Impossibile salvare il file " + path + ": " + noSpace});
        QVERIFY(save->isEnabled());
        QCOMPARE(readAll(path), m_old);
    }
};

QTEST_MAIN(TestFileIo)
#include "tst_fileio.moc"
