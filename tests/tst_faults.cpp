#include "data/vocabularyfile.h"
#include "fakedesktop.h"
#include "filebytes.h"
#include "mainwindowfixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// Faults that come from outside the program, driven through the main window's
// Open and Save with the scripted desktop: saves the file system refuses, and
// files that are not what the reader expects.

namespace {

using Fixture = MainWindowFixture;

// The tests run as root on the build machines, and root passes every
// permission check. Giving up the capabilities behind that makes the file
// modes hold for this process, as they do for a user.
void dropPermissionOverrides()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct caps[2]{};
    if (syscall(SYS_capget, &header, caps) != 0)
        return;
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        const unsigned bit = 1u << (cap % 32);
        caps[cap / 32].effective &= ~bit;
        caps[cap / 32].permitted &= ~bit;
        caps[cap / 32].inheritable &= ~bit;
    }
    syscall(SYS_capset, &header, caps);
}

const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadUser;
const QFile::Permissions readOnlyFolder = readOnly | QFile::ExeOwner | QFile::ExeUser;
const QFile::Permissions writable = readOnlyFolder | QFile::WriteOwner | QFile::WriteUser;

// True when this process cannot write a read-only file (else the permission
// rows have nothing to show).
bool modesHold(const QString &folder)
{
    const QString probe = folder + QStringLiteral("/probe");
    writeAll(probe, "x");
    QFile::setPermissions(probe, readOnly);
    QFile f(probe);
    const bool held = !f.open(QIODevice::WriteOnly | QIODevice::Append);
    QFile::setPermissions(probe, writable);
    QFile::remove(probe);
    return held;
}

QString entryLine(const char *lessonAndMark, const QString &english, const QString &other)
{
    return QString::fromLatin1(lessonAndMark) + u' ' + english.leftJustified(50) +
           other.leftJustified(50);
}

QByteArray manyEntries(int count)
{
    QByteArray bytes = "@@ 1\r\n";
    for (int i = 1; i <= count; ++i)
        bytes += entryLine("01 c", QStringLiteral("word%1").arg(i), QStringLiteral("parola"))
                     .toLatin1() +
                 "\r\n";
    return bytes;
}

