// The history table: the log's lines as rows of nine fields, checked by Qt's
// own model tester.
#include "data/appstate.h"
#include "history/historylog.h"
#include "history/historytable.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Rows = QList<QStringList>;

class TestHistoryTable : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Reads every cell through data() for the display role, the same way a view would read it.
    static Rows rows(const HistoryTable &t)
    {
        Rows all;
        for (int r = 0; r < t.rowCount(); ++r) {
            QStringList fields;
            for (int c = 0; c < t.columnCount(); ++c)
                fields.append(t.data(t.index(r, c)).toString());
            all.append(fields);
        }
        return all;
    }
    static bool writeBytes(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        // Also fails on a short write, so the callers' QVERIFY catches truncated fixtures.
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void linesBecomeRows_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<Rows>("expected");
        QTest::newRow("two lines")
            << QByteArray("03/10/2011;09:12:05;09:40:31;240;15; 3 7;18;946;6\r\n"
                          "04/10/2011;10:00:00;10:05:00;240;14; TUTTE;19;-5;0\r\n")
            << Rows{{"03/10/2011", "09:12:05", "09:40:31", "240", "15", " 3 7", "18", "946", "6"},
                    {"04/10/2011", "10:00:00", "10:05:00", "240", "14", " TUTTE", "19", "-5", "0"}};
        QTest::newRow("missing fields are empty")
            << QByteArray("a;b;c\r\nalone")
            << Rows{{"a", "b", "c", "", "", "", "", "", ""},
                    {"alone", "", "", "", "", "", "", "", ""}};
        QTest::newRow("the last field keeps further separators")
            << QByteArray("1;2;3;4;5;6;7;8;9;10;")
            << Rows{{"1", "2", "3", "4", "5", "6", "7", "8", "9;10;"}};
        QTest::newRow("empty fields and lines, LF alone")
            << QByteArray("\r\n;;;;;;;;\n\nx;;y\r\n\r\n")
            << Rows{{"", "", "", "", "", "", "", "", ""}, {"x", "", "y", "", "", "", "", "", ""}};
        QTest::newRow("Windows-1252")
            << QByteArray("\x80;\xe8") << Rows{{"€", "è", "", "", "", "", "", "", ""}};
        QTest::newRow("empty log") << QByteArray() << Rows{};
    }
    void linesBecomeRows()
    {
        QFETCH(QByteArray, log);
        QFETCH(Rows, expected);
        const QString path = m_dir.filePath(QStringLiteral("lines.log"));
        QVERIFY(writeBytes(path, log));
        HistoryTable t;
        // The tester watches the model's signals and indexes throughout load and clear, and
        // reports any inconsistency as a test failure.
        QAbstractItemModelTester tester(&t, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // An empty string means the load succeeded.
        QCOMPARE(t.load(path), QString());
        QCOMPARE(rows(t), expected);
        // The same fields as the record reader gives, and as the table's
        // records give the chart.
        const HistoryReadResult records = readHistoryFile(path);
        QCOMPARE(records.records.size(), expected.size());
        for (int r = 0; r < expected.size(); ++r)
            QCOMPARE(QStringList(records.records[r].begin(), records.records[r].end()),
                     expected[r]);
        // The table keeps the same records the reader returns, so the chart can use them without
        // reading the file again.
        QVERIFY(t.records() == records.records);
        // Clearing must leave no rows.
        t.clear();
        QCOMPARE(t.rowCount(), 0);
    }

    // The log of the vocabulary in use, then the lines not yet written; a
    // missing log is created empty, and a vocabulary without a name shows its
    // pending lines only.
    void logThenPendingLines()
    {
        AppState state;
        state.pendingHistoryLines = {QStringLiteral("p;1"), QStringLiteral("p;2")};
        HistoryTable t;
        QAbstractItemModelTester tester(&t, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // With no file path set, only the pending lines are loaded.
        QCOMPARE(t.load(state), QString());
        QCOMPARE(t.rowCount(), 2);
        // field takes a row and a column: the second pending line's second field.
        QCOMPARE(t.field(1, 1), QStringLiteral("2"));

        state.currentFilePath = m_dir.filePath(QStringLiteral("verbi.eng"));
        const QString log = historyLogPath(state.currentFilePath);
        QCOMPARE(t.load(state), QString());
        // Loading for a named vocabulary creates its missing log.
        QVERIFY(QFile::exists(log));
        QCOMPARE(rows(t).size(), 2);

        QVERIFY(writeBytes(log, "l;0")); // no line end after the last line
        QCOMPARE(t.load(state), QString());
        // Log lines come first and pending lines follow them.
        QCOMPARE(rows(t), (Rows{{"l", "0", "", "", "", "", "", "", ""},
                                {"p", "1", "", "", "", "", "", "", ""},
                                {"p", "2", "", "", "", "", "", "", ""}}));
    }

    // A folder in the log's place: the reason is told, the pending lines shown.
    void unreadableLogIsReported()
    {
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("blocked.log")));
        AppState state;
        state.currentFilePath = m_dir.filePath(QStringLiteral("blocked.eng"));
        state.pendingHistoryLines = {QStringLiteral("kept")};
        HistoryTable t;
        // A non-empty return value carries the reason the log could not be read.
        QVERIFY(!t.load(state).isEmpty());
        QCOMPARE(t.rowCount(), 1);
        QCOMPARE(t.field(0, 0), QStringLiteral("kept"));
    }

    void headers()
    {
        HistoryTable t;
        QStringList captions;
        for (int c = 0; c < t.columnCount(); ++c)
            captions.append(t.headerData(c, Qt::Horizontal).toString());
        // Nine columns, in the order of a log line's fields.
        QCOMPARE(captions, (QStringList{"Data", "Inizio", "Fine", "Voci", "'Cs'", "Lez.Prova",
                                        "Voci Prova", "Risult.Prova", "'Cs' Prova"}));
    }
};

QTEST_GUILESS_MAIN(TestHistoryTable)
#include "tst_historytable.moc"
