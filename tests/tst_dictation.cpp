/*
 * Checks that dictation, the test whose English word is spoken and not shown, scores, marks and
 * ends exactly as the test into English does. ScriptedTest gives each run its own table, state and
 * FakeDesktop built from the shared vocabulary. It drives a QuizSession through a script of steps
 * and records every step's outcome, then the boxes, marks, sounds, state and history line, into a
 * trace. behavesAsIntoEnglish runs one script in both directions and compares the two traces. The
 * other tests cover spokenText, the heard forms only dictation accepts, the empty question box,
 * the refusal without speech and the window texts, which do not depend on the language.
 */
#include "entries.h"
#include "fakedesktop.h"
#include "history/historylog.h"
#include "quiz/alternatives.h"
#include "quiz/quizsession.h"

#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A vocabulary with own alternatives, a synonym by the Italian side, a note,
// a critical entry and an entry whose English starts with its parenthesis.
const QList<VocabularyEntry> vocabulary{
    entry(u"01"_s, u" "_s, u"house (home)"_s, u"casa"_s),
    entry(u"01"_s, u"c"_s, u"dog"_s, u"cane"_s),
    entry(u"02"_s, u" "_s, u"flat [BrE]"_s, u"appartamento"_s),
    entry(u"02"_s, u" "_s, u"dwelling"_s, u"casa"_s),
    entry(u"03"_s, u"c"_s, u"(to) go"_s, u"andare"_s),
};

// One test window's session over its own copy of the vocabulary and state, run
// by a small script; every observable outcome goes into a trace.
struct ScriptedTest
{
    // Each instance owns these objects, so two runs compared side by side share nothing and start
    // from the same values.
    VocabularyTable table;
    AppState state;
    FakeDesktop desktop;
    QStringList trace;
    QStringList spoken; // what dictation speaks at each presentation

    // The randoms are queued on the fake desktop in order, so both runs of a random-order script
    // receive the same numbers.
    ScriptedTest(OrderMode order, const QList<int> &randoms)
    {
        for (const VocabularyEntry &e : vocabulary)
            table.appendEntry(e);
        // Called once all five rows are appended, so the index it builds covers every entry.
        table.rebuildCriticalIndex();
        // The critical order walks a selection of the critical entries only.
        for (int row = 1; row <= table.count(); ++row)
            if (order != OrderMode::Critical || table.entry(row).isCritical())
                state.selection.append(row);
        // Rows are 1-based; in critical order only rows 2 and 5, the entries marked "c", enter the
        // selection.
        state.orderMode = order;
        // Backward starts at table.count(), 5 here, and the other orders at -1; so the backward
        // script first hears "go" (row 5) and the forward one "house" (row 1).
        state.selectionPos = order == OrderMode::Backward ? table.count() : -1;
        // Two, matching the two rows marked "c" in the vocabulary.
        state.selectedCritical = 2;
        state.points = AppState::StartPoints;
        state.soundsOn = true;
        // A fixed start time, the same in every run, so it cannot make two traces differ.
        state.testStartTime = QTime(9, 0, 0);
        for (int r : randoms)
            desktop.randoms.enqueue(r);
    }

