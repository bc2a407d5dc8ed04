// Sorting a list by a click on a column header: the marks ">" and "<" that
// the header texts carry, the column chosen by the header's name, and the
// stable reordering of the rows.
#include "editor/columnsort.h"
#include "editor/criticallist.h"
#include "entries.h"

#include <QTest>

// Drives sorting two ways. interpretHeaderClick works on bare header strings. sortByHeaderClick
// and sortRows work on a live VocabularyTable, whose header texts and row order are then read
// back.
class TestSorting : public QObject
{
    Q_OBJECT

    static QString header(const VocabularyTable &t, int section)
    {
        // Section numbers follow the columns: 0 lesson, 1 mark, 2 English, 3 other language, as
        // the header cases map them.
        return t.headerData(section, Qt::Horizontal).toString();
    }
    static QStringList column(const VocabularyTable &t, VocabularyTable::Column c)
    {
        QStringList texts;
        // Collects one column's texts in the table's current row order, so a comparison checks the
        // order left by a sort.
        for (const VocabularyEntry &entry : t.entries())
            texts.append(VocabularyTable::fieldText(entry, c));
        return texts;
    }
    static void fill(VocabularyTable &t)
    {
        // Four rows whose lessons (02, 10, 02, 01) and marks disagree with their English order, so
        // each sort key gives a different row order.
        t.appendEntry(entry("02", "c", "bee", "ape"));
        t.appendEntry(entry("10", " ", "ant", "formica"));
        t.appendEntry(entry("02", " ", "cat", "gatto"));
        t.appendEntry(entry("01", "c", "dog", "cane"));
    }

private Q_SLOTS:
    // A header with no mark or with "<" goes to ascending and ">", and one with ">" goes to
    // descending and "<". The column comes from the name before the mark, and any name other than
    // L, C or INGLESE means column 3.
    void headerClicks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::newRow("first") << "INGLESE"
                               << "INGLESE>" << 2 << Qt::AscendingOrder;
        QTest::newRow("second") << "INGLESE>"
                                << "INGLESE<" << 2 << Qt::DescendingOrder;
        QTest::newRow("third") << "INGLESE<"
                               << "INGLESE>" << 2 << Qt::AscendingOrder;
        QTest::newRow("lesson") << "L"
                                << "L>" << 0 << Qt::AscendingOrder;
        QTest::newRow("mark") << "C<"
                              << "C>" << 1 << Qt::AscendingOrder;
        QTest::newRow("any language") << "TEDESCO>"
                                      << "TEDESCO<" << 3 << Qt::DescendingOrder;
    }
    void headerClicks()
    {
        QFETCH(QString, text);
        QFETCH(QString, newText);
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        const HeaderClick click = interpretHeaderClick(text);
        QCOMPARE(click.headerText(), newText);
        QCOMPARE(int(click.column), column);
        QCOMPARE(click.order, order);
    }

    void threeClicksOnEnglish()
    {
        VocabularyTable t;
        fill(t);
        const QStringList ascending{"ant", "bee", "cat", "dog"};

        // The returned ListSort records that a sort took place, along with its column and
        // direction.
        ListSort settings = sortByHeaderClick(t, VocabularyTable::EnglishColumn);
        QCOMPARE(header(t, 2), QStringLiteral("INGLESE>"));
        QCOMPARE(column(t, VocabularyTable::EnglishColumn), ascending);
        QVERIFY(settings.sorted);
        QCOMPARE(settings.column, VocabularyTable::EnglishColumn);

        settings = sortByHeaderClick(t, VocabularyTable::EnglishColumn);
        QCOMPARE(header(t, 2), QStringLiteral("INGLESE<"));
        QStringList descending = ascending;
        std::reverse(descending.begin(), descending.end());
        QCOMPARE(column(t, VocabularyTable::EnglishColumn), descending);
        QCOMPARE(settings.order, Qt::DescendingOrder);

        sortByHeaderClick(t, VocabularyTable::EnglishColumn);
        QCOMPARE(header(t, 2), QStringLiteral("INGLESE>"));
        QCOMPARE(column(t, VocabularyTable::EnglishColumn), ascending);

        // Another header starts from its own mark; the English mark stays.
        // Equal lessons keep the English order of the last sort.
        sortByHeaderClick(t, VocabularyTable::LessonColumn);
        QCOMPARE(header(t, 0), QStringLiteral("L>"));
        QCOMPARE(header(t, 2), QStringLiteral("INGLESE>"));
        QCOMPARE(column(t, VocabularyTable::EnglishColumn),
                 QStringList({"dog", "bee", "cat", "ant"}));

        // A blank mark sorts before "c"; again stable.
        sortByHeaderClick(t, VocabularyTable::MarkColumn);
        QCOMPARE(column(t, VocabularyTable::EnglishColumn),
                 QStringList({"cat", "ant", "dog", "bee"}));
    }

    // The order of a sorted list: Italian collation (letters first, then
    // accents, then case), lessons in numeric order, a blank mark before "c",
    // and rows of equal text in their old order whichever the direction. Each
    // row is named by its other-language text.
    void collationOrder_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QStringList>("sorted");
        // Makes rows in lesson 01 with a blank mark and the same text in the English and other
        // columns, so an English sort can be read back from the other column.
        const auto english = [](const QStringList &texts) {
            QList<QStringList> rows;
            for (const QString &t : texts)
                rows.append({"01", " ", t, t});
            return rows;
        };
        QTest::newRow("accents and case count last")
            << 2 << Qt::AscendingOrder
            << english(
                   {"zucca", "àncora", "Zebra", "ancora", "Ancora", "albero", "perché", "perche"})
            << QStringList{"albero", "ancora", "Ancora", "àncora",
                           "perche", "perché", "Zebra",  "zucca"};
        QTest::newRow("blanks before letters and digits")
            << 2 << Qt::AscendingOrder << english({"a b", "ab", "a1", "a", "1"})
            << QStringList{"1", "a", "a b", "a1", "ab"};
        QTest::newRow("lessons in numeric order")
            << 0 << Qt::AscendingOrder
            << QList<QStringList>{{"10", " ", "x", "ten"},
                                  {"02", " ", "x", "two"},
                                  {"20", " ", "x", "twenty"},
                                  {"01", " ", "x", "one"},
                                  {"09", " ", "x", "nine"}}
            << QStringList{"one", "two", "nine", "ten", "twenty"};
        const QList<QStringList> marks{{"01", "c", "x", "1"},
                                       {"01", " ", "x", "2"},
                                       {"01", "c", "x", "3"},
                                       {"01", " ", "x", "4"}};
        // Rows 1 and 3 are marked "c" and rows 2 and 4 are blank. Ascending gives 2, 4, then 1, 3;
        // descending swaps the groups but keeps the order inside each one.
        QTest::newRow("blank mark first, stable")
            << 1 << Qt::AscendingOrder << marks << QStringList{"2", "4", "1", "3"};
        QTest::newRow("descending, still stable")
            << 1 << Qt::DescendingOrder << marks << QStringList{"1", "3", "2", "4"};
    }
    void collationOrder()
    {
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QStringList, sorted);
        VocabularyTable t;
        for (const QStringList &r : rows)
            t.appendEntry(entry(r[0], r[1], r[2], r[3]));
        // sortRows is called directly, without a header click, so no header text takes part.
        t.sortRows(VocabularyTable::Column(column), order);
        QCOMPARE(this->column(t, VocabularyTable::OtherColumn), sorted);
    }

    void otherHeaderWhateverItsLanguage()
    {
        VocabularyTable t;
        fill(t);
        // Renames the other-language header. The click must still find column 3 and append the
        // mark to the new name.
        t.setOtherHeader(QStringLiteral("TEDESCO"));
        sortByHeaderClick(t, VocabularyTable::OtherColumn);
        QCOMPARE(header(t, 3), QStringLiteral("TEDESCO>"));
        QCOMPARE(column(t, VocabularyTable::OtherColumn),
                 QStringList({"ape", "cane", "formica", "gatto"}));
    }

    void emptyListChangesOnlyTheHeader()
    {
        VocabularyTable t;
        // With no rows, the click still sets the lesson header's mark.
        sortByHeaderClick(t, VocabularyTable::LessonColumn);
        QCOMPARE(header(t, 0), QStringLiteral("L>"));
        QCOMPARE(t.count(), 0);
    }

    void criticalListFollowsFullListUnlessSorted()
    {
        VocabularyTable full, copies;
        fill(full);
        full.appendEntry(entry("03", "C", "eel", "anguilla")); // capital C is not critical
        // A second "ant" row, this one critical, lies after the first in table order.
        full.appendEntry(entry("04", "c", "ant", "formica"));
        // A ListSort that has not been sorted means the critical list takes the full list's order.
        ListSort criticalSort;
        // The full list is sorted by English before the critical list is built, so the copies come
        // in that order: ant 04, bee, dog. The uncritical ant 10 and eel are dropped.
        sortByHeaderClick(full, VocabularyTable::EnglishColumn);

        rebuildCriticalList(full, copies, criticalSort);
        QCOMPARE(column(copies, VocabularyTable::EnglishColumn),
                 QStringList({"ant", "bee", "dog"}));
        QCOMPARE(column(copies, VocabularyTable::LessonColumn), QStringList({"04", "02", "01"}));

        // Once sorted by its own header, the critical list keeps that order
        // through the next rebuild.
        criticalSort = sortByHeaderClick(copies, VocabularyTable::LessonColumn);
        // Rows count from 1 here. In the full list's English order (ant 10, ant 04, bee, cat,
        // ...), row 4 is cat.
        full.setMark(4, QStringLiteral("c")); // cat, lesson 02
        // Cat joins the copies, and the lesson sort puts it after bee (both lesson 02) because bee
        // comes before it in the full list.
        rebuildCriticalList(full, copies, criticalSort);
        QCOMPARE(column(copies, VocabularyTable::EnglishColumn),
                 QStringList({"dog", "bee", "cat", "ant"}));
        // The rebuild copies critical rows out without changing the full list's six rows.
        QCOMPARE(full.count(), 6);
    }
};

QTEST_GUILESS_MAIN(TestSorting)
#include "tst_sorting.moc"
