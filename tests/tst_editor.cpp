// The editor's logic without a window: the checks of an entry typed in the
// work area, the duplicate question, and the states of the work area through
// add, modify and delete.
#include "editor/editorsession.h"
#include "editor/entryedit.h"
#include "entries.h"

#include "data/entrysyntax.h"
#include "data/vocabularytable.h"
#include "fakedesktop.h"

#include <QTest>

// Registering these enums with the meta-type system lets them travel through QVariant, which QTest
// data columns and QFETCH need; without it addColumn on them does not compile.
Q_DECLARE_METATYPE(EntryFault)
Q_DECLARE_METATYPE(EditorSession::Field)
Q_DECLARE_METATYPE(EditorSession::KeyAction)
Q_DECLARE_METATYPE(EditorSession::TextColour)

using Answer = DesktopInterface::Answer;

// Each test builds its own VocabularyTable, FakeDesktop and EditorSession, so no state passes from
// one test to the next. The boxes the session would show are recorded in desk.boxes, and answers
// queued in desk.answers stand for the user's choices, taken in order.
class TestEditor : public QObject
{
    Q_OBJECT

    // Three rows; "house" appears twice.
    static void fill(VocabularyTable &t)
    {
        // Rows are numbered from 1, as loadRow and entry use them: rows 1 and 3 share the English
        // "house", which the duplicate tests rely on, and row 2 carries the mark "c".
        t.appendEntry(entry("01", " ", "house", "casa"));
        t.appendEntry(entry("02", "c", "dog", "cane"));
        t.appendEntry(entry("03", " ", "house", "abitazione"));
    }

private Q_SLOTS:
    // Each row gives the four work-area texts and either a fault or the entry that should be
    // stored; the empty VocabularyEntry is only a filler, since checks reads stored only when the
    // fault is None.
    void checks_data()
    {
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("other");
        QTest::addColumn<EntryFault>("fault");
        QTest::addColumn<VocabularyEntry>("stored");

        // en47 and ot50 are the longest English and other texts accepted; en48 and ot51 are one
        // character over and must give Length.
        const QString en47(47, u'e'), en48(48, u'e'), ot50(50, u'o'), ot51(51, u'o');
        const auto ok = EntryFault::None;
        // A one-digit lesson is stored padded to two digits, "7" becoming "07", and an empty mark
        // is stored as a single blank.
        QTest::newRow("one digit") << "7"
                                   << ""
                                   << "run"
                                   << "correre" << ok << entry("07", " ", "run", "correre");
        // Blanks around every field are dropped before any check, so " c " stores "c" and " 7 "
        // stores "07".
        QTest::newRow("blanks trimmed") << " 7 "
                                        << " c "
                                        << "  run "
                                        << " correre  " << ok << entry("07", "c", "run", "correre");
        QTest::newRow("lowest") << "01"
                                << "x"
                                << "a"
                                << "b" << ok << entry("01", "x", "a", "b");
        // Lessons 01 and 20 bound the accepted range; the mark keeps its case, so "C" stays "C".
        QTest::newRow("highest") << "20"
                                 << "C"
                                 << "a"
                                 << "b" << ok << entry("20", "C", "a", "b");
        QTest::newRow("longest texts") << "5"
                                       << "" << en47 << ot50 << ok << entry("05", " ", en47, ot50);
        // Trimming comes before the length check: 47 letters with a blank on each side is 49
        // characters typed but still fits.
        QTest::newRow("longest after trim")
            << "5"
            << ""
            << " " + en47 + " "
            << " " + ot50 + " " << ok << entry("05", " ", en47, ot50);
        // Runs of blanks collapse, the comma gets one blank after it and none before, and, as the
        // expected entry shows, what follows the closing bracket of a note (",leave") is not kept.
        QTest::newRow("normalised")
            << "3"
            << ""
            << "go  (away)  ,leave"
            << "x ,y (z)" << ok << entry("03", " ", "go (away)", "x, y (z)");
        // One pass of the comma rule leaves "b,c" unspaced after blanks
        // before the first comma; the stored form is the settled one.
        QTest::newRow("blanks before a comma")
            << "3"
            << ""
            << "a   ,b,c (x)"
            << "d  ,  e,f,g (y)" << ok << entry("03", " ", "a, b, c (x)", "d, e, f, g (y)");

        // Lessons 0 and 21 fall outside 1 to 20, and a lesson with a letter in it is not a number,
        // so all give LessonRange.
        QTest::newRow("lesson 0") << "0"
                                  << ""
                                  << "a"
                                  << "b" << EntryFault::LessonRange << VocabularyEntry{};
        QTest::newRow("lesson 21") << "21"
                                   << ""
                                   << "a"
                                   << "b" << EntryFault::LessonRange << VocabularyEntry{};
        QTest::newRow("digit letter") << "7a"
                                      << ""
                                      << "a"
                                      << "b" << EntryFault::LessonRange << VocabularyEntry{};
        QTest::newRow("letter digit") << "a7"
                                      << ""
                                      << "a"
                                      << "b" << EntryFault::LessonRange << VocabularyEntry{};
        // "123" fails on Length rather than range, so the length check runs before the range
        // check.
        QTest::newRow("lesson 123") << "123"
                                    << ""
                                    << "a"
                                    << "b" << EntryFault::Length << VocabularyEntry{};
        QTest::newRow("mark of two") << "1"
                                     << "cc"
                                     << "a"
                                     << "b" << EntryFault::Length << VocabularyEntry{};
        QTest::newRow("english 48") << "1"
                                    << "" << en48 << "b" << EntryFault::Length << VocabularyEntry{};
        QTest::newRow("other 51") << "1"
                                  << ""
                                  << "a" << ot51 << EntryFault::Length << VocabularyEntry{};
        // An empty English text together with a three-character lesson still reports Length:
        // Length is checked before Missing.
        QTest::newRow("length before missing") << "123"
                                               << ""
                                               << ""
                                               << "b" << EntryFault::Length << VocabularyEntry{};
        // A lesson of blanks trims to nothing and gives Missing, not LessonRange.
        QTest::newRow("no lesson") << "  "
                                   << ""
                                   << "a"
                                   << "b" << EntryFault::Missing << VocabularyEntry{};
        QTest::newRow("no english") << "1"
                                    << ""
                                    << " "
                                    << "b" << EntryFault::Missing << VocabularyEntry{};
        QTest::newRow("no other") << "1"
                                  << ""
                                  << "a"
                                  << "" << EntryFault::Missing << VocabularyEntry{};
        // An open parenthesis without its close, or square and round brackets mixed in one text,
        // gives Brackets.
        QTest::newRow("open bracket") << "1"
                                      << ""
                                      << "a (b"
                                      << "c" << EntryFault::Brackets << VocabularyEntry{};
        QTest::newRow("mixed brackets other")
            << "1"
            << ""
            << "a"
            << "c [d] (e)" << EntryFault::Brackets << VocabularyEntry{};
        // The first pass opens the note at the parenthesis and cuts at the
        // square bracket before it; the text then settles only by moving
        // that bracket, which is no comma spacing: refused.
        QTest::newRow("note before an open parenthesis")
            << "1"
            << ""
            << "go[away] (x"
            << "b" << EntryFault::Brackets << VocabularyEntry{};
        // Only what the vocabulary file can hold is stored (Windows-1252, no
        // control characters); the other checks come first.
        QTest::newRow("schwa") << "1"
                               << ""
                               << "ago"
                               << "fa ə" << EntryFault::Characters << VocabularyEntry{};
        // The mark field goes through the same character check as the texts.
        QTest::newRow("Cyrillic mark") << "1"
                                       << "ж"
                                       << "a"
                                       << "b" << EntryFault::Characters << VocabularyEntry{};
        QTest::newRow("tab") << "1"
                             << ""
                             << "a\tb"
                             << "c" << EntryFault::Characters << VocabularyEntry{};
        // An unclosed bracket together with a character the file cannot hold reports Brackets, so
        // the bracket check comes first.
        QTest::newRow("brackets before characters")
            << "1"
            << ""
            << "a (ə"
            << "b" << EntryFault::Brackets << VocabularyEntry{};
        // Letters that Windows-1252 has beyond Latin-1, such as €, Œ or curly quotes, are accepted
        // and stored unchanged.
        QTest::newRow("Windows-1252 letters beyond Latin-1")
            << "1"
            << ""
            << "Œuvre – “œ”"
            << "€ Š ž" << EntryFault::None << entry("01", " ", "Œuvre – “œ”", "€ Š ž");
        // The normalisation adds blanks; the stored texts must still fit.
        QTest::newRow("english grows past 47")
            << "1"
            << "" << QString(21, u'x') + "," + QString(21, u'y') + "(z)"
            << "b" << EntryFault::Length << VocabularyEntry{};
        // The typed texts fit, but normalisation adds a blank after the comma and one before "(".
        // For English, 21 + 1 + 21 + 3 = 46 characters become 21 + 2 + 21 + 1 + 3 = 48, over 47.
        // For the other text, 24 + 1 + 22 + 3 = 50 become 52, over 50. Both give Length.
        QTest::newRow("other grows past 50")
            << "1"
            << ""
            << "a" << QString(24, u'x') + "," + QString(22, u'y') + "(z)" << EntryFault::Length
            << VocabularyEntry{};
    }
    // Beyond the fault and the stored entry, the stored texts must be fixed points of
    // normalizeEntryText, so reading a saved file back normalises them to the same strings.
    void checks()
    {
        QFETCH(QString, lesson);
        QFETCH(QString, mark);
        QFETCH(QString, english);
        QFETCH(QString, other);
        QFETCH(EntryFault, fault);
        QFETCH(VocabularyEntry, stored);

        // The work-area texts are passed in the order lesson, mark, English, other.
        const CheckedEntry checked = checkWorkArea({lesson, mark, english, other});
        QCOMPARE(checked.fault, fault);
        if (fault == EntryFault::None) {
            QCOMPARE(checked.entry, stored);
            // Read back from the saved file, the texts stay as they are.
            QCOMPARE(normalizeEntryText(stored.english), stored.english);
            QCOMPARE(normalizeEntryText(stored.other), stored.other);
        }
    }