    // Steps: "vai" (next entry and present it), "type:TEXT" (letter by letter),
    // "ticks:N", "help", "answered:N" (ticks after the answer), "close" (a new
    // window over the same state: the pending entry survives), "ok"/"cancel"
    // (queued answers to the next question).
    void run(TestDirection direction, const QStringList &script)
    {
        // The session only borrows state, table and desktop, so everything it changes stays
        // visible to the trace and to any session made later at "close".
        auto session = std::make_unique<QuizSession>(direction, state, table, desktop);
        session->load();
        for (const QString &step : script) {
            // command is the text before the first colon. argument is everything after it, colons
            // included. A step without a colon has an empty argument.
            const QString command = step.section(u':', 0, 0);
            const QString argument = step.section(u':', 1);
            QString outcome;
            if (command == "vai") {
                // When no entry is left, endTest runs instead and the step records "ended".
                const bool presented = session->nextEntry();
                if (presented) {
                    session->presentEntry();
                    spoken << session->spokenText();
                    // Records the lesson, the accepted answers joined by "|", and whether the
                    // entry was critical when presented.
                    outcome = session->lessonText() + u' ' + session->acceptedAnswers().join(u'|') +
                              " critical=" + QString::number(session->criticalWhenPresented());
                } else {
                    session->endTest();
                    outcome = u"ended"_s;
                }
            } else if (command == "type") {
                // The text box is fed one prefix at a time ("h", "ho", …), as typing changes it.
                // Each Change prints wrong, alert and correct as 0/1 digits, so "001" is a prefix
                // that completes an answer.
                for (qsizetype n = 1; n <= argument.size(); ++n) {
                    const QuizSession::Change c = session->textChanged(argument.left(n));
                    outcome += QString::number(c.wrong) + QString::number(c.alert) +
                               QString::number(c.correct) + u' ';
                    // As the window would after a right answer: the synonyms box is offered and
                    // the counters are read back into the outcome.
                    if (c.correct) {
                        session->showSynonyms();
                        outcome += session->countersText() + u' ';
                    }
                }
                // The session's last match is appended once, after all the prefixes.
                outcome += session->lastMatch();
            } else if (command == "ticks") {
                // Each tick prints slow, helpOffered and timeLimit as digits, then the deduction
                // after a dash. For example, "000-0" is a tick with no effect.
                for (int i = 0; i < argument.toInt(); ++i) {
                    const QuizSession::WaitTick t = session->waitTick();
                    outcome += QString::number(t.slow) + QString::number(t.helpOffered) +
                               QString::number(t.timeLimit) + u'-' + QString::number(t.deduction) +
                               u' ';
                }
            } else if (command == "help") {
                outcome = session->help();
            } else if (command == "answered") {
                // The ticks after an answer are concatenated as numbers with no separator.
                for (int i = 0; i < argument.toInt(); ++i)
                    outcome += QString::number(session->answeredTick());
            } else if (command == "close") {
                // Stands in for closing and reopening the window over the same state. make_unique
                // builds the new session before the assignment destroys the old one.
                session = std::make_unique<QuizSession>(direction, state, table, desktop);
                session->load();
                outcome = session->countersTextAtLoad();
            } else if (command == "ok" || command == "cancel") {
                // Only queues an answer, with an empty outcome. The next question box consumes it,
                // as at the end of the list.
                desktop.answers.enqueue(command == "ok" ? DesktopInterface::Answer::Ok
                                                        : DesktopInterface::Answer::Cancel);
            }
            // Every step, even a queued answer, adds one trace line with the points it leaves.
            trace << step + " -> " + outcome + " points=" + QString::number(state.points);
        }
        // What follows is read from the shared objects after the script. A difference left behind
        // by one direction shows here even when every step outcome agrees.
        for (const FakeDesktop::Box &box : std::as_const(desktop.boxes))
            trace << u"box: "_s + box.title + " / " + box.text;
        for (int row = 1; row <= table.count(); ++row)
            trace << u"mark "_s + QString::number(row) + ": " + table.entry(row).mark;
        trace << u"beeps "_s + QString::number(desktop.beeps) + ", waves " +
                     desktop.wavesPlayed.join(u',');
        trace << u"state: row "_s + QString::number(state.currentRow) + " pending " +
                     QString::number(state.pendingRow) + " pos " +
                     QString::number(state.selectionPos) + " end " +
                     QString::number(state.endOfList) + " selection " +
                     QString::number(state.selection.size()) + " cleared " +
                     QString::number(state.netCleared);
        trace << u"history: "_s + historyLine(state, table, desktop.now());
    }
};

} // namespace

