/*
 * Drives the quiz windows through a main window that loads a fresh three-entry German vocabulary,
 * clicking and typing into their controls, and checks captions, points, counters, focus, the log
 * file and the main window's state. The timers are never left to fire: each test calls the tick
 * methods by hand and reads which timers are active. HookedDesktop and HookedSpeech run a test
 * step in the middle of a sound or a spoken text, so the test can see what the window does while
 * blocked. Quiz looks every control up by object name once the window exists, and Fixture owns the
 * fakes, the main window and the vocabulary path.
 */
#include "app/gui/mainwindow.h"
#include "data/vocabularyfile.h"
#include "fakedesktop.h"
#include "quiz/gui/quizwindow.h"
#include "quiz/selection.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <functional>

using Answer = DesktopInterface::Answer;

// The running timers of the open test window, as "Timer1 Timer3".
static QString runningTimers()
{
    // Looks only at visible quiz windows and only at active timers whose names start with "Timer".
    // It returns an empty string when none run.
    QStringList names;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *w = qobject_cast<QuizWindow *>(top); w && w->isVisible())
            for (QTimer *t : w->findChildren<QTimer *>())
                if (t->isActive() && t->objectName().startsWith("Timer"))
                    names << t->objectName();
    return names.join(' ');
}

// Fakes that run a step of the test while a sound plays or a text is spoken.
struct HookedDesktop : FakeDesktop
{
    std::function<void()> whilePlaying;
    // The hook runs before the fake plays, so it sees the window in the state it is in while the
    // sound is going.
    void playWave(const QString &bareName) override
    {
        if (whilePlaying)
            whilePlaying();
        FakeDesktop::playWave(bareName);
    }
};
struct HookedSpeech : FakeSpeech
{
    std::function<void()> whileSpeaking;
    // Runs the hook before the fake speaks, so a step in the hook sees the window while it waits
    // on speech.
    bool speak(const QString &text) override
    {
        if (whileSpeaking)
            whileSpeaking();
        return FakeSpeech::speak(text);
    }
};

// A test window and its controls, found by their object names.
struct Quiz
{
    // Must stay the first member. The other members are set by find in declaration order, and find
    // reads window, so Quiz{window} fills window before any lookup runs.
    QuizWindow *window = nullptr;
    QuizWindow *operator->() const { return window; }
    operator QuizWindow *() const { return window; }
    template <class T> T *find(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromUtf8(name));
        // A renamed or missing control stops the whole run here rather than failing later on a
        // null pointer.
        if (!found)
            qFatal("no control named %s", name);
        return found;
    }
    QLineEdit *englishBox = find<QLineEdit>("Textin"), *otherBox = find<QLineEdit>("Textit"),
              *hintBox = find<QLineEdit>("aiuto");
    QLabel *otherSideLabel = find<QLabel>("Label3"), *lessonLabel = find<QLabel>("Lablez"),
           *countersLabel = find<QLabel>("Label4"), *pointsLabel = find<QLabel>("labpunti"),
           *ouchPicture = find<QLabel>("ImOhi"), *againPicture = find<QLabel>("ImHai");
    QPushButton *nextButton = find<QPushButton>("Command1"),
                *helpButton = find<QPushButton>("Command2"),
                *returnButton = find<QPushButton>("Command3"),
                *speakButton = find<QPushButton>("Voce");
    QTimer *answerClock = find<QTimer>("Timer1"), *promptClock = find<QTimer>("Timer2"),
           *blinkClock = find<QTimer>("Timer3");
};