    // One message per fault; the characters message names the refused character and its code
    // point.
    void failedCheckShowsItsBoxAndChangesNothing_data()
    {
        QTest::addColumn<WorkAreaTexts>("texts");
        QTest::addColumn<QString>("message");
        QTest::newRow("length") << WorkAreaTexts{"123", "", "a", "b"}
                                << "Lunghezza errata in qualche campo";
        QTest::newRow("missing") << WorkAreaTexts{"1", "", "", "b"} << "Qualche dato è mancante";
        QTest::newRow("range") << WorkAreaTexts{"21", "", "a", "b"}
                               << "Nr Lezione fuori dai limiti";
        QTest::newRow("brackets") << WorkAreaTexts{"1", "", "a b)", "b"}
                                  << "Errore nell'uso delle parentesi";
        QTest::newRow("characters") << WorkAreaTexts{"1", "", "ago", "fa ə"}
                                    << "Carattere non ammesso nel vocabolario: «ə» (U+0259)";
    }
    // Both add and modify must reject the same texts with the same plain box (title "Parolario",
    // OK only, no icon) and leave every row as it was.
    void failedCheckShowsItsBoxAndChangesNothing()
    {
        QFETCH(WorkAreaTexts, texts);
        QFETCH(QString, message);
        VocabularyTable t;
        fill(t);
        const auto before = t.entries();
        FakeDesktop desk;
        EditorSession s(t, desk);

        // Add, from the new-entry state.
        s.startNewEntry();
        // startNewEntry puts the session in the state where add is allowed, so the failure here
        // comes from the check alone.
        QCOMPARE(s.add(texts), EditorSession::Outcome::Failed);
        // Modify, from a changed row.
        s.loadRow(2);
        // The key press marks the loaded row as changed, which enables modify; after the failed
        // modify the session stays in that changed state, still on row 2.
        s.keyPressed();
        QCOMPARE(s.modify(texts), EditorSession::Outcome::Failed);
        QVERIFY(s.canDelete() && s.canModify() && !s.canAdd());
        QCOMPARE(s.loadedRow(), 2);

        // Two boxes, one for each failed attempt.
        QCOMPARE(desk.boxes.size(), 2);
        for (const FakeDesktop::Box &box : desk.boxes) {
            QCOMPARE(box.text, message);
            QCOMPARE(box.title, QStringLiteral("Parolario"));
            QCOMPARE(box.buttons, DesktopInterface::Buttons::Ok);
            QCOMPARE(box.icon, DesktopInterface::Icon::None);
        }
        QCOMPARE(t.entries(), before);
    }