// Fixed pseudo-random bytes, every value included (NUL and CR among them);
// every other line starts with a lesson, so that some garbage gets in.
QByteArray garbage(int lines)
{
    QByteArray bytes;
    quint32 state = 12345;
    const auto next = [&state](quint32 bound) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % bound;
    };
    for (int i = 0; i < lines; ++i) {
        if (i % 2 == 0)
            bytes += QByteArray::number(next(21)).rightJustified(2, '0') + ' ';
        for (quint32 n = next(200); n > 0; --n) {
            const char b = char(next(256));
            if (b != '\r')
                bytes += b;
        }
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT

    // A small vocabulary to open before saving.
    QTemporaryDir m_dir;
    QString m_vocabulary;
    const QList<VocabularyEntry> m_rows = {{QStringLiteral("01"), QStringLiteral("c"),
                                            QStringLiteral("house (home)"), QStringLiteral("casa")},
                                           {QStringLiteral("02"), QStringLiteral(" "),
                                            QStringLiteral("run, walk"),
                                            QStringLiteral("correre")}};

private Q_SLOTS:
    void initTestCase()
    {
        dropPermissionOverrides();
        QVERIFY(m_dir.isValid());
        m_vocabulary = m_dir.filePath(QStringLiteral("lezioni.eng"));
        QVERIFY(writeVocabularyFile(m_vocabulary, m_rows, 1).ok);
    }

    // A save the file system refuses tells why, keeps the old file whole,
    // leaves no stray file and keeps Save enabled, so Exit still offers it.
    void refusedSaves_data()
    {
        QTest::addColumn<QString>("target"); // inside a fresh folder
        QTest::addColumn<bool>("oldFile");
        QTest::addColumn<QString>("locked"); // made read-only: the file or its folder
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only folder") << "chiusa/v.eng" << true << "chiusa"
                                          << "Permission denied";
        QTest::newRow("read-only file") << "v.eng" << true << "v.eng"
                                        << "is not writable";
        QTest::newRow("missing folder") << "manca/v.eng" << false << ""
                                        << "No such file or directory";
    }
    void refusedSaves()
    {
        QFETCH(QString, target);
        QFETCH(bool, oldFile);
        QFETCH(QString, locked);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        if (!locked.isEmpty() && !modesHold(dir.path()))
            QSKIP("file modes do not bind this process");
        const QString path = dir.filePath(target);
        const QByteArray old =
            "@@ 2 old vocabulary\r\n01   old                                      vecchio\r\n";
        if (oldFile) {
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QVERIFY(writeAll(path, old));
        }
        const QStringList before = QDir(QFileInfo(path).path()).entryList(QDir::Files);

        Fixture f;
        f.open(m_vocabulary);
        QCOMPARE(f.window.table().count(), 2);
        const QString lockedPath = dir.filePath(locked);
        if (!locked.isEmpty())
            QVERIFY(QFile::setPermissions(lockedPath, QFileInfo(lockedPath).isDir() ? readOnlyFolder
                                                                                    : readOnly));
        f.desktop.saveResults.enqueue(path);
        f.saveButton->click();
        if (!locked.isEmpty())
            QFile::setPermissions(lockedPath, writable);

        QCOMPARE(f.desktop.boxes.size(), 1);
        const FakeDesktop::Box &box = f.desktop.boxes[0];
        QCOMPARE(box.icon, DesktopInterface::Icon::Critical);
        QVERIFY2(box.text.startsWith("Impossibile salvare il file " + path + ": ") &&
                     box.text.contains(reason),
                 qPrintable(box.text));
        if (oldFile)
            QCOMPARE(readAll(path), old);
        else
            QVERIFY(!QFileInfo::exists(QFileInfo(path).path()));
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), before);
        QVERIFY(f.saveAction->isEnabled());
        QCOMPARE(f.window.state().currentFilePath, m_vocabulary);
        QCOMPARE(f.window.table().entries(), m_rows);
    }

    // Files Open cannot read leave the program as it was: no vocabulary, an
    // empty table, Open still usable.
    void unreadableFiles_data()
    {
        QTest::addColumn<bool>("folder"); // else a file without read permission
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << true << "";
        QTest::newRow("file without read permission") << false << "Permission denied";
    }
    void unreadableFiles()
    {
        QFETCH(bool, folder);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("v.eng"));
        if (folder) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("v.eng")));
        } else {
            if (!modesHold(dir.path()))
                QSKIP("file modes do not bind this process");
            QVERIFY(writeAll(path, manyEntries(3)));
            QVERIFY(QFile::setPermissions(path, {}));
        }

        Fixture f;
        f.open(path);
        QCOMPARE(f.desktop.boxes.size(), 1);
        const FakeDesktop::Box &box = f.desktop.boxes[0];
        QCOMPARE(box.icon, DesktopInterface::Icon::Critical);
        QVERIFY2(box.text.startsWith("Impossibile aprire il file " + path + ": ") &&
                     box.text.contains(reason),
                 qPrintable(box.text));
        QCOMPARE(f.window.table().count(), 0);
        QVERIFY(f.window.state().currentFilePath.isEmpty());
        QVERIFY(f.openAction->isEnabled());
        QVERIFY(!f.saveAction->isEnabled());
        QFile::setPermissions(path, writable);
    }

    // Files that open but hold little or too much: what is readable is read,
    // the rest is reported, and the vocabulary becomes current.
    void oddFiles_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("empty") << QByteArray() << 0 << QStringList();
        // A line of a megabyte between two entries: its columns 6-105 are read.
        const QByteArray hugeLine = "03 c " + QByteArray(1 << 20, 'x');
        QTest::newRow("line of a megabyte")
            << QByteArray(entryLine("01  ", "first", "primo").toLatin1() + "\r\n" + hugeLine +
                          "\r\n" + entryLine("02  ", "last", "ultimo").toLatin1())
            << 3 << QStringList();
        QTest::newRow("40000 entries") << manyEntries(40000) << int(VocabularyTable::MaxRows)
                                       << QStringList{truncatedFileMessage()};
    }
    void oddFiles()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, rows);
        QFETCH(QStringList, boxes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("v.eng"));
        QVERIFY(writeAll(path, contents));

        Fixture f;
        f.open(path);
        QCOMPARE(f.desktop.texts(), boxes);
        QCOMPARE(f.window.table().count(), rows);
        QCOMPARE(f.window.state().currentFilePath, path);
        QVERIFY(f.saveAction->isEnabled());
        for (const VocabularyEntry &e : f.window.table().entries())
            QVERIFY(e.english.size() <= 50 && e.other.size() <= 50);
    }

    // A file of binary garbage: each line that is not an entry is reported,
    // and whatever was taken in can be saved and reads back the same.
    void binaryGarbage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("v.eng"));
        const QByteArray bytes = garbage(600);
        QVERIFY(writeAll(path, bytes));

        Fixture f;
        f.open(path);
        QVERIFY(!f.desktop.boxes.isEmpty());
        QVERIFY(f.window.table().count() > 0);
        for (const FakeDesktop::Box &box : std::as_const(f.desktop.boxes)) {
            QCOMPARE(box.title, rejectedLineTitle);
            QCOMPARE(box.buttons, DesktopInterface::Buttons::Ok);
        }
        QVERIFY(f.window.table().count() + f.desktop.boxes.size() <= 600);
        QVERIFY(f.saveAction->isEnabled());

        const QString copy = dir.filePath(QStringLiteral("copia.eng"));
        f.desktop.saveResults.enqueue(copy);
        f.saveButton->click();
        QVERIFY2(!f.saveAction->isEnabled(), qPrintable(f.desktop.texts().join(u'\n')));
        const ReadResult back = readVocabularyFile(copy);
        QVERIFY(back.ok);
        QVERIFY(back.contents.rejected.isEmpty());
        QCOMPARE(back.contents.entries, f.window.table().entries());
    }
};

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