// The test windows opened from a main window with a German vocabulary of three
// entries (the second critical), driven through their controls; the timers are
// ticked by hand.
class TestQuizWindow : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // The desktop and speech fakes are declared before main because main is built with them.
        HookedDesktop desktop;
        HookedSpeech speech;
        MainWindow main{desktop, speech};
        QString file;

        explicit Fixture(const QString &path) : file(path)
        {
            // The queued path answers the open dialog that menuApri shows, so the main window
            // loads this vocabulary.
            desktop.openResults.enqueue(file);
            command("menuApri")->trigger();
        }
        QAction *command(const char *name) const
        {
            return main.findChild<QAction *>(QString::fromUtf8(name));
        }
        // The test from English opens from its toolbar button, the other from its menu item.
        Quiz open(TestDirection direction)
        {
            if (direction == TestDirection::FromEnglish)
                main.findChild<QToolButton *>("BottBar9")->click();
            else
                command("menuToEng")->trigger();
            return Quiz{main.quizWindow()};
        }
        // Drops the four-character extension, so "parole1.eng" gives "parole1.log".
        QString logPath() const { return file.chopped(4) + ".log"; }
        QByteArray log() const
        {
            QFile f(logPath());
            // A missing log reads as empty, which the count checks below rely on.
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }
    };

    QTemporaryDir m_dir;
    int m_files = 0;

    // A fresh copy of the vocabulary for each test, so logs do not mix.
    QString vocabulary()
    {
        // The counter gives "parole1.eng", then "parole2.eng", and so on, one per call.
        const QString path = m_dir.filePath(QString("parole%1.eng").arg(++m_files));
        const QList<VocabularyEntry> rows = {{"01", " ", "house", "Haus"},
                                             {"01", "c", "dog", "Hund"},
                                             {"02", " ", "good morning", "guten Morgen"}};
        if (!writeVocabularyFile(path, rows, 3).ok)
            qFatal("cannot write the vocabulary");
        return path;
    }

    static void answer(const Quiz &w, const QString &text)
    {
        // Types into whichever box the window calls its answer box. As the checks below show, that
        // is otherBox for a test from English and englishBox for one into English.
        QTest::keyClicks(w->answerBox(), text);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void fromEnglishRoundTrip()
    {
        Fixture f(vocabulary());
        f.main.show();
        Quiz w = f.open(TestDirection::FromEnglish);
        QVERIFY(w);
        QCOMPARE(w->objectName(), "Form2");
        QVERIFY(w->isVisible());
        QVERIFY(!f.main.isVisible());
        QCOMPARE(w->windowTitle(), "   Prova dell'Inglese al Tedesco");
        QCOMPARE(w.otherSideLabel->text(), "A L   T E D E S C O");
        QCOMPARE(w.pointsLabel->text(), "1000");
        QCOMPARE(w.countersLabel->text(), "Fatti =0 Critici =1");

        // The first click presents entry 1, "house", from lesson 01, and starts the answer clock.
        QTest::mouseClick(w.nextButton, Qt::LeftButton);
        QCOMPARE(w.englishBox->text(), "house");
        QCOMPARE(w.lessonLabel->text(), "Lez/Num 01/1");
        QCOMPARE(w.nextButton->text(), "Traduci...");
        QVERIFY(!w.nextButton->isEnabled());
        QVERIFY(w.answerClock->isActive());
        QVERIFY(!w.blinkClock->isActive());

        // "H" matches the start of "Haus" and "x" does not. The wrong letter turns the ink red,
        // and the backspace restores black.
        answer(w, "Hx");
        const QColor wrongInk = w.otherBox->palette().color(QPalette::Text);
        QVERIFY(wrongInk.red() > 2 * std::max(wrongInk.green(), wrongInk.blue())); // a red
        QTest::keyClick(w.otherBox, Qt::Key_Backspace);
        QCOMPARE(w.otherBox->palette().color(QPalette::Text), QColor(Qt::black));
        // Completing "Haus" stops the answer clock, starts the prompt clock, moves the points from
        // 1000 to 1004 and the done counter from 0 to 1.
        answer(w, "aus");
        QCOMPARE(w.nextButton->text(), "Un altro?");
        QVERIFY(w.nextButton->isEnabled());
        QCOMPARE(w->focusWidget(), w.nextButton);
        QVERIFY(w.speakButton->isVisibleTo(w));
        QVERIFY(!w.answerClock->isActive());
        QVERIFY(w.promptClock->isActive());
        QCOMPARE(w.pointsLabel->text(), "1004");
        QCOMPARE(w.countersLabel->text(), "Fatti =1 Critici =1");
        QCOMPARE(f.desktop.beeps, 40);

        // Enter on the focused "Un altro?" presents the next entry, a critical one.
        QTest::keyClick(w.nextButton, Qt::Key_Return);
        QCOMPARE(w.englishBox->text(), "dog");
        QVERIFY(w.otherBox->text().isEmpty());
        QVERIFY(w.blinkClock->isActive());
        // The blink clock is ticked by hand. Two ticks show that the two pictures take turns, each
        // hiding the other.
        w->blinkClockTick();
        QVERIFY(w.ouchPicture->isVisibleTo(w) && !w.againPicture->isVisibleTo(w));
        w->blinkClockTick();
        QVERIFY(w.againPicture->isVisibleTo(w) && !w.ouchPicture->isVisibleTo(w));

        // Enter in the answer box is "Ritorno": the window closes, the line is written.
        QTest::keyClick(w.otherBox, Qt::Key_Return);
        QVERIFY(f.main.isVisible());
        // QTRY_VERIFY processes events until the check holds, because the window goes away only
        // after close has returned.
        QTRY_VERIFY(f.main.quizWindow() == nullptr);
        const QList<QByteArray> lines = f.log().split('\n');
        QCOMPARE(lines.size(), 2); // one line and the empty rest after its CR LF
        // Only the end of the line is compared, so the fields before it are not checked.
        QVERIFY(lines[0].endsWith(";3;1; TUTTE;1;1004;1\r"));
        // Nothing was written: Ritorno passes through Save without the dialog.
        QVERIFY(f.desktop.saveDialogs.isEmpty());
    }

    void intoEnglishTypingSpeechAndHelp()
    {
        Fixture f(vocabulary());
        // Set backward from position 3, the first click presents the third entry, as the next
        // check shows.
        f.main.state().orderMode = OrderMode::Backward;
        f.main.state().selectionPos = 3;
        Quiz w = f.open(TestDirection::IntoEnglish);
        QCOMPARE(w->objectName(), "Form3");
        QCOMPARE(w->windowTitle(), "   Prova dal Tedesco all'Inglese");
        QCOMPARE(w.otherSideLabel->text(), "D A L    T E D E S C O");

        QTest::mouseClick(w.nextButton, Qt::LeftButton);
        QCOMPARE(w.otherBox->text(), "guten Morgen");
        // Enter in the answer box does nothing here.
        QTest::keyClick(w.englishBox, Qt::Key_Return);
        QVERIFY(w->isVisible());

        answer(w, "goot");
        // Ten ticks with a wrong answer still leave help hidden. The title shows the time limit of
        // 12.
        for (int i = 0; i < 10; ++i)
            w->answerClockTick();
        QVERIFY(!w.helpButton->isVisibleTo(w));
        QCOMPARE(w.nextButton->text(), "Traduci...");
        QCOMPARE(w->windowTitle(), "    Prova dall'Inglese ... (Tempo Limite = 12)");
        // The eleventh tick is the one that shows help and relabels the button, with no points
        // taken yet.
        w->answerClockTick(); // tick 11
        QCOMPARE(w.nextButton->text(), "Sei lento!");
        QVERIFY(w.helpButton->isVisibleTo(w));
        QCOMPARE(w.pointsLabel->text(), "1000");

        // Asking for help shows the hint, lowers the points from 1000 to 994 and puts focus back
        // in the answer box.
        QTest::mouseClick(w.helpButton, Qt::LeftButton);
        QVERIFY(w.hintBox->isVisibleTo(w));
        QCOMPARE(w.hintBox->text(), "good #######");
        QCOMPARE(w.pointsLabel->text(), "994");
        QCOMPARE(w->focusWidget(), w.englishBox);

        // Corrected: the next tick hides help and hint.
        QTest::keyClick(w.englishBox, Qt::Key_Backspace);
        QTest::keyClick(w.englishBox, Qt::Key_Backspace);
        w->answerClockTick();
        QVERIFY(!w.helpButton->isVisibleTo(w));
        QVERIFY(!w.hintBox->isVisibleTo(w));

        // The slow, helped answer leaves entry 3 marked "c", and the critical count goes from 1 to
        // 2.
        answer(w, "od morning");
        QCOMPARE(w.nextButton->text(), "Un altro?");
        QCOMPARE(f.main.table().entry(3).mark, "c");
        QCOMPARE(w.countersLabel->text(), "Fatti =1 Critici =2");

        // Voce speaks the English box, here what was typed; a failure is told.
        QTest::mouseClick(w.speakButton, Qt::LeftButton);
        QCOMPARE(f.speech.spoken, QStringList{"good morning"});
        // With speech failing, the window shows one critical message box and stays open.
        f.speech.fail = true;
        QTest::mouseClick(w.speakButton, Qt::LeftButton);
        QCOMPARE(f.desktop.boxes.size(), 1);
        QCOMPARE(f.desktop.boxes[0].text, "Qualche malfunzionamento...");
        QCOMPARE(f.desktop.boxes[0].title, "Attenzione");
        QCOMPARE(f.desktop.boxes[0].icon, DesktopInterface::Icon::Critical);
        QVERIFY(w->isVisible());

        // The first five prompt ticks keep "Un altro?". The sixth changes the caption and stops
        // the prompt clock.
        for (int i = 0; i < 5; ++i)
            w->promptClockTick();
        QCOMPARE(w.nextButton->text(), "Un altro?");
        w->promptClockTick();
        QCOMPARE(w.nextButton->text(), "Allora?");
        QVERIFY(!w.promptClock->isActive());
        w->close();
    }

    void endOfListAndPendingEntry()
    {
        Fixture f(vocabulary());
        Quiz w = f.open(TestDirection::FromEnglish);
        // Each pass presents the next entry and answers it, so entries 1 and 2 are done.
        for (const char *a : {"Haus", "Hund"}) {
            QTest::mouseClick(w.nextButton, Qt::LeftButton);
            answer(w, a);
        }
        // The third entry is left unanswered and the window closed.
        QTest::mouseClick(w.nextButton, Qt::LeftButton);
        QCOMPARE(w.englishBox->text(), "good morning");
        w->close();
        QTRY_VERIFY(f.main.quizWindow() == nullptr);
        // Closing with entry 3 pending still writes one log line.
        QCOMPARE(f.log().count('\n'), 1);

        // Reopened, it comes again; then the end of the list, cancelled.
        w = f.open(TestDirection::FromEnglish);
        QTest::mouseClick(w.nextButton, Qt::LeftButton);
        QCOMPARE(w.englishBox->text(), "good morning");
        answer(w, "guten Morgen");
        // The cancel answers the first question, "ripartenza?", and the second text then follows.
        f.desktop.answers.enqueue(Answer::Cancel);
        QTest::mouseClick(w.nextButton, Qt::LeftButton);
        QCOMPARE(f.desktop.texts(),
                 QStringList({"Terminati i vocaboli scelti ... ripartenza?",
                              "Vocaboli completati\r\nScegli nuove Opzioni dalla finestra "
                              "principale del programma"}));
        QVERIFY(!w.nextButton->isVisibleTo(w));
        QVERIFY(w.returnButton->isVisibleTo(w));
        // The selection is ready for the next pass.
        QCOMPARE(f.main.state().selection, QList<int>({1, 2, 3}));
        QCOMPARE(f.main.state().selectionPos, -1);
        w->close();
        // Closing the reopened window adds a second line to the same log.
        QCOMPARE(f.log().count('\n'), 2);
    }

    void noHistoryWithoutAnswers()
    {
        Fixture f(vocabulary());
        Quiz w = f.open(TestDirection::IntoEnglish);
        // An entry is presented but never answered, so closing must write no log.
        QTest::mouseClick(w.nextButton, Qt::LeftButton);
        QList<QLineEdit *> workArea;
        for (const char *name : {"LEZ", "CRI", "INGL", "ITAL"})
            workArea << f.main.findChild<QLineEdit *>(QString::fromUtf8(name));
        // The main window's work boxes are filled so that their clearing on close can be seen.
        for (QLineEdit *box : workArea)
            box->setText("x");
        w->close();
        QVERIFY(f.main.isVisible());
        QVERIFY(!QFile::exists(f.logPath()));
        // The main window's work area comes back empty.
        for (QLineEdit *box : workArea)
            QVERIFY(box->text().isEmpty());
    }

    // Nothing ticks or blinks while the alert sounds or a text is spoken; the
    // timers go on afterwards with a full interval.
    void timersStandStillWhileBlocked()
    {
        Fixture f(vocabulary());
        // With sounds on, a wrong letter plays the alert wave.
        f.main.state().soundsOn = true;
        Quiz w = f.open(TestDirection::FromEnglish);
        QTest::mouseClick(w.nextButton, Qt::LeftButton);
        answer(w, "Haus");
        QTest::mouseClick(w.nextButton, Qt::LeftButton); // "dog", critical: blinking
        QCOMPARE(runningTimers(), "Timer1 Timer3");

        QStringList whilePlaying;
        // The hook records the running timers while the wave plays. The empty string means none
        // were active then.
        f.desktop.whilePlaying = [&] { whilePlaying << runningTimers(); };
        answer(w, "x");
        QCOMPARE(f.desktop.wavesPlayed, QStringList{"alert.wav"});
        QCOMPARE(whilePlaying, QStringList{""});
        // Both timers that ran before the sound are running again after it.
        QCOMPARE(runningTimers(), "Timer1 Timer3");

        QTest::keyClick(w.otherBox, Qt::Key_Backspace);
        // The right answer swaps the answer clock for the prompt clock, while blinking goes on.
        answer(w, "Hund");
        QCOMPARE(runningTimers(), "Timer2 Timer3");
        QStringList whileSpeaking;
        f.speech.whileSpeaking = [&] {
            whileSpeaking << runningTimers();
            // The 300 ms sleep makes the remaining-time check meaningful. More than 700 ms left
            // means the prompt clock was started again after speaking, not counted through it.
            QThread::msleep(300);
        };
        QTest::mouseClick(w.speakButton, Qt::LeftButton);
        QCOMPARE(f.speech.spoken, QStringList{"dog"});
        QCOMPARE(whileSpeaking, QStringList{""});
        QCOMPARE(runningTimers(), "Timer2 Timer3");
        QVERIFY(w.promptClock->remainingTime() > 700);

        // The close box is not answered while the window speaks; afterwards it is.
        f.speech.whileSpeaking = [&] { QVERIFY(!w->close()); };
        QTest::mouseClick(w.speakButton, Qt::LeftButton);
        QVERIFY(w->isVisible());
        QCOMPARE(runningTimers(), "Timer2 Timer3");
        f.speech.whileSpeaking = nullptr;
        // Once speech is done, close succeeds and stops all three timers.
        QVERIFY(w->close());
        QVERIFY(!w.answerClock->isActive() && !w.promptClock->isActive() &&
                !w.blinkClock->isActive());
        QTRY_VERIFY(f.main.quizWindow() == nullptr);
    }

    // A test window needs no main window: given the state, the table, the
    // desktop and speech, it reports how it closed and goes away.
    void reportsHowItClosed_data()
    {
        // One row closes with the Ritorno button, the other with the close box.
        QTest::addColumn<bool>("returnButton");
        QTest::newRow("Ritorno") << true;
        QTest::newRow("close box") << false;
    }
    void reportsHowItClosed()
    {
        QFETCH(bool, returnButton);
        FakeDesktop desktop;
        FakeSpeech speech;
        AppState state;
        VocabularyTable table;
        table.appendEntries({{"01", " ", "house", "casa"}, {"01", " ", "dog", "cane"}});
        buildSelection(table, state, LessonChoice{}, OrderMode::Forward);
        // The window is made with no parent. The QPointer turns null when it is deleted, which the
        // end of the test waits for.
        QPointer<QuizWindow> window =
            new QuizWindow(TestDirection::FromEnglish, state, table, desktop, speech);
        window->show();
        QSignalSpy finished(window.data(), &QuizWindow::finished);
        QSignalSpy listEnded(window.data(), &QuizWindow::listEnded);
        Quiz w{window};
        QTest::mouseClick(w.nextButton, Qt::LeftButton);
        QCOMPARE(w.englishBox->text(), "house");
        if (returnButton)
            QTest::mouseClick(w.returnButton, Qt::LeftButton);
        else
            window->close();
        QCOMPARE(finished.size(), 1);
        // The single finished signal carries true only for the Ritorno button. listEnded stays
        // silent because the list did not run out.
        QCOMPARE(finished[0][0].toBool(), returnButton);
        QCOMPARE(listEnded.size(), 0);
        QTRY_VERIFY(window.isNull());
    }

    void saveAfterReturnStillSaves()
    {
        Fixture f(vocabulary());
        // Saved: the Save command is disabled until the table changes again.
        f.desktop.saveResults.enqueue(f.file);
        f.command("menuSalva")->trigger();
        QVERIFY(!f.command("menuSalva")->isEnabled());

        Quiz w = f.open(TestDirection::FromEnglish);
        // Ritorno with an unchanged table opens no second save dialog, so the count stays at the
        // one from menuSalva.
        QTest::mouseClick(w.returnButton, Qt::LeftButton);
        QVERIFY(f.main.isVisible());
        QCOMPARE(f.desktop.saveDialogs.size(), 1);

        // Opening and closing the editor offers Save again.
        f.command("menuAggiorna")->trigger();
        // Triggering menuAggiorna twice opens and closes the editor, after which Save is enabled
        // again and opens its dialog.
        f.command("menuAggiorna")->trigger();
        f.desktop.saveResults.enqueue(f.file);
        f.command("menuSalva")->trigger();
        QCOMPARE(f.desktop.saveDialogs.size(), 2);
    }
};

QTEST_MAIN(TestQuizWindow)
#include "tst_quizwindow.moc"