    // Answers are consumed one per duplicate question. A "No" ends the scan at once, so "no" sees
    // one question and "yes no" two; only a "Yes" to every match adds.
    void duplicateScan_data()
    {
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<int>("questions");
        QTest::addColumn<EditorSession::Outcome>("outcome");
        QTest::newRow("yes yes") << QList<Answer>{Answer::Yes, Answer::Yes} << 2
                                 << EditorSession::Outcome::Added;
        QTest::newRow("yes no") << QList<Answer>{Answer::Yes, Answer::No} << 2
                                << EditorSession::Outcome::Refused;
        QTest::newRow("no") << QList<Answer>{Answer::No} << 1 << EditorSession::Outcome::Refused;
    }
    // The duplicates dialog tests exercise the Yes/No flow.
    void duplicateScan()
    {
        QFETCH(QList<Answer>, answers);
        QFETCH(int, questions);
        QFETCH(EditorSession::Outcome, outcome);
        VocabularyTable t;
        fill(t);
        FakeDesktop desk;
        for (Answer a : answers)
            desk.answers.enqueue(a);
        EditorSession s(t, desk);
        s.startNewEntry();

        // The English " house " is trimmed before the comparison, so it matches rows 1 and 3;
        // lesson "9" is stored as "09".
        QCOMPARE(s.add({"9", "", " house ", "dimora"}), outcome);
        QCOMPARE(desk.boxes.size(), questions);
        QCOMPARE(desk.boxes[0].title, QStringLiteral("DUPLICATO ..."));
        QCOMPARE(desk.boxes[0].buttons, DesktopInterface::Buttons::YesNo);
        QCOMPARE(desk.boxes[0].icon, DesktopInterface::Icon::None);
        // The question quotes the lesson, English and other text of the matching row, with CRLF
        // line breaks, and ends by asking whether to add anyway.
        QCOMPARE(desk.boxes[0].text,
                 QStringLiteral("Voce già presente in Lez.= 01\r\n Eng.= house\r\n Oth.= casa"
                                "\r\n\r\n Aggiungere egualmente?"));
        // The second question names row 3, the next row with the same English.
        if (questions == 2)
            QVERIFY(desk.boxes[1].text.contains(u"Lez.= 03\r\n Eng.= house\r\n Oth.= abitazione"));
        const bool added = outcome == EditorSession::Outcome::Added;
        // A refused add leaves three rows; an accepted one appends the new entry as row 4.
        QCOMPARE(t.count(), added ? 4 : 3);
        if (added)
            QCOMPARE(t.entry(4), entry("09", " ", "house", "dimora"));
        // outcomeText gives the status line for the outcome, "OK" for Added and "NON ESEGUITA" for
        // Refused.
        QCOMPARE(EditorSession::outcomeText(outcome),
                 added ? QStringLiteral("Aggiunta - OK")
                       : QStringLiteral("Aggiunta - NON ESEGUITA"));
    }

