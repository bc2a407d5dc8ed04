/*
 * Exercises QuizSession against a FakeDesktop that records message boxes and beeps and hands out
 * queued random numbers and answers. Fixture builds a VocabularyTable from rows of four strings
 * (lesson, mark, English, other), selects every row, sets 1000 points, and gives its state, table
 * and desktop to each session it makes. present mimics taking a row from the selection before
 * presentEntry. The tests cover splitting alternatives, the walk through the selection, matching
 * typed text, time deductions, help and critical marks. One test checks that the session's
 * synonyms agree with plainAcceptedAnswers after changes to the table and selection.
 */
#include "fakedesktop.h"
#include "quiz/alternatives.h"
#include "quiz/quizsession.h"

#include <QTest>

using Answer = DesktopInterface::Answer;

// A small vocabulary, the shared state with every row selected, and a session.
struct Fixture
{
    // The session works on these three members directly: tests change f.state and f.table between
    // calls, and the session sees the changes.
    VocabularyTable table;
    AppState state;
    FakeDesktop desktop;

    // Missing columns become empty strings through value(). The selection lists every row,
    // numbered from 1.
    explicit Fixture(const QList<QStringList> &rows, OrderMode order = OrderMode::Forward)
    {
        for (const QStringList &r : rows)
            table.appendEntry({r.value(0), r.value(1), r.value(2), r.value(3)});
        // criticalIndex holds zero-padded numbers of rows marked "c", for example "0002" for row 2
        // in criticalMarks.
        table.rebuildCriticalIndex();
        for (int i = 1; i <= table.count(); ++i)
            state.selection.append(i);
        state.orderMode = order;
        // Positions count from 0. Forward starts at -1 so the first step lands on position 0;
        // Backward starts at count so it lands on the last position.
        state.selectionPos = order == OrderMode::Backward ? table.count() : -1;
        // Tests read losses as 1000 minus the points. With sounds on, the beeps are counted.
        state.points = 1000;
        state.soundsOn = true;
    }
    QuizSession session(TestDirection direction = TestDirection::FromEnglish)
    {
        return QuizSession(direction, state, table, desktop);
    }
    // Presents row `row` as "Vai!" would after taking it from the selection.
    void present(QuizSession &s, int row)
    {
        // nextEntry leaves both rows equal, as orders checks after each step.
        state.currentRow = row;
        state.pendingRow = row;
        s.presentEntry();
    }
    static void type(QuizSession &s, const QString &text)
    {
        // Feeds every prefix, as typing one letter at a time would: "cas" sends "c", "ca", "cas".
        for (qsizetype n = 1; n <= text.size(); ++n)
            s.textChanged(text.left(n));
    }
    static void ticks(QuizSession &s, int n)
    {
        // Each call is one tick of waiting; the limits in deductions are counted in these ticks.
        for (int i = 0; i < n; ++i)
            s.waitTick();
    }
};

// The accepted answers of `row` found the plain way: its own, then those of
// every selected row whose question offers the same key, looked for by
// scanning the whole table.
QStringList plainAcceptedAnswers(const VocabularyTable &table, const QList<int> &selection,
                                 TestDirection direction, int row)
{
    const bool from = direction == TestDirection::FromEnglish;
    const auto question = [&](int r) {
        return from ? table.entry(r).english : table.entry(r).other;
    };
    const auto answer = [&](int r) { return from ? table.entry(r).other : table.entry(r).english; };
    const auto nonEmpty = [](QStringList list) {
        list.removeAll(QString());
        return list;
    };
    // Empty items are dropped before counting. Two or more left means all are accepted; otherwise
    // only the primary answer is. Example: "(to) go" splits into "" and "to", which leaves one
    // item, so the primary "(to) go" is accepted.
    const QStringList own = nonEmpty(splitAlternatives(answer(row)));
    QStringList accepted = own.size() > 1 ? own : nonEmpty({primaryAnswer(answer(row))});
    // Trailing blanks are removed before the key is taken. An empty key, as for "(to) eat", brings
    // in no other rows.
    const QString key = synonymKey(withoutTrailingBlanks(question(row)));
    if (key.isEmpty())
        return accepted;
    // The row's own answers come first, then those of other selected rows in table order. A row
    // qualifies if its question equals the key or lists it among its alternatives; all of its
    // non-empty alternatives are added, with duplicates kept.
    for (int r = 1; r <= table.count(); ++r) {
        if (r == row || !selection.contains(r))
            continue;
        if (question(r) == key || splitAlternatives(question(r)).contains(key))
            accepted += nonEmpty(splitAlternatives(answer(r)));
    }
    return accepted;
}

class TestQuizSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("alternatives");
        QTest::addColumn<QString>("primary");
        QTest::newRow("alternatives")
            << "casa (abitazione, dimora)" << QStringList{"casa", "abitazione", "dimora"} << "casa";
        // The list trims the blanks, but primaryAnswer keeps the leading ones.
        QTest::newRow("plain, blanks around") << "  casa  " << QStringList{"casa"} << "  casa";
        // A bracket note stays inside the alternative; only the primary answer drops it.
        QTest::newRow("note stays whole") << "casa [fam.]" << QStringList{"casa [fam.]"} << "casa";
        // With nothing before the bracket the whole text is the answer.
        QTest::newRow("bracket first: empty head")
            << "(a, b)" << QStringList{"", "a", "b"} << "(a, b)";
        // Words after the parenthesis of a text that starts with one end the list.
        QTest::newRow("words after the parenthesis")
            << " (to) go " << QStringList{"", "to"} << "(to) go";
        QTest::newRow("note first: empty head")
            << "[AmE] apartment" << QStringList{"[AmE] apartment"} << "[AmE] apartment";
        // Without a closing parenthesis, the rest still splits at the commas.
        QTest::newRow("no closing bracket") << "a (b, c" << QStringList{"a", "b", "c"} << "a";
        // Builds "w (a1, a2, ..., a25)", which gives 26 items.
        QString many = "w (";
        QStringList manyAlternatives{"w"};
        for (int i = 1; i <= 25; ++i) {
            many += QString("a%1%2").arg(i).arg(i < 25 ? ", " : ")");
            manyAlternatives << QString("a%1").arg(i);
        }
        QTest::newRow("more than twenty") << many << manyAlternatives << "w";
    }
    void splitting()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, alternatives);
        QFETCH(QString, primary);
        QCOMPARE(splitAlternatives(text), alternatives);
        QCOMPARE(primaryAnswer(text), primary);
        // The synonym search asks the same question without building the list.
        for (const QString &a : alternatives)
            QVERIFY(offersAlternative(text, a));
        // "abita" only begins "abitazione", so matching is by whole item. For "(a, b)" the empty
        // head must be offered too.
        QVERIFY(!offersAlternative(text, "abita"));
    }

    // Walks the selection: each step answers the entry (so it is no longer
    // pending) and records the row presented, or "end".
    void orders_data()
    {
        // The rows use 1 for random, 2 for forward, 3 for backward and 4 for critical.
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("randoms");
        QTest::addColumn<QList<int>>("cancels"); // answers to the restart questions: 1 = Cancel
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("walk");
        QTest::addColumn<QStringList>("boxTitles");
        const QString restart = "Ripartenza...";
        const QString criticalEnd = "Cambiare le lezioni dalle Opzioni ...";
        // After three rows the fourth step asks the restart question; OK starts again at row 1.
        QTest::newRow("forward, OK restarts")
            << 2 << 3 << QList<int>{} << QList<int>{0} << 4 << "1 2 3 1" << QStringList{restart};
        QTest::newRow("forward, Cancel ends")
            << 2 << 3 << QList<int>{} << QList<int>{1} << 4 << "1 2 3 end" << QStringList{restart};
        QTest::newRow("backward, OK restarts at the last")
            << 3 << 3 << QList<int>{} << QList<int>{0} << 4 << "3 2 1 3" << QStringList{restart};
        QTest::newRow("backward, Cancel ends")
            << 3 << 3 << QList<int>{} << QList<int>{1} << 4 << "3 2 1 end" << QStringList{restart};
        // Critical order offers no restart: its box has only OK, and the walk ends.
        QTest::newRow("critical ends with its own box")
            << 4 << 2 << QList<int>{} << QList<int>{} << 3 << "1 2 end" << QStringList{criticalEnd};
        // Draws 1; then 1 (the same row: drawn again), 1, 0; then 0 (again), 2.
        QTest::newRow("random never repeats a row")
            << 1 << 3 << QList<int>{1, 1, 1, 0, 0, 2} << QList<int>{} << 3 << "2 1 3"
            << QStringList{};
        // With a single row, the no-repeat rule gives way and the row comes every time.
        QTest::newRow("random over one row presents it again")
            << 1 << 1 << QList<int>{} << QList<int>{} << 3 << "1 1 1" << QStringList{};
        // An empty selection ends on the first step; forward and backward ask nothing, but
        // critical still shows its box.
        QTest::newRow("empty, random")
            << 1 << 0 << QList<int>{} << QList<int>{} << 1 << "end" << QStringList{};
        QTest::newRow("empty, forward, no question")
            << 2 << 0 << QList<int>{} << QList<int>{} << 1 << "end" << QStringList{};
        QTest::newRow("empty, backward, no question")
            << 3 << 0 << QList<int>{} << QList<int>{} << 1 << "end" << QStringList{};
        QTest::newRow("empty, critical")
            << 4 << 0 << QList<int>{} << QList<int>{} << 1 << "end" << QStringList{criticalEnd};
    }
    void orders()
    {
        QFETCH(int, order);
        QFETCH(int, rows);
        QFETCH(QList<int>, randoms);
        QFETCH(QList<int>, cancels);
        QFETCH(int, steps);
        QFETCH(QString, walk);
        QFETCH(QStringList, boxTitles);

        QList<QStringList> entries;
        for (int i = 1; i <= rows; ++i)
            entries << QStringList{"01", "c", QString("w%1").arg(i), "p"};
        Fixture f(entries, OrderMode(order));
        for (int r : randoms)
            f.desktop.randoms.enqueue(r);
        // A 1 in the column answers Cancel, a 0 answers Ok.
        for (int c : cancels)
            f.desktop.answers.enqueue(c ? Answer::Cancel : Answer::Ok);
        QuizSession s = f.session();

        QStringList got;
        for (int i = 0; i < steps; ++i) {
            // A false return must set endOfList, and "end" is always the last word recorded.
            if (!s.nextEntry()) {
                QVERIFY(f.state.endOfList);
                got << "end";
                break;
            }
            QVERIFY(!f.state.endOfList);
            QCOMPARE(f.state.pendingRow, f.state.currentRow);
            got << QString::number(f.state.currentRow);
            // Clearing pendingRow stands for an answer; without it the same row would come again,
            // as pendingEntryComesAgain shows.
            f.state.pendingRow = 0;
        }
        QCOMPARE(got.join(' '), walk);
        QStringList titles;
        for (const FakeDesktop::Box &b : f.desktop.boxes)
            titles << b.title;
        QCOMPARE(titles, boxTitles);
        // Only the first box is checked, for its text and its buttons.
        if (!f.desktop.boxes.isEmpty()) {
            const FakeDesktop::Box &b = f.desktop.boxes.first();
            const bool critical = order == 4;
            QCOMPARE(b.text, critical ? "Terminati i Critici ..."
                                      : "Terminati i vocaboli scelti ... ripartenza?");
            QCOMPARE(b.buttons, critical ? DesktopInterface::Buttons::Ok
                                         : DesktopInterface::Buttons::OkCancel);
        }
    }

    void pendingEntryComesAgain()
    {
        Fixture f({{"01", " ", "a", "x"}, {"01", " ", "b", "y"}, {"01", " ", "c", "z"}});
        QuizSession s = f.session();
        QVERIFY(s.nextEntry());
        QVERIFY(s.nextEntry()); // not answered: the same entry, the position stays
        QCOMPARE(f.state.currentRow, 1);
        QCOMPARE(f.state.selectionPos, 0);

        // A pending row that rows deleted since have taken away is dropped.
        f.state.pendingRow = 7;
        // Row 7 is not in the three-row table, so it is dropped and the walk moves from position 0
        // to row 2.
        QVERIFY(s.nextEntry());
        QCOMPARE(f.state.currentRow, 2);
    }

    void endOfTestEmptiesSelection()
    {
        Fixture f({{"01", " ", "a", "x"}});
        QuizSession s = f.session();
        // endTest clears the selection and shows one OK box whose text has two lines joined by
        // "\r\n".
        s.endTest();
        QVERIFY(f.state.selection.isEmpty());
        QCOMPARE(f.desktop.boxes.size(), 1);
        QCOMPARE(f.desktop.boxes[0].text, "Vocaboli completati\r\nScegli nuove Opzioni dalla "
                                          "finestra principale del programma");
        QCOMPARE(f.desktop.boxes[0].title, "Parolario");
        QCOMPARE(f.desktop.boxes[0].buttons, DesktopInterface::Buttons::Ok);
    }

    void acceptedAnswers_data()
    {
        QTest::addColumn<bool>("intoEnglish");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("titleWord");

        // Rows 1 and 3 ask "bank", and row 4 lists "bank" among its alternatives; row 2 shares
        // nothing.
        const QList<QStringList> banks{{"01", " ", "bank", "banca"},
                                       {"02", " ", "tree", "albero"},
                                       {"03", " ", "bank", "riva"},
                                       {"04", " ", "shore (bank, coast)", "sponda"}};
        // Each line is "(Lez.NN)   question = answer", the asked row first and then the others in
        // table order.
        QTest::newRow("first bank")
            << false << banks << QList<int>{1, 2, 3, 4} << 1
            << QStringList{"banca", "riva", "sponda"}
            << QStringList{"(Lez.01)   bank = banca", "(Lez.03)   bank = riva",
                           "(Lez.04)   shore (bank, coast) = sponda"}
            << "bank";
        // With row 4 left out of the selection, row 3's own "riva" comes first and row 1's "banca"
        // follows.
        QTest::newRow("later bank keeps the earlier answer")
            << false << banks << QList<int>{1, 2, 3} << 3 << QStringList{"riva", "banca"}
            << QStringList{"(Lez.03)   bank = riva", "(Lez.01)   bank = banca"} << "bank";
        QTest::newRow("rows outside the selection add nothing")
            << false << banks << QList<int>{1, 2} << 1 << QStringList{"banca"}
            << QStringList{"(Lez.01)   bank = banca"} << "bank";
        QTest::newRow("note is not typed")
            << false << QList<QStringList>{{"05", " ", "home", "casa [fam.]"}} << QList<int>{1} << 1
            << QStringList{"casa"} << QStringList{"(Lez.05)   home = casa [fam.]"} << "home";
        QTest::newRow("own alternatives")
            << false << QList<QStringList>{{"05", " ", "house", "casa (abitazione, dimora)"}}
            << QList<int>{1} << 1 << QStringList{"casa", "abitazione", "dimora"}
            << QStringList{"(Lez.05)   house = casa (abitazione, dimora)"} << "house";

        // Into English the question is the other column, so row 1's key "banca" is matched by row
        // 2's "banca (panca)".
        const QList<QStringList> bancas{{"01", " ", "bank", "banca"},
                                        {"01", " ", "bench", "banca (panca)"},
                                        {"02", " ", "house (home)", "casa"}};
        // The title takes the English word of the last synonym row, "bench", not the asked row's
        // word.
        QTest::newRow("into English: title names the last synonym")
            << true << bancas << QList<int>{1, 2, 3} << 1 << QStringList{"bank", "bench"}
            << QStringList{"(Lez.01)   bank = banca", "(Lez.01)   bench = banca (panca)"}
            << "bench";
        // Row 3 has no synonym rows, but its own "house (home)" gives two answers, so the box is
        // still shown and titled with the question "casa".
        QTest::newRow("into English: no synonym, title is the question")
            << true << bancas << QList<int>{1, 2, 3} << 3 << QStringList{"house", "home"}
            << QStringList{"(Lez.02)   house (home) = casa"} << "casa";

        // An empty head is never an answer: the whole text is.
        const QList<QStringList> heads{{"06", " ", "(to) go", "andare"},
                                       {"06", " ", "[AmE] apartment", "appartamento"},
                                       {"06", " ", "(to) eat", "mangiare (cenare)"}};
        QTest::newRow("into English: (to) go")
            << true << heads << QList<int>{1, 2, 3} << 1 << QStringList{"(to) go"}
            << QStringList{"(Lez.06)   (to) go = andare"} << "andare";
        QTest::newRow("into English: note first")
            << true << heads << QList<int>{1, 2, 3} << 2 << QStringList{"[AmE] apartment"}
            << QStringList{"(Lez.06)   [AmE] apartment = appartamento"} << "appartamento";
        // Questions with no key share no synonyms: "(to) go" does not take "mangiare".
        QTest::newRow("empty key matches nothing")
            << false << heads << QList<int>{1, 2, 3} << 3 << QStringList{"mangiare", "cenare"}
            << QStringList{"(Lez.06)   (to) eat = mangiare (cenare)"} << "(to) eat";
        QTest::newRow("empty key, one answer")
            << false << heads << QList<int>{1, 2, 3} << 1 << QStringList{"andare"}
            << QStringList{"(Lez.06)   (to) go = andare"} << "(to) go";
    }
    void acceptedAnswers()
    {
        QFETCH(bool, intoEnglish);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QList<int>, selection);
        QFETCH(int, row);
        QFETCH(QStringList, accepted);
        QFETCH(QStringList, lines);
        QFETCH(QString, titleWord);

        Fixture f(rows);
        // Replaces the fixture's full selection with the row's own.
        f.state.selection = selection;
        QuizSession s =
            f.session(intoEnglish ? TestDirection::IntoEnglish : TestDirection::FromEnglish);
        f.present(s, row);
        QCOMPARE(s.acceptedAnswers(), accepted);
        // A blank answers nothing.
        QVERIFY(!s.textChanged(" ").correct);
        QVERIFY(!s.textChanged("").correct);

        // Each accepted answer completes the entry; the box follows with two or more.
        for (const QString &answer : accepted) {
            // Cleared each round, so the count of one below belongs to this answer alone.
            f.desktop.boxes.clear();
            // Presented again because the previous answer cleared pendingRow.
            f.present(s, row);
            Fixture::type(s, answer);
            QCOMPARE(f.state.pendingRow, 0);
            s.showSynonyms();
            // With fewer than two accepted answers, showSynonyms shows no box.
            if (accepted.size() < 2) {
                QVERIFY(f.desktop.boxes.isEmpty());
                continue;
            }
            QCOMPARE(f.desktop.boxes.size(), 1);
            QCOMPARE(f.desktop.boxes[0].text, lines.join("\r\n"));
            QCOMPARE(f.desktop.boxes[0].title,
                     "Sinonimi di:  " + titleWord + " (entro le Lezioni scelte)");
            QCOMPARE(f.desktop.boxes[0].icon, DesktopInterface::Icon::Information);
        }
    }

    // Each step is one change of the answer box for the answer "casa" (or its
    // synonym "cane"); marks: r = red with the alert sound due, R = red in silence,
    // . = black.
    void matching_data()
    {
        QTest::addColumn<bool>("soundsOn");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QString>("lastMatch");
        QTest::newRow("wrong letter, delete it, another wrong")
            << true << QStringList{"c", "cx", "c", "cy"} << ".r.r"
            << "casa";
        QTest::newRow("sounds off") << false << QStringList{"c", "cx"} << ".R"
                                    << "casa";
        // "cxy" is wrong and alerts; "cx" is shorter and still wrong, so it stays red without
        // sound.
        QTest::newRow("deleting a wrong tail is silent") << true << QStringList{"cxy", "cx"} << "rR"
                                                         << "casa";
        QTest::newRow("case counts") << true << QStringList{"C"} << "r"
                                     << "casa";
        QTest::newRow("too long") << true << QStringList{"casax"} << "r"
                                  << "casa";
        // "can" fits only "cane", which becomes the last match; "canx" fits nothing and leaves it
        // as it was.
        QTest::newRow("last match is kept") << true << QStringList{"can", "canx"} << ".r"
                                            << "cane";
    }
    void matching()
    {
        QFETCH(bool, soundsOn);
        QFETCH(QStringList, changes);
        QFETCH(QString, marks);
        QFETCH(QString, lastMatch);

        // Both rows ask "house", so "cane" is accepted for row 1 as a synonym.
        Fixture f({{"01", " ", "house", "casa"}, {"01", " ", "house", "cane"}});
        f.state.soundsOn = soundsOn;
        QuizSession s = f.session();
        f.present(s, 1);
        QString got;
        for (const QString &typed : changes) {
            const QuizSession::Change c = s.textChanged(typed);
            QVERIFY(!c.correct);
            // An alert only ever comes with a wrong mark.
            QVERIFY(c.wrong || !c.alert);
            got += !c.wrong ? '.' : (c.alert ? 'r' : 'R');
        }
        QCOMPARE(got, marks);
        QCOMPARE(s.lastMatch(), lastMatch);
    }

    void correctAnswerCountsOnce()
    {
        Fixture f({{"01", " ", "house", "casa"}, {"01", " ", "house", "dimora"}});
        f.state.doneCount = 3;
        f.state.selectedCritical = 2;
        QuizSession s = f.session();
        f.present(s, 1);
        Fixture::type(s, "cas");
        QCOMPARE(f.desktop.beeps, 0);
        // Only the completing change is correct; here it brings 40 beeps and 4 points.
        QVERIFY(s.textChanged("casa").correct);
        QCOMPARE(f.desktop.beeps, 40);
        QCOMPARE(f.state.points, 1004);
        QCOMPARE(f.state.doneCount, 4);
        QCOMPARE(f.state.pendingRow, 0);
        // The counters text reads "Fatti =N Critici =M".
        QCOMPARE(s.countersText(), "Fatti =4 Critici =2");

        // A trailing blank still matches, but the answer has been counted.
        const QuizSession::Change again = s.textChanged("casa ");
        QVERIFY(!again.correct);
        QCOMPARE(f.desktop.beeps, 40);
        QCOMPARE(f.state.points, 1004);
        QCOMPARE(f.state.doneCount, 4);

        // Trailing blanks are forgiven on the next entry.
        f.present(s, 2);
        QVERIFY(s.textChanged("dimora  ").correct);
        // This answer brings 6 more points: 1004 to 1010.
        QCOMPARE(f.state.points, 1010);
    }

    void typingBeforeAnEntryCountsNothing()
    {
        Fixture f({{"01", " ", "house", "casa"}});
        QuizSession s = f.session();
        // After load alone no entry is presented: text is wrong, and nothing is counted or
        // sounded.
        s.load();
        QVERIFY(s.textChanged("x").wrong);
        QVERIFY(!s.textChanged("").correct);
        QCOMPARE(f.state.doneCount, 0);
        QCOMPARE(f.desktop.beeps, 0);
    }

    // Points lost while no answer comes, for an answer of the given length.
    void deductions_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("lost");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<bool>("slow");
        QTest::addColumn<QString>("caption");
        const QString limit10 = "    Prova dall'Inglese ... (Tempo Limite = 10)";
        // These rows fit a per-tick cost of the tick divided by the limit, rounded down. At limit
        // 10, ticks 10–19 cost 1 and ticks 20–25 cost 2, giving 10 + 12 = 22. At limit 14, ticks
        // 14–27 cost 1 and tick 28 costs 2, giving 16. There is one beep per tick past the limit:
        // 25 − 10 = 15 and 28 − 14 = 14.
        QTest::newRow("within the limit") << "casa" << 9 << 0 << 0 << false << limit10;
        QTest::newRow("tick 10 costs one") << "casa" << 10 << 1 << 0 << false << limit10;
        QTest::newRow("tick 11: slow, beeping") << "casa" << 11 << 2 << 1 << true << limit10;
        QTest::newRow("tick 25: 22 points") << "casa" << 25 << 22 << 15 << true << limit10;
        QTest::newRow("fourteen characters") << "buona giornata" << 14 << 1 << 0 << true
                                             << "    Prova dall'Inglese ... (Tempo Limite = 14)";
        QTest::newRow("fourteen characters, tick 28")
            << "buona giornata" << 28 << 16 << 14 << true
            << "    Prova dall'Inglese ... (Tempo Limite = 14)";
    }
    void deductions()
    {
        QFETCH(QString, answer);
        QFETCH(int, ticks);
        QFETCH(int, lost);
        QFETCH(int, beeps);
        QFETCH(bool, slow);
        QFETCH(QString, caption);

        Fixture f({{"01", " ", "q", answer}});
        QuizSession s = f.session();
        f.present(s, 1);
        // Keeps what the final tick reported, to compare with the session's own record.
        QuizSession::WaitTick last;
        for (int i = 0; i < ticks; ++i)
            last = s.waitTick();
        QCOMPARE(1000 - f.state.points, lost);
        QCOMPARE(f.desktop.beeps, beeps);
        QCOMPARE(last.slow, slow);
        QCOMPARE(QuizSession::timeLimitCaption(last.timeLimit), caption);
        QCOMPARE(s.lastDeduction(), last.deduction);
    }

    void helpOfferedOnlyForWrongTextAfterTenSeconds()
    {
        Fixture f({{"01", " ", "q", "casa"}});
        QuizSession s = f.session();
        f.present(s, 1);
        s.textChanged("x");
        // After ten ticks with wrong text, the eleventh offers help; clearing the text withdraws
        // the offer.
        Fixture::ticks(s, 10);
        QVERIFY(s.waitTick().helpOffered);
        s.textChanged("");
        QVERIFY(!s.waitTick().helpOffered);
    }

    void help()
    {
        Fixture f({{"01", " ", "how are you?", "come stai?"}});
        QuizSession s = f.session();
        f.present(s, 1);
        Fixture::type(s, "comi");
        // With four characters typed, help shows "come" and keeps the blank and the "?", while
        // "stai" is masked. Each request costs 5 points.
        QCOMPARE(s.help(), "come ####?");
        QCOMPARE(f.state.points, 995);
        // The typed length shrinks to the answer.
        s.textChanged("come stai?xyz");
        QCOMPARE(s.help(), "come stai?");
        QCOMPARE(f.state.points, 990);
        // With help the prize is halved, and the entry turns critical.
        s.textChanged("come stai?");
        // The halved prize after two requests brings 990 back to 1000.
        QCOMPARE(f.state.points, 1000);
        QCOMPARE(f.table.entry(1).mark, "c");
    }

    // The critical mark after a correct answer given at tick `ticks` (limit 10),
    // with or without one help request after the last tick.
    void criticalMarks_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<bool>("helped");
        QTest::addColumn<QString>("markAfter");
        QTest::addColumn<QStringList>("index");
        QTest::addColumn<int>("netCleared");
        // Row 2 is always "c", so "0002" is always indexed. netCleared goes up 1 when a critical
        // row clears and down 1 when a row turns critical, and Critici shows 2 minus it.
        QTest::newRow("late answer marks")
            << " " << 12 << false << "c" << QStringList{"0001", "0002"} << -1;
        QTest::newRow("in time stays clear")
            << " " << 9 << false << " " << QStringList{"0002"} << 0;
        QTest::newRow("help marks") << " " << 0 << true << "c" << QStringList{"0001", "0002"} << -1;
        QTest::newRow("critical in time clears")
            << "c" << 9 << false << " " << QStringList{"0002"} << 1;
        // An already critical row answered late keeps one entry in the index, not two.
        QTest::newRow("critical late stays, once")
            << "c" << 12 << false << "c" << QStringList{"0001", "0002"} << 0;
        QTest::newRow("other mark never turns critical")
            << "C" << 12 << false << "C" << QStringList{"0002"} << 0;
    }
    void criticalMarks()
    {
        QFETCH(QString, mark);
        QFETCH(int, ticks);
        QFETCH(bool, helped);
        QFETCH(QString, markAfter);
        QFETCH(QStringList, index);
        QFETCH(int, netCleared);

        Fixture f({{"01", mark, "house", "casa"}, {"01", "c", "tree", "albero"}});
        f.state.selectedCritical = 2;
        QuizSession s = f.session();
        f.present(s, 1);
        // Only the mark "c" counts as critical; "C" never does.
        QCOMPARE(s.criticalWhenPresented(), mark == "c");
        Fixture::ticks(s, ticks);
        if (helped)
            s.help();
        QVERIFY(s.textChanged("casa").correct);
        QCOMPARE(f.table.entry(1).mark, markAfter);
        QCOMPARE(f.table.criticalIndex(), index);
        QCOMPARE(f.state.netCleared, netCleared);
        QCOMPARE(s.countersText(), QString("Fatti =1 Critici =%1").arg(2 - netCleared));
    }

    void pointsSaturate()
    {
        Fixture f({{"01", " ", "q", "casa"}});
        QuizSession s = f.session();
        f.state.points = -32760;
        f.present(s, 1);
        // The 64 points lost would take -32760 below -32768, so the points stop there.
        Fixture::ticks(s, 40); // 0*9 + 1*10 + 2*10 + 3*10 + 4 = 64 points
        QCOMPARE(f.state.points, -32768);
        f.state.points = 32765;
        // 32765 plus the prize would pass 32767, so the points stop at 32767.
        QVERIFY(s.textChanged("casa").correct);
        QCOMPARE(f.state.points, 32767);
    }

    // The synonyms come from an index built once per session; after every kind
    // of change to the rows, the marks or the selection, each entry still
    // accepts what a scan of the whole table finds.
    void synonymIndexFollowsChanges_data()
    {
        QTest::addColumn<bool>("intoEnglish");
        QTest::newRow("from English") << false;
        QTest::newRow("into English") << true;
    }
    void synonymIndexFollowsChanges()
    {
        QFETCH(bool, intoEnglish);
        const TestDirection direction =
            intoEnglish ? TestDirection::IntoEnglish : TestDirection::FromEnglish;
        // The rows mix repeated alternatives, empty heads, a note, a critical mark, an answer that
        // is only a parenthesis, and questions that offer "bank" or "coast".
        Fixture f({{"01", " ", "bank", "banca"},
                   {"02", " ", "shore (bank, coast)", "riva (sponda, banca)"},
                   {"03", "c", "bank", "banca (panca, banca)"},
                   {"04", " ", "(to) go", "andare"},
                   {"05", " ", "(to) eat", "(cenare)"},
                   {"06", " ", "coast [AmE]", "costa"},
                   {"07", " ", "money bank (bank, bank)", "banca, istituto"},
                   {"08", " ", "bank (shore)", "riva"},
                   {"09", " ", "costa", "coast"}});
        QuizSession s = f.session(direction);
        // Presents every row and compares with the full scan. On failure it names the row, the
        // change just made and the session's list joined by "|".
        const auto compareAll = [&](const char *after) {
            for (int row = 1; row <= f.table.count(); ++row) {
                f.present(s, row);
                QVERIFY2(
                    s.acceptedAnswers() ==
                        plainAcceptedAnswers(f.table, f.state.selection, direction, row),
                    qPrintable(QStringLiteral("row %1 after %2: %3")
                                   .arg(row)
                                   .arg(QString::fromUtf8(after), s.acceptedAnswers().join(u'|'))));
            }
        };
        compareAll("nothing");
        f.state.selection = {1, 3, 5, 7, 9};
        compareAll("a new selection");
        f.state.selection.append(2);
        compareAll("a row added to the selection");
        // One mark goes through the session and one straight through the table; the index must
        // follow both.
        s.markCritical();
        f.table.setMark(1, QStringLiteral("c"));
        compareAll("marks");
        f.table.replaceEntry(9, {"09", " ", "bank", "argine"});
        compareAll("a replaced row");
        f.table.removeEntry(1);
        compareAll("a removed row");
        f.table.appendEntry({"10", " ", "coast", "litorale"});
        // The new last row is added to the selection as well.
        f.state.selection.append(f.table.count());
        compareAll("an added row");
        // A sort renumbers the rows, so the stored row numbers must follow.
        f.table.sortRows(VocabularyTable::OtherColumn, Qt::DescendingOrder);
        compareAll("a sort");
    }

    void windowTexts_data()
    {
        QTest::addColumn<bool>("intoEnglish");
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label3");
        QTest::newRow("from, German says dell'") << false << 3 << "   Prova dell'Inglese al Tedesco"
                                                 << "A L   T E D E S C O";
        // Code 9 has no wording of its own and falls back to the generic texts.
        QTest::newRow("from, unknown code") << false << 9 << "   Prova dall'Inglese alla Mia Lingua"
                                            << "A L L A   M I A   L I N G U A";
        QTest::newRow("into, Spanish") << true << 4 << "   Prova dallo Spagnolo all'Inglese"
                                       << "D A L L O    S P A G N O L O";
    }
    void windowTexts()
    {
        QFETCH(bool, intoEnglish);
        QFETCH(int, country);
        QFETCH(QString, caption);
        QFETCH(QString, label3);
        const QuizWindowTexts t =
            testWindowTexts(intoEnglish ? TestDirection::IntoEnglish : TestDirection::FromEnglish,
                            CountryCode(country));
        QCOMPARE(t.caption, caption);
        QCOMPARE(t.label3, label3);
    }
};

// No widgets are needed here, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestQuizSession)
#include "tst_quizsession.moc"
