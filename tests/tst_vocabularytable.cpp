/*
 * Qt Test suite for VocabularyTable, each test building its own table from the entry() helper. It
 * checks the row keys, the 1-based row operations, the critical index built from lower-case "c"
 * marks, stable sorting, the row cap, and the item-model signals a view depends on. Table calls
 * take 1-based rows while model indexes are 0-based, so replaceEntry(2) shows up at model row 1.
 * Each data-driven test has a matching _data slot supplying its rows.
 */
#include "data/vocabularytable.h"
#include "entries.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

class TestVocabularyTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowKeys_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("key");
        // Keys are zero-padded to four digits and longer rows keep every digit: 7 gives "0007",
        // 10000 gives "10000".
        QTest::newRow("7") << 7 << QStringLiteral("0007");
        QTest::newRow("123") << 123 << QStringLiteral("0123");
        QTest::newRow("10000") << 10000 << QStringLiteral("10000");
        QTest::newRow("32767") << 32767 << QStringLiteral("32767");
    }
    void rowKeys()
    {
        QFETCH(int, row);
        QFETCH(QString, key);
        QCOMPARE(rowKey(row), key);
    }

    void rowOperationsRenumber()
    {
        VocabularyTable t;
        QCOMPARE(t.count(), 0);
        for (const char *w : {"a", "b", "c", "d", "e"})
            t.appendEntry(entry("01", " ", w));
        // Removing row 3 ("c") shifts the later rows up, so "d" is now row 3 and "e" row 4.
        t.removeEntry(3);
        QCOMPARE(t.count(), 4);
        QCOMPARE(t.entry(3).english, QStringLiteral("d"));
        QCOMPARE(t.entry(4).english, QStringLiteral("e"));
        t.replaceEntry(1, entry("02", "c", "z"));
        QCOMPARE(t.entry(1), entry("02", "c", "z"));
    }

    void criticalIndexRules()
    {
        VocabularyTable t;
        // Rows 3 and 11 carry "c" and row 5 carries "C", so only keys 0003 and 0011 are expected.
        for (const char *m : {" ", " ", "c", " ", "C", " ", " ", " ", " ", " ", "c"})
            t.appendEntry(entry("01", m, "w"));
        t.rebuildCriticalIndex();
        // Only the lower-case c counts.
        QCOMPARE(t.criticalIndex(), QStringList({"0003", "0011"}));

        // Marking twice leaves two equal keys; one clear removes one of them.
        t.markCritical(2);
        t.markCritical(2);
        // The index stays in sorted text order and keeps duplicate keys.
        QCOMPARE(t.criticalIndex(), QStringList({"0002", "0002", "0003", "0011"}));
        QVERIFY(t.clearCritical(2));
        QCOMPARE(t.criticalIndex(), QStringList({"0002", "0003", "0011"}));
        QCOMPARE(t.entry(2).mark, QStringLiteral(" "));

        // A row marked "c" behind the index's back keeps its mark on clear.
        t.setMark(4, QStringLiteral("c"));
        // setMark does not touch the index, so clearCritical finds no key for row 4, returns false
        // and leaves the mark alone.
        QVERIFY(!t.clearCritical(4));
        QCOMPARE(t.entry(4).mark, QStringLiteral("c"));
    }

    // Past row 9999 the keys have five digits and sort among the four-digit
    // ones as text: the index is the text order of the keys, however many rows
    // are critical.
    void criticalIndexPastRow9999_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("every"); // every n-th row is critical
        QTest::addColumn<int>("from");  // the rows that can be, from..to
        QTest::addColumn<int>("to");
        QTest::newRow("all critical") << 10012 << 1 << 1 << 10012;
        QTest::newRow("every third") << 12345 << 3 << 1 << 12345;
        QTest::newRow("only five digits") << 10100 << 7 << 10000 << 10100;
        // Here only rows 9990 to 9999 are critical, so every key has four digits.
        QTest::newRow("only four digits") << 10100 << 1 << 9990 << 9999;
    }
    void criticalIndexPastRow9999()
    {
        QFETCH(int, rows);
        QFETCH(int, every);
        QFETCH(int, from);
        QFETCH(int, to);
        VocabularyTable t;
        QList<VocabularyEntry> entries;
        QStringList keys;
        for (int i = 1; i <= rows; ++i) {
            // A row is critical only inside from..to and only when it is a multiple of every.
            const bool critical = i >= from && i <= to && i % every == 0;
            entries.append(entry("01", critical ? "c" : " ", "w"));
            if (critical)
                keys.append(rowKey(i));
        }
        t.appendEntries(entries);
        t.rebuildCriticalIndex();
        // The expected list is sorted as text: "1000" < "10002" < "1001", so five-digit keys fall
        // between four-digit ones.
        std::sort(keys.begin(), keys.end());
        QCOMPARE(t.criticalIndex(), keys);
    }

    void stableSortReordersRows()
    {
        VocabularyTable t;
        t.appendEntry(entry("02", " ", "b", "1"));
        t.appendEntry(entry("01", " ", "b", "2"));
        t.appendEntry(entry("02", " ", "a", "3"));
        t.appendEntry(entry("01", "c", "a", "4"));
        // Sorting by English then by lesson relies on stability: English order gives 3,4,1,2, and
        // lesson then groups 01 as 4,2 and 02 as 3,1.
        t.sortRows(VocabularyTable::EnglishColumn, Qt::AscendingOrder);
        t.sortRows(VocabularyTable::LessonColumn, Qt::AscendingOrder);
        QStringList order;
        for (int i = 1; i <= t.count(); ++i)
            order << t.entry(i).other;
        QCOMPARE(order, QStringList({"4", "2", "3", "1"}));
        // Only row "4" has mark "c", so it comes first and the blank-marked rows keep their order
        // 2,3,1.
        t.sortRows(VocabularyTable::MarkColumn, Qt::DescendingOrder);
        QCOMPARE(t.entry(1).mark, QStringLiteral("c"));
        // Equal keys keep their order under a descending sort too.
        QCOMPARE(t.entry(2).other, QStringLiteral("2"));
    }

    void fullTableRefusesMore()
    {
        VocabularyTable t;
        // Filling the table to MaxRows makes the next appendEntry return false without growing it.
        QList<VocabularyEntry> many(VocabularyTable::MaxRows, entry("01", " ", "w"));
        t.appendEntries(many);
        QCOMPARE(t.count(), VocabularyTable::MaxRows);
        QVERIFY(!t.appendEntry(entry("01", " ", "one more")));
        QCOMPARE(t.count(), VocabularyTable::MaxRows);
    }

    // Qt's own model checker watches every change a view would see; a view
    // also needs to hear of each changed cell and to keep its current row
    // through a sort.
    void changesKeepTheModelConsistent()
    {
        VocabularyTable t;
        // The tester fails the test at once on any model signal that is inconsistent with the
        // model's state.
        QAbstractItemModelTester tester(&t, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(&t, &QAbstractItemModel::dataChanged);
        t.appendEntry(entry("02", " ", "b", "1"));
        t.appendEntries({entry("01", " ", "c", "2"), entry("03", " ", "a", "3")});
        QCOMPARE(t.rowCount(), 3);

        t.replaceEntry(2, entry("01", " ", "d", "2"));
        QCOMPARE(changed.size(), 1);
        // One dataChanged arrives for the replaced row, reported at model row 1.
        QCOMPARE(changed.takeFirst().at(0).toModelIndex().row(), 1);
        t.setMark(3, QStringLiteral("c"));
        t.markCritical(1);
        QVERIFY(t.clearCritical(1));
        // The first signal was taken off the spy, so these three calls bring three more signals.
        QCOMPARE(changed.size(), 3);
        QCOMPARE(t.data(t.index(2, VocabularyTable::MarkColumn)).toString(), QStringLiteral("c"));

        // Rows are b, d, a; after the sort they are a, b, d, and the persistent index must follow
        // "a" to row 0.
        const QPersistentModelIndex current(t.index(2, VocabularyTable::EnglishColumn)); // "a"
        t.sortRows(VocabularyTable::EnglishColumn, Qt::AscendingOrder);
        QCOMPARE(current.row(), 0);
        QCOMPARE(current.data().toString(), QStringLiteral("a"));

        // Table row 1 is now "a", so removing it invalidates the persistent index.
        t.removeEntry(1);
        QCOMPARE(t.rowCount(), 2);
        QVERIFY(!current.isValid());
        t.setOtherHeader(QStringLiteral("FRANCESE"));
        QCOMPARE(t.headerData(VocabularyTable::OtherColumn, Qt::Horizontal).toString(),
                 QStringLiteral("FRANCESE"));
    }

    void headersAndModel()
    {
        VocabularyTable t;
        // Column 3 starts with the default "MIA LINGUA" header until setOtherHeader replaces it.
        QCOMPARE(t.headerData(3, Qt::Horizontal).toString(), QStringLiteral("MIA LINGUA"));
        t.setOtherHeader(QStringLiteral("TEDESCO"));
        QCOMPARE(t.headerData(3, Qt::Horizontal).toString(), QStringLiteral("TEDESCO"));
        t.appendEntry(entry("05", "c", "house", "Haus"));
        // Model column 2 holds the English text.
        QCOMPARE(t.data(t.index(0, 2)).toString(), QStringLiteral("house"));
        QCOMPARE(t.rowCount(), 1);
        QCOMPARE(t.columnCount(), 4);
    }
};

// No widgets are needed, so the GUI-less test main is enough.
QTEST_GUILESS_MAIN(TestVocabularyTable)
#include "tst_vocabularytable.moc"