    // The duplicate comparison is case-sensitive, and modify runs no duplicate scan at all.
    void duplicateScanComparesEnglishExactly()
    {
        VocabularyTable t;
        fill(t);
        FakeDesktop desk;
        EditorSession s(t, desk);
        // Another case is another text; lesson and other text play no part.
        QCOMPARE(s.add({"1", "", "House", "casa"}), EditorSession::Outcome::Added);
        QVERIFY(desk.boxes.isEmpty());
        // A modify that repeats another row's English text asks nothing.
        s.loadRow(2);
        // Row 2 takes the English "house", which rows 1 and 3 already have, and no box is shown.
        QCOMPARE(s.modify({"2", "c", "house", "cane"}), EditorSession::Outcome::Modified);
        QVERIFY(desk.boxes.isEmpty());
        QCOMPARE(t.entry(2).english, QStringLiteral("house"));
    }

    // buttons() reads the three commands in the order delete, modify, add. The test walks the work
    // area through new entry, loaded, changed, modified, deleted and re-added, checking the triple
    // at each step.
    void workAreaStates()
    {
        VocabularyTable t;
        fill(t);
        FakeDesktop desk;
        EditorSession s(t, desk);
        auto buttons = [&] { return QList<bool>{s.canDelete(), s.canModify(), s.canAdd()}; };
        const QList<bool> newEntry{false, false, true}, loaded{true, false, false},
            changed{true, true, false};

        s.startNewEntry();
        // In the new-entry state a key press leaves modify off.
        s.keyPressed(); // no key enables "M" for a new entry
        QCOMPARE(buttons(), newEntry);

        QCOMPARE(s.loadRow(2), t.entry(2));
        QCOMPARE(s.loadedRow(), 2);
        QCOMPARE(buttons(), loaded);
        s.keyPressed();
        QCOMPARE(buttons(), changed);

        // A successful modify rewrites row 2 in place and returns to the loaded state, so modify
        // is off until the next key.
        QCOMPARE(s.modify({"4", "", "cat", "gatto"}), EditorSession::Outcome::Modified);
        QCOMPARE(t.entry(2), entry("04", " ", "cat", "gatto"));
        QCOMPARE(buttons(), loaded);
        QCOMPARE(s.loadedRow(), 2);

        // Deleting row 2 moves the old row 3 up to row 2, which is why row 2's English is "house"
        // again, and returns the work area to the new-entry state.
        QCOMPARE(s.remove(), EditorSession::Outcome::Deleted);
        QCOMPARE(t.count(), 2);
        QCOMPARE(t.entry(2).english, QStringLiteral("house"));
        QCOMPARE(buttons(), newEntry);
        QCOMPARE(s.loadedRow(), 2); // kept; the next add starts from no row
        // countText reports the row count left after the delete.
        QCOMPARE(s.countText(), QStringLiteral("Numero voci =2"));
        // After the delete a key press does not re-enable modify, even though loadedRow still
        // reads 2.
        s.keyPressed();
        QCOMPARE(buttons(), newEntry);

        // "A" adds the deleted entry again, as the last row.
        QCOMPARE(s.add({"4", "", "cat", "gatto"}), EditorSession::Outcome::Added);
        // The add appends at the end, as row 3, and resets loadedRow to 0, which stands for no row
        // loaded.
        QCOMPARE(t.entry(3), entry("04", " ", "cat", "gatto"));
        QCOMPARE(s.loadedRow(), 0);
        QCOMPARE(buttons(), newEntry);

        // With no row loaded, modify and delete do nothing.
        QCOMPARE(s.modify({"1", "", "x", "y"}), EditorSession::Outcome::Nothing);
        QCOMPARE(s.remove(), EditorSession::Outcome::Nothing);
        QCOMPARE(t.count(), 3);
        QVERIFY(desk.boxes.isEmpty());
    }

