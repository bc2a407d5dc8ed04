/*
 * Checks, without a window, how buildSelection turns a VocabularyTable, a LessonChoice and an
 * OrderMode into the row list, position and counters kept in AppState. It also checks how
 * LessonBoxes keeps its check boxes and AppState's lesson flags in step. Tables are filled row by
 * row with a lesson and a mark. Rows in a selection are counted from 1, and only a lowercase "c"
 * mark makes a row critical. The lesson-box test is one sequence of toggles, and each step depends
 * on the state the previous ones left.
 */
#include "quiz/selection.h"

#include <QTest>

// The test selection and the lesson boxes, without a window.
class TestSelection : public QObject
{
    Q_OBJECT

    static void fill(VocabularyTable &t, const QList<QPair<QString, QString>> &lessonAndMark)
    {
        // The counter is local to each call, so rows added by separate calls all get the word
        // "w1". Only rows added within one call are numbered w1, w2, and so on.
        int n = 0;
        for (const auto &[lesson, mark] : lessonAndMark)
            t.appendEntry({lesson, mark, QStringLiteral("w%1").arg(++n), QStringLiteral("p")});
    }
    // Builds a choice with the all-lessons flag off and only the listed lessons set. An empty list
    // leaves nothing chosen, which buildSelection turns into an empty selection.
    static LessonChoice only(std::initializer_list<int> lessons)
    {
        LessonChoice c;
        c.all = false;
        for (int l : lessons)
            c.checked[size_t(l)] = true;
        return c;
    }

private Q_SLOTS:
    // Order values are cast to OrderMode. Forward must reset the position to -1, backward to 12
    // (the row count), and random must leave the starting 7 untouched.
    void ordersOverTwelveRows_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("startPos");
        QTest::addColumn<int>("expectedPos");
        QTest::newRow("forward") << 2 << 7 << -1;
        QTest::newRow("backward") << 3 << 7 << 12;
        QTest::newRow("random keeps the position") << 1 << 7 << 7;
    }
    void ordersOverTwelveRows()
    {
        QFETCH(int, order);
        QFETCH(int, startPos);
        QFETCH(int, expectedPos);
        VocabularyTable t;
        for (int i = 0; i < 12; ++i)
            fill(t, {{QStringLiteral("01"), QStringLiteral(" ")}});
        AppState s;
        s.selectionPos = startPos;
        s.endOfList = true;
        s.netCleared = 3;
        // Starts from a used state (position 7, end of list reached, 3 cleared) to show that a
        // rebuild resets the end flag and the cleared count whatever the order.
        buildSelection(t, s, LessonChoice{}, OrderMode(order));
        // Row order, not the text order of the numbers: 1, 2, ..., 12.
        QList<int> expected;
        for (int i = 1; i <= 12; ++i)
            expected << i;
        QCOMPARE(s.selection, expected);
        QCOMPARE(s.selectionPos, expectedPos);
        QCOMPARE(s.endOfList, false);
        QCOMPARE(s.netCleared, 0);
        QCOMPARE(int(s.orderMode), order);
    }

    void criticalOrderFollowsTheTable()
    {
        VocabularyTable t;
        for (int i = 1; i <= 12; ++i)
            fill(t, {{QStringLiteral("01"), i == 3 || i == 11 ? QStringLiteral("c")
                                            : i == 7          ? QStringLiteral("C")
                                                              : QStringLiteral(" ")}});
        AppState s;
        buildSelection(t, s, LessonChoice{}, OrderMode::Critical);
        // Keys are row numbers padded to four digits. Row 7's capital "C" is left out, which gives
        // 2 selected criticals and a position before the first row.
        QCOMPARE(t.criticalIndex(), QStringList({QStringLiteral("0003"), QStringLiteral("0011")}));
        QCOMPARE(s.selection, QList<int>({3, 11}));
        QCOMPARE(s.selectedCritical, 2);
        QCOMPARE(s.selectionPos, -1);
    }

    void criticalOrderPastRow9999()
    {
        VocabularyTable t;
        // Rows 1234 and 10001, counted from 1 (indices 1233 and 10000), are critical. The second
        // key needs five digits, past the four-digit padding.
        QList<VocabularyEntry> rows(10001, {QStringLiteral("01"), QStringLiteral(" "),
                                            QStringLiteral("w"), QStringLiteral("p")});
        rows[1233].mark = QStringLiteral("c");
        rows[10000].mark = QStringLiteral("c");
        t.appendEntries(rows);
        AppState s;
        buildSelection(t, s, LessonChoice{}, OrderMode::Critical);
        // The keys sort as text ("10001" before "1234"); the walk follows the table.
        QCOMPARE(s.selection, QList<int>({1234, 10001}));
    }

    void lessonsChosenSingly()
    {
        VocabularyTable t;
        fill(t, {{QStringLiteral("01"), QStringLiteral("c")},
                 {QStringLiteral("02"), QStringLiteral("c")},
                 {QStringLiteral("02"), QStringLiteral(" ")},
                 {QStringLiteral("00"), QStringLiteral(" ")}});
        AppState s;
        // Only lesson 02 is checked, which selects rows 2 and 3. Of these only row 2 has a "c"
        // mark, hence one selected critical.
        buildSelection(t, s, only({2}), OrderMode::Random);
        QCOMPARE(s.selection, QList<int>({2, 3}));
        QCOMPARE(s.selectedCritical, 1);

        // Nothing chosen: an empty selection, the critical index all the same.
        buildSelection(t, s, only({}), OrderMode::Forward);
        QVERIFY(s.selection.isEmpty());
        QCOMPARE(s.selectedCritical, 0);
        QCOMPARE(t.criticalIndex().size(), 2);

        // Lesson 0 comes only with "Tutte".
        buildSelection(t, s, LessonChoice{}, OrderMode::Forward);
        // Row 4 carries lesson 00, which no single box can choose.
        QVERIFY(s.selection.contains(4));
    }

    void lessonBoxRules()
    {
        VocabularyTable t;
        fill(t, {{QStringLiteral("01"), QStringLiteral(" ")},
                 {QStringLiteral("02"), QStringLiteral(" ")},
                 {QStringLiteral("05"), QStringLiteral(" ")}});
        AppState s;
        // Index 0 is the all-lessons box and 1 to 20 are lessons. Rebuild and then refresh enables
        // only lessons present in the table, writing flag 1 for them and 0 for absent ones.
        LessonBoxes boxes(s);
        boxes.rebuild();
        boxes.refresh(t);
        QVERIFY(boxes.isChecked(0));
        for (int i = 1; i <= 20; ++i) {
            const bool present = i == 1 || i == 2 || i == 5;
            QCOMPARE(boxes.isEnabled(i), present);
            QCOMPARE(s.lessonFlags[size_t(i)], present ? 1 : 0);
            QVERIFY(!boxes.isChecked(i));
        }

        // A non-zero pending row lets the next check see that toggling a lesson resets it to 0.
        s.pendingRow = 9;
        boxes.toggle(2, true); // checking a lesson unchecks "Tutte"
        QVERIFY(!boxes.isChecked(0));
        // Flag 2 marks a checked lesson, against 1 for a lesson that is present but unchecked.
        QCOMPARE(s.lessonFlags[2], 2);
        QCOMPARE(s.pendingRow, 0);
        boxes.toggle(5, true);
        QVERIFY(!boxes.isChecked(0));
        QCOMPARE(boxes.choice().checked[5], true);
        boxes.toggle(2, false);
        QVERIFY(!boxes.isChecked(0));
        boxes.toggle(5, false); // the last one: "Tutte" again
        QVERIFY(boxes.isChecked(0));
        QCOMPARE(s.lessonFlags[5], 1);

        // Clicking a checked "Tutte" leaves nothing chosen at all.
        boxes.toggle(0, false);
        QVERIFY(!boxes.isChecked(0));
        QVERIFY(!boxes.choice().isChosen(1));

        // Clicking "Tutte" while lessons are checked unchecks them.
        boxes.toggle(1, true);
        boxes.toggle(0, true);
        QVERIFY(boxes.isChecked(0));
        QVERIFY(!boxes.isChecked(1));
        QCOMPARE(s.lessonFlags[1], 1);

        // A disabled box does not respond.
        boxes.toggle(7, true);
        // Lesson 7 is absent from the table, so its box was never enabled.
        QVERIFY(!boxes.isChecked(7));
    }

    // Two-character lesson text is read as its number. Text that is not a number, whether blank or
    // letters, gives 0.
    void lessonNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::newRow("05") << QStringLiteral("05") << 5;
        QTest::newRow("20") << QStringLiteral("20") << 20;
        QTest::newRow("blank") << QStringLiteral("  ") << 0;
        QTest::newRow("letters") << QStringLiteral("ab") << 0;
    }
    void lessonNumbers()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        QCOMPARE(lessonNumber(text), number);
    }
};

QTEST_GUILESS_MAIN(TestSelection)
#include "tst_selection.moc"
