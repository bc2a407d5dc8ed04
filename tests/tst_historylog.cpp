/*
 * Tests the per-vocabulary history log: where its path comes from, the exact line written when a
 * test closes, and how the log is read back. The tests also cover lines kept in memory while the
 * vocabulary has no file, and what happens when the log cannot be used. Each case builds an
 * AppState, a VocabularyTable and a FakeDesktop, then calls recordHistoryLine,
 * flushPendingHistory, loadHistory or readHistoryFile. Results are checked against raw file bytes,
 * parsed records and the message boxes the fake desktop collected. All files live in one temporary
 * directory shared by the whole class, so each case uses its own file names.
 */
#include "fakedesktop.h"
#include "history/historylog.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using Record = QStringList;

// Qt Test class whose private slots run in declaration order; initTestCase must pass first,
// because every later case writes into m_dir.
class TestHistoryLog : public QObject
{
    Q_OBJECT

    static QByteArray fileBytes(const QString &path)
    {
        QFile f(path);
        // Returns a marker instead of empty bytes when the file cannot be opened, so a check for
        // an empty but existing file fails if the file is absent.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void writeBytes(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        // QVERIFY inside a void helper only returns from the helper, not from the calling test;
        // the failure is still recorded.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Copies a record's fields into a QStringList, so QCOMPARE can print both sides when they
    // differ.
    static Record fields(const HistoryRecord &r) { return Record(r.begin(), r.end()); }

    // A vocabulary of 240 rows, 15 of them critical, opened at 9:12:05.
    static void fillTable(VocabularyTable &table)
    {
        // Every sixteenth row is flagged "c": rows 16, 32, …, 240, which gives the 15 critical
        // rows in the expected lines.
        for (int i = 1; i <= 240; ++i)
            table.appendEntry({QStringLiteral("03"), i % 16 == 0 ? QStringLiteral("c") : " ",
                               QStringLiteral("w%1").arg(i), QStringLiteral("p")});
        // Called once after all rows are appended, so the critical count reflects the whole table.
        table.rebuildCriticalIndex();
    }

    // Shared by every case and removed when the test object is destroyed.
    QTemporaryDir m_dir;

    // Maps a bare file name into the temporary directory.
    QString vocabulary(const char *name) const { return m_dir.filePath(QString::fromUtf8(name)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Sets the process-wide default locale, so any result that depends on it takes the Italian
        // form the expected strings use.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }

    void logPath_data()
    {
        QTest::addColumn<QString>("vocabulary");
        QTest::addColumn<QString>("log");
        // The log path drops the last four characters of the vocabulary path and appends ".log":
        // "verbi.eng" becomes "verbi" + ".log".
        QTest::newRow("eng") << "C:\\voc\\verbi.eng"
                             << "C:\\voc\\verbi.log";
        QTest::newRow("txt") << "/home/u/lista.txt"
                             << "/home/u/lista.log";
        // The last four characters go whatever they are.
        QTest::newRow("no extension") << "/home/u/parole"
                                      << "/home/u/pa.log";
        // With fewer than four characters everything is dropped, leaving only ".log".
        QTest::newRow("shorter than four") << "abc"
                                           << ".log";
    }
    void logPath()
    {
        QFETCH(QString, vocabulary);
        QFETCH(QString, log);
        // Each row compares the log path derived from the vocabulary path with the expected log
        // path.
        QCOMPARE(historyLogPath(vocabulary), log);
    }

    void lineFields_data()
    {
        QTest::addColumn<QList<int>>("chosenLessons");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("selectedCritical");
        QTest::addColumn<int>("netCleared");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("no lesson chosen")
            << QList<int>{} << 946 << 6 << 0
            << QByteArray("03/10/2011;09:12:05;09:40:31;240;15; TUTTE;18;946;6");
        QTest::newRow("lessons 12, 3, 7 ascending")
            << QList<int>{12, 3, 7} << 1000 << 9 << 3
            << QByteArray("03/10/2011;09:12:05;09:40:31;240;15; 3 7 12;18;1000;6");
        QTest::newRow("negative points and more marks set than cleared")
            << QList<int>{20} << -250 << 2 << -4
            << QByteArray("03/10/2011;09:12:05;09:40:31;240;15; 20;18;-250;6");
    }
    // The written line, byte for byte, with the date and time from the clock.
    void lineFields()
    {
        QFETCH(QList<int>, chosenLessons);
        QFETCH(int, points);
        QFETCH(int, selectedCritical);
        QFETCH(int, netCleared);
        QFETCH(QByteArray, line);

        VocabularyTable table;
        fillTable(table);
        AppState state;
        state.currentFilePath = vocabulary("fields.eng");
        // Removes any log left over, so the comparison below sees exactly one line.
        QFile::remove(vocabulary("fields.log"));
        state.testStartTime = QTime(9, 12, 5);
        // Flag 1 marks every lesson as not chosen and flag 2 marks a chosen one; with none set to
        // 2, the lesson field reads " TUTTE".
        state.lessonFlags.fill(1);
        for (int lesson : chosenLessons)
            state.lessonFlags[size_t(lesson)] = 2;
        state.doneCount = 18;
        state.points = points;
        state.selectedCritical = selectedCritical;
        state.netCleared = netCleared;
        FakeDesktop desktop;
        // The fake clock supplies both the date field and the end time.
        desktop.clock = QDateTime(QDate(2011, 10, 3), QTime(9, 40, 31));

        QVERIFY(recordHistoryLine(state, table, desktop));
        // Each line is terminated with CR LF.
        QCOMPARE(fileBytes(vocabulary("fields.log")), line + "\r\n");
        // A successful write shows no message box.
        QVERIFY(desktop.boxes.isEmpty());
    }

    // Nothing is written until an answer has counted; from then on every
    // closing writes a line, appended after the earlier ones.
    void writesOnlyAfterAnAnswer()
    {
        VocabularyTable table;
        AppState state;
        state.currentFilePath = vocabulary("count.eng");
        FakeDesktop desktop;

        // With doneCount at zero the call still reports success, but it creates no file.
        QVERIFY(recordHistoryLine(state, table, desktop));
        QVERIFY(!QFile::exists(vocabulary("count.log")));

        state.doneCount = 1;
        QVERIFY(recordHistoryLine(state, table, desktop));
        // Advances the fake clock by 60 seconds, so the two lines differ only in end time.
        desktop.clock = desktop.clock.addSecs(60);
        QVERIFY(recordHistoryLine(state, table, desktop));
        const HistoryReadResult read = readHistoryFile(vocabulary("count.log"));
        QCOMPARE(read.error, QString());
        QCOMPARE(read.records.size(), 2);
        // Field 2 is the end time; the two values are one minute apart, in the order written.
        QCOMPARE(read.records[0][2], QStringLiteral("09:26:53"));
        QCOMPARE(read.records[1][2], QStringLiteral("09:27:53"));
    }

    void appendThenReadBack()
    {
        const QString log = vocabulary("roundtrip.log");
        const QStringList lines{"03/10/11;09:12:05;09:40:31;240;15; 3 7 12;18;-946;6",
                                "04/10/11;10:00:00;10:30:00;1;0; TUTTE;1;1000;0"};
        // Each call appends to the same file instead of overwriting it.
        QVERIFY(appendHistoryLine(log, {lines[0]}));
        QVERIFY(appendHistoryLine(log, {lines[1]}));
        const HistoryReadResult read = readHistoryFile(log);
        QCOMPARE(read.error, QString());
        QCOMPARE(read.records.size(), 2);
        // Lines of exactly nine fields read back unchanged.
        QCOMPARE(fields(read.records[0]), lines[0].split(u';'));
        QCOMPARE(fields(read.records[1]), lines[1].split(u';'));
    }

    // A log edited by hand: short lines get empty fields, empty lines are
    // skipped, a ninth ";" stays in the last field, the text is Windows-1252.
    void handEditedLog()
    {
        const QString log = vocabulary("edited.log");
        // The bytes hold a two-field line, an empty line, a ten-field line and a one-field line.
        writeBytes(log, "a;b\r\n\r\nd;s;e;1;2; 5;3;4;5;note\r\nperch\xe8\r\n");
        const HistoryReadResult read = readHistoryFile(log);
        QCOMPARE(read.error, QString());
        QCOMPARE(read.records.size(), 3);
        // Padded to nine fields with empty strings.
        QCOMPARE(fields(read.records[0]), Record({"a", "b", "", "", "", "", "", "", ""}));
        QCOMPARE(fields(read.records[1]),
                 Record({"d", "s", "e", "1", "2", " 5", "3", "4", "5;note"}));
        QCOMPARE(read.records[2][0], QStringLiteral("perch\u00e8"));
    }

    void missingLogIsCreatedEmpty()
    {
        const QString log = vocabulary("new.log");
        const HistoryReadResult read = readHistoryFile(log);
        QCOMPARE(read.error, QString());
        QVERIFY(read.records.isEmpty());
        // The read creates an empty file rather than reporting an error.
        QCOMPARE(fileBytes(log), QByteArray());
    }

    // A vocabulary without a file name keeps its lines; the history shows
    // them, and the first save writes them ahead of any later line.
    void unnamedVocabularyKeepsItsLines()
    {
        VocabularyTable table;
        AppState state;
        state.doneCount = 2;
        FakeDesktop desktop;
        // With no currentFilePath set, the line goes to pendingHistoryLines instead of a file.
        QVERIFY(recordHistoryLine(state, table, desktop));
        QVERIFY(recordHistoryLine(state, table, desktop));
        QCOMPARE(state.pendingHistoryLines.size(), 2);
        QCOMPARE(loadHistory(state).records.size(), 2);
        // Field 6 is the done count, 2 at the time of recording.
        QCOMPARE(loadHistory(state).records[0][6], QStringLiteral("2"));

        state.currentFilePath = vocabulary("named.eng");
        // Once a path is set, the flush writes the kept lines to the log and empties the list.
        flushPendingHistory(state, desktop);
        QVERIFY(state.pendingHistoryLines.isEmpty());
        state.doneCount = 3;
        QVERIFY(recordHistoryLine(state, table, desktop));
        const HistoryReadResult read = loadHistory(state);
        QCOMPARE(read.records.size(), 3);
        // The flushed lines come first and the line recorded afterwards comes last.
        QCOMPARE(read.records[0][6], QStringLiteral("2"));
        QCOMPARE(read.records[2][6], QStringLiteral("3"));
        QVERIFY(desktop.boxes.isEmpty());
    }

    // A log that cannot be written or read (here a folder stands in its
    // place): a critical box names it, the lines kept for a save stay kept,
    // and the new line is kept behind them.
    void unusableLog()
    {
        // A directory with the log's name makes every open of the log fail.
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("blocked.log")));
        const QString log = vocabulary("blocked.log");
        VocabularyTable table;
        AppState state;
        state.doneCount = 1;
        state.pendingHistoryLines = QStringList{"kept"};
        state.currentFilePath = vocabulary("blocked.eng");
        FakeDesktop desktop;

        // A failed flush leaves the kept lines in place, so a later save can retry them.
        flushPendingHistory(state, desktop);
        QCOMPARE(state.pendingHistoryLines, QStringList{"kept"});
        // Returns false when the line cannot be written, and keeps the line behind the earlier
        // ones.
        QVERIFY(!recordHistoryLine(state, table, desktop));
        QCOMPARE(state.pendingHistoryLines,
                 QStringList({"kept", historyLine(state, table, desktop.now())}));
        // One box from the flush and one from the record call.
        QCOMPARE(desktop.boxes.size(), 2);
        for (const FakeDesktop::Box &box : desktop.boxes) {
            QVERIFY2(
                box.text.startsWith("Impossibile scrivere la storia delle prove: " + log + ": "),
                qPrintable(box.text));
            QVERIFY(box.text.size() > log.size() + 46); // a reason follows
            QCOMPARE(box.icon, DesktopInterface::Icon::Critical);
        }

        // Reading shows what it can: the kept lines, and the reason.
        const HistoryReadResult read = loadHistory(state);
        QVERIFY(!read.error.isEmpty());
        // loadHistory reports the error but still returns the pending lines as records.
        QCOMPARE(read.records.size(), 2);
        QCOMPARE(read.records[0][0], QStringLiteral("kept"));
    }
};

QTEST_GUILESS_MAIN(TestHistoryLog)
#include "tst_historylog.moc"