class TestDictation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Notes in brackets are dropped, alternatives in parentheses after the head are dropped, and
    // blanks are trimmed. An entry that is only a parenthesis keeps its words, as "(to)" gives
    // "to".
    void spokenText_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("plain") << u"house"_s << u"house"_s;
        QTest::newRow("trailing blanks") << u"how are you?   "_s << u"how are you?"_s;
        QTest::newRow("alternatives: the first") << u"house (home, dwelling)"_s << u"house"_s;
        QTest::newRow("note after") << u"flat [BrE]"_s << u"flat"_s;
        QTest::newRow("note first") << u"[AmE] apartment"_s << u"apartment"_s;
        QTest::newRow("note inside the head") << u"look [sth] up (search)"_s << u"look up"_s;
        QTest::newRow("parenthesis first") << u"(to) go"_s << u"go"_s;
        QTest::newRow("unclosed note") << u"get up [informal"_s << u"get up"_s;
        QTest::newRow("only a note: its words") << u"(to)"_s << u"to"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void spokenText()
    {
        QFETCH(QString, english);
        QFETCH(QString, spoken);
        // The global qualifier is needed because this slot is also named spokenText.
        QCOMPARE(::spokenText(english), spoken);
    }

    // The same script in the test into English and in dictation gives the same
    // entries, answers, points, marks, boxes, beeps and history line.
    void behavesAsIntoEnglish_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QList<int>>("randoms");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("spoken");

        const int forward = int(OrderMode::Forward);
        // Three ticks of waiting, then "home", one of the entry's own alternatives. The synonyms
        // box follows, and six ticks after the answer precede the next entry.
        QTest::newRow("in time, alternatives, synonyms box, next")
            << forward << QList<int>{} << QStringList{u"vai"_s,        u"ticks:3"_s, u"type:home"_s,
                                                      u"answered:6"_s, u"vai"_s,     u"type:dog"_s}
            << QStringList{u"house"_s, u"dog"_s};
        // "dwelling" is accepted for "house (home)" because row 4, "dwelling", has the same other
        // side, "casa".
        QTest::newRow("a synonym by the other side is accepted")
            << forward << QList<int>{} << QStringList{u"vai"_s, u"type:dwelling"_s}
            << QStringList{u"house"_s};
        QTest::newRow("slow answer marks, wrong letters heard")
            << forward << QList<int>{}
            << QStringList{u"vai"_s, u"type:hx"_s, u"ticks:12"_s, u"type:house"_s}
            << QStringList{u"house"_s};
        // After eleven ticks and help, typing just "flat" answers "flat [BrE]", because the note
        // is not required.
        QTest::newRow("help, then the note is not typed")
            << forward << QList<int>{}
            << QStringList{u"vai"_s,     u"type:house"_s, u"vai"_s,  u"type:dog"_s, u"vai"_s,
                           u"type:fx"_s, u"ticks:11"_s,   u"help"_s, u"type:flat"_s}
            << QStringList{u"house"_s, u"dog"_s, u"flat"_s};
        QTest::newRow("pending entry survives closing")
            << forward << QList<int>{}
            << QStringList{u"vai"_s, u"type:ho"_s, u"close"_s, u"vai"_s, u"type:house"_s}
            << QStringList{u"house"_s, u"house"_s};
        // The backward order hears rows 5, 4, 3, 2, 1. OK then restarts at "go". "(to" stays
        // pending across "close", so "go" is heard a third time.
        QTest::newRow("backward to the end, OK restarts, pending after closing")
            << int(OrderMode::Backward) << QList<int>{}
            << QStringList{u"vai"_s,      u"type:(to) go"_s, u"vai"_s, u"type:dwelling"_s,
                           u"vai"_s,      u"type:flat"_s,    u"vai"_s, u"type:dog"_s,
                           u"vai"_s,      u"type:house"_s,   u"ok"_s,  u"vai"_s,
                           u"type:(to"_s, u"close"_s,        u"vai"_s}
            << QStringList{u"go"_s,    u"dwelling"_s, u"flat"_s, u"dog"_s,
                           u"house"_s, u"go"_s,       u"go"_s};
        // The critical selection holds rows 2 and 5 only, so the third "vai" ends the test.
        QTest::newRow("critical order ends with its own box")
            << int(OrderMode::Critical) << QList<int>{}
            << QStringList{u"vai"_s, u"type:dog"_s, u"vai"_s, u"type:(to) go"_s, u"vai"_s}
            << QStringList{u"dog"_s, u"go"_s};
        QTest::newRow("forward to the end, Cancel ends")
            << forward << QList<int>{}
            << QStringList{u"vai"_s, u"type:house"_s,   u"vai"_s,    u"type:dog"_s,
                           u"vai"_s, u"type:flat"_s,    u"vai"_s,    u"type:dwelling"_s,
                           u"vai"_s, u"type:(to) go"_s, u"cancel"_s, u"vai"_s}
            << QStringList{u"house"_s, u"dog"_s, u"flat"_s, u"dwelling"_s, u"go"_s};
        // The queued numbers decide the draws; the words heard are "dwelling" and then "dog".
        QTest::newRow("random order")
            << int(OrderMode::Random) << QList<int>{3, 3, 1}
            << QStringList{u"vai"_s, u"type:dwelling"_s, u"vai"_s, u"type:dog"_s}
            << QStringList{u"dwelling"_s, u"dog"_s};
    }
    void behavesAsIntoEnglish()
    {
        QFETCH(int, order);
        QFETCH(QList<int>, randoms);
        QFETCH(QStringList, script);
        QFETCH(QStringList, spoken);

        // Two independent runs from the same inputs. Only the dictation run's spoken list is
        // checked against the expected words.
        ScriptedTest intoEnglish(OrderMode(order), randoms);
        intoEnglish.run(TestDirection::IntoEnglish, script);
        ScriptedTest dictation(OrderMode(order), randoms);
        dictation.run(TestDirection::Dictation, script);

        QCOMPARE(dictation.trace, intoEnglish.trace);
        QCOMPARE(dictation.spoken, spoken);
    }

    // What is heard is accepted: an answer without its notes, which cannot be
    // heard, scores in dictation (and only there); it is no synonym, so a
    // single entry still shows no synonyms box.
    void heardAnswers_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("writtenAccepts"); // the test into English takes it too

        QTest::newRow("parenthesis first")
            << u"(to) go"_s << QStringList{u"go"_s} << u"go"_s << false;
        QTest::newRow("written form still scores")
            << u"(to) go"_s << QStringList{u"go"_s} << u"(to) go"_s << true;
        QTest::newRow("note first")
            << u"[AmE] apartment"_s << QStringList{u"apartment"_s} << u"apartment"_s << false;
        QTest::newRow("note inside, with alternatives")
            << u"look [sth] up (search)"_s << QStringList{u"look up"_s} << u"look up"_s << false;
        QTest::newRow("alternative of its own")
            << u"house (home)"_s << QStringList{} << u"home"_s << true;
        QTest::newRow("note after: already typed without it")
            << u"flat [BrE]"_s << QStringList{} << u"flat"_s << true;
        QTest::newRow("only a note: its words")
            << u"(to)"_s << QStringList{u"to"_s} << u"to"_s << false;
        QTest::newRow("a wrong word stays wrong")
            << u"(to) go"_s << QStringList{u"go"_s} << u"to"_s << false;
    }
    void heardAnswers()
    {
        QFETCH(QString, english);
        QFETCH(QStringList, heard);
        QFETCH(QString, typed);
        QFETCH(bool, writtenAccepts);
        // Dictation accepts whatever the written test accepts, plus the heard forms. Typing "go"
        // for "(to) go" is only a heard form, so only dictation scores it. "to" is in neither, so
        // it stays wrong.
        const bool heardAccepts = writtenAccepts || heard.contains(typed);

        for (const TestDirection direction :
             {TestDirection::IntoEnglish, TestDirection::Dictation}) {
            const bool dictation = direction == TestDirection::Dictation;
            // A one-entry table and a fresh state per direction, so the second direction starts
            // untouched by the first.
            VocabularyTable table;
            table.appendEntry(entry(u"01"_s, u" "_s, english, u"andare"_s));
            AppState state;
            state.selection = {1};
            state.selectionPos = -1;
            state.orderMode = OrderMode::Forward;
            state.points = AppState::StartPoints;
            FakeDesktop desktop;
            QuizSession session(direction, state, table, desktop);
            session.load();
            QVERIFY(session.nextEntry());
            session.presentEntry();
            // The written test reports no heard forms at all.
            QCOMPARE(session.heardAnswers(), dictation ? heard : QStringList());
            QCOMPARE(session.spokenText(), ::spokenText(english));

            bool correct = false;
            // Only the flag of the last prefix, the full typed text, decides correct.
            for (qsizetype n = 1; n <= typed.size(); ++n)
                correct = session.textChanged(typed.left(n)).correct;
            session.showSynonyms();
            const bool expected = dictation ? heardAccepts : writtenAccepts;
            QCOMPARE(correct, expected);
            // A right answer adds one point per typed character. For example, "go" adds 2 points
            // and "(to) go" adds 7.
            QCOMPARE(state.points, AppState::StartPoints + (expected ? int(typed.size()) : 0));
            QCOMPARE(state.doneCount, expected ? 1 : 0);
            // Heard forms never bring up the synonyms box on their own.
            QVERIFY(desktop.boxes.isEmpty() || session.acceptedAnswers().size() >= 2);
        }
    }

    // Only the question box differs: it stays empty, the word is heard.
    void questionIsHeardNotShown()
    {
        // Both sessions share one state, and only the dictation session calls nextEntry. Both
        // therefore present the entry it chose, row 1, "house (home)" with "casa".
        ScriptedTest t(OrderMode::Forward, {});
        QuizSession into(TestDirection::IntoEnglish, t.state, t.table, t.desktop);
        QuizSession dictation(TestDirection::Dictation, t.state, t.table, t.desktop);
        QVERIFY(dictation.nextEntry());
        into.presentEntry();
        dictation.presentEntry();
        QCOMPARE(into.questionText(), u"casa"_s);
        QCOMPARE(dictation.questionText(), QString());
        QCOMPARE(dictation.spokenText(), u"house"_s);
        // The synonyms box is titled as in the test into English.
        QCOMPARE(dictation.synonymsTitle(), into.synonymsTitle());
    }

    // The refusal text is non-empty only for dictation when speech is unavailable.
    void refusal_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("speechAvailable");
        QTest::addColumn<QString>("refusal");
        const QString noVoice = u"La voce non è disponibile: il dettato ha bisogno dell'audio"_s;
        QTest::newRow("dictation, speech works")
            << int(TestDirection::Dictation) << true << QString();
        QTest::newRow("dictation, no speech") << int(TestDirection::Dictation) << false << noVoice;
        QTest::newRow("written tests need no speech")
            << int(TestDirection::IntoEnglish) << false << QString();
        QTest::newRow("from English needs no speech")
            << int(TestDirection::FromEnglish) << false << QString();
    }
    void refusal()
    {
        QFETCH(int, direction);
        QFETCH(bool, speechAvailable);
        QFETCH(QString, refusal);
        FakeSpeech speech;
        speech.available = speechAvailable;
        // An empty result means the test may start.
        QCOMPARE(testRefusal(TestDirection(direction), speech), refusal);
        QVERIFY(speech.spoken.isEmpty()); // asking says nothing aloud
    }

    // The dictation window shows no language of the user's: the same texts for
    // every language.
    void windowTextsIgnoreTheLanguage()
    {
        // Every country code passed, named or not, must give the Italian caption, label and flag.
        const QuizWindowTexts italian = testWindowTexts(TestDirection::Dictation, Italy);
        QCOMPARE(italian.caption, u"   Dettato dall'Inglese"_s);
        for (int country : {int(OtherCountry), int(France), int(Germany), int(Spain), 9}) {
            const QuizWindowTexts texts =
                testWindowTexts(TestDirection::Dictation, CountryCode(country));
            QCOMPARE(texts.caption, italian.caption);
            QCOMPARE(texts.label3, italian.label3);
            QCOMPARE(texts.flag, italian.flag);
        }
        // The test executable must register the parolario resources itself before QFile can find a
        // flag path inside them.
        Q_INIT_RESOURCE(parolario);
        QVERIFY(QFile::exists(italian.flag));
    }
};

// No widget is created here, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestDictation)
#include "tst_dictation.moc"