    // Each row sends one key to one field, with or without a loaded row, and gives the expected
    // action, the text the field should then hold, its colour, and whether modify is enabled
    // afterwards.
    void keyRules_data()
    {
        using F = EditorSession::Field;
        using A = EditorSession::KeyAction;
        using C = EditorSession::TextColour;
        QTest::addColumn<EditorSession::Field>("field");
        QTest::addColumn<bool>("rowLoaded");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<EditorSession::KeyAction>("action");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<EditorSession::TextColour>("colour");
        QTest::addColumn<bool>("modifyAfter");

        const QString en47(47, u'e'), en48(48, u'e'), ot50(50, u'o'), ot51(51, u'o');
        const int enter = Qt::Key_Return, letter = Qt::Key_A;
        // A three-character lesson is cut to its last two characters when a key arrives: "123"
        // becomes "23", while "12" stays as it is.
        QTest::newRow("lesson keeps last two")
            << F::Lesson << false << "123" << letter << A::Type << "23" << C::Unchanged << false;
        QTest::newRow("lesson of two stays")
            << F::Lesson << false << "12" << letter << A::Type << "12" << C::Unchanged << false;
        // On a loaded row any key the field handles enables modify, even Shift alone.
        QTest::newRow("shift on a loaded row enables M")
            << F::Lesson << true << "01" << int(Qt::Key_Shift) << A::Type << "01" << C::Unchanged
            << true;
        // In the mark field both a letter and Backspace on "c" leave the text as a single blank.
        QTest::newRow("mark becomes a blank")
            << F::Mark << false << "c" << letter << A::Type << " " << C::Unchanged << false;
        QTest::newRow("mark backspace") << F::Mark << true << "c" << int(Qt::Key_Backspace)
                                        << A::Type << " " << C::Unchanged << true;
        // Tab and Backtab give Pass: the field leaves them alone, keeps its text and does not
        // enable modify.
        QTest::newRow("tab is no key of the field") << F::Mark << true << "c" << int(Qt::Key_Tab)
                                                    << A::Pass << "c" << C::Unchanged << false;
        QTest::newRow("backtab is no key of the field")
            << F::Lesson << true << "123" << int(Qt::Key_Backtab) << A::Pass << "123"
            << C::Unchanged << false;
        // English turns red from 48 characters and stays black up to 47. Enter in the English
        // field only sets the colour; it neither adds nor modifies.
        QTest::newRow("english 47 black")
            << F::English << false << en47 << letter << A::Type << en47 << C::Black << false;
        QTest::newRow("english 48 red")
            << F::English << true << en48 << letter << A::Type << en48 << C::Red << true;
        QTest::newRow("enter in english")
            << F::English << false << "x" << enter << A::Type << "x" << C::Black << false;
        QTest::newRow("other 50 black")
            << F::Other << false << ot50 << letter << A::Type << ot50 << C::Black << false;
        // Other turns red from 51 characters for a new entry, but on a loaded row the colour is
        // left unchanged; English at 48 turns red in either case.
        QTest::newRow("other 51 red")
            << F::Other << false << ot51 << letter << A::Type << ot51 << C::Red << false;
        QTest::newRow("other 51 of a loaded row keeps its colour")
            << F::Other << true << ot51 << letter << A::Type << ot51 << C::Unchanged << true;
        // Return or keypad Enter in the other field adds when no row is loaded and modifies when
        // one is.
        QTest::newRow("enter adds")
            << F::Other << false << "x" << enter << A::Add << "x" << C::Unchanged << false;
        QTest::newRow("keypad enter adds") << F::Other << false << "x" << int(Qt::Key_Enter)
                                           << A::Add << "x" << C::Unchanged << false;
        QTest::newRow("enter modifies a loaded row")
            << F::Other << true << "x" << enter << A::Modify << "x" << C::Unchanged << true;
    }
    // keyDown only reports what the field should do. It never changes a row, and a row loaded with
    // loadRow keeps add disabled whatever key arrives.
    void keyRules()
    {
        QFETCH(EditorSession::Field, field);
        QFETCH(bool, rowLoaded);
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(EditorSession::KeyAction, action);
        QFETCH(QString, newText);
        QFETCH(EditorSession::TextColour, colour);
        QFETCH(bool, modifyAfter);
        VocabularyTable t;
        fill(t);
        FakeDesktop desk;
        EditorSession s(t, desk);
        if (rowLoaded)
            s.loadRow(1);

        const EditorSession::KeyResult result = s.keyDown(field, text, key);
        QCOMPARE(result.action, action);
        QCOMPARE(result.text, newText);
        QCOMPARE(result.colour, colour);
        QCOMPARE(s.canModify(), modifyAfter);
        QCOMPARE(s.canAdd(), !rowLoaded);
        QCOMPARE(t.count(), 3); // the key itself changes no row
    }

    // With the table at MaxRows, add fails with a single box quoting the limit, and no row is
    // appended.
    void fullTableRefusesAdd()
    {
        VocabularyTable t;
        t.appendEntries(
            QList<VocabularyEntry>(VocabularyTable::MaxRows, entry("01", " ", "w", "p")));
        FakeDesktop desk;
        EditorSession s(t, desk);
        QCOMPARE(s.add({"1", "", "new", "nuovo"}), EditorSession::Outcome::Failed);
        QCOMPARE(
            desk.texts(),
            QStringList{"Il vocabolario ha già 32767 voci: non se ne possono aggiungere altre"});
        QCOMPARE(t.count(), VocabularyTable::MaxRows);
    }
};

// GUI-less main runs the tests under QCoreApplication; EditorSession shows its boxes through
// FakeDesktop, so no widgets are needed.
QTEST_GUILESS_MAIN(TestEditor)
#include "tst_editor.moc"
