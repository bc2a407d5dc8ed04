#include "app/gui/mainwindow.h"
#include "data/vocabularyfile.h"
#include "fakedesktop.h"
#include "quiz/gui/quizcontroller.h"
#include "quiz/gui/quizwindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
    QStringList names;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *w = qobject_cast<QuizWindow *>(top); w && w->isVisible())
            for (QTimer *t : {w->Timer1, w->Timer2, w->Timer3})
                if (t->isActive())
                    names << t->objectName();
    return names.join(' ');
}

// Fakes that run a step of the test while a sound plays or a text is spoken.
struct HookedDesktop : FakeDesktop
{
    std::function<void()> whilePlaying;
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
    bool speak(const QString &text) override
    {
        if (whileSpeaking)
            whileSpeaking();
        return FakeSpeech::speak(text);
    }
};

// The test windows opened from a main window with a German vocabulary of three
// entries (the second critical), driven through their controls; the timers are
// ticked by hand.
class TestQuizWindow : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        HookedDesktop desktop;
        HookedSpeech speech;
        MainWindow main{desktop, speech};
        QString file;

        explicit Fixture(const QString &path) : file(path)
        {
            desktop.openResults.enqueue(file);
            main.commands().menuApri->trigger();
        }
        QuizWindow *open(TestDirection direction)
        {
            if (direction == TestDirection::FromEnglish)
                main.commands().button[9]->click();
            else
                main.commands().menuToEng->trigger();
            return main.findChild<QuizController *>()->window();
        }
        QString logPath() const { return file.chopped(4) + ".log"; }
        QByteArray log() const
        {
            QFile f(logPath());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }
    };

    QTemporaryDir m_dir;
    int m_files = 0;

    // A fresh copy of the vocabulary for each test, so logs do not mix.
    QString vocabulary()
    {
        const QString path = m_dir.filePath(QString("parole%1.eng").arg(++m_files));
        const QList<VocabularyEntry> rows = {{"01", " ", "house", "Haus"},
                                             {"01", "c", "dog", "Hund"},
                                             {"02", " ", "good morning", "guten Morgen"}};
        if (!writeVocabularyFile(path, rows, 3).ok)
            qFatal("cannot write the vocabulary");
        return path;
    }

    static void answer(QuizWindow *w, const QString &text)
    {
        QTest::keyClicks(w->answerBox(), text);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void fromEnglishRoundTrip()
    {
        Fixture f(vocabulary());
        f.main.show();
        QuizWindow *w = f.open(TestDirection::FromEnglish);
        QVERIFY(w);
        QCOMPARE(w->objectName(), "Form2");
        QVERIFY(w->isVisible());
        QVERIFY(!f.main.isVisible());
        QCOMPARE(w->windowTitle(), "   Prova dell'Inglese al Tedesco");
        QCOMPARE(w->Label3->text(), "A L   T E D E S C O");
        QCOMPARE(w->labpunti->text(), "1000");
        QCOMPARE(w->Label4->text(), "Fatti =0 Critici =1");

        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->Textin->text(), "house");
        QCOMPARE(w->Lablez->text(), "Lez/Num 01/1");
        QCOMPARE(w->Command1->text(), "Traduci...");
        QVERIFY(!w->Command1->isEnabled());
        QVERIFY(w->Timer1->isActive());
        QVERIFY(!w->Timer3->isActive());

        answer(w, "Hx");
        QCOMPARE(w->Textit->palette().color(QPalette::Text), QColor(Qt::red));
        QTest::keyClick(w->Textit, Qt::Key_Backspace);
        QCOMPARE(w->Textit->palette().color(QPalette::Text), QColor(Qt::black));
        answer(w, "aus");
        QCOMPARE(w->Command1->text(), "Un altro?");
        QVERIFY(w->Command1->isEnabled());
        QCOMPARE(w->focusWidget(), w->Command1);
        QVERIFY(w->Voce->isVisibleTo(w));
        QVERIFY(!w->Timer1->isActive());
        QVERIFY(w->Timer2->isActive());
        QCOMPARE(w->labpunti->text(), "1004");
        QCOMPARE(w->Label4->text(), "Fatti =1 Critici =1");
        QCOMPARE(f.desktop.beeps, 40);

        // Enter on the focused "Un altro?" presents the next entry, a critical one.
        QTest::keyClick(w->Command1, Qt::Key_Return);
        QCOMPARE(w->Textin->text(), "dog");
        QVERIFY(w->Textit->text().isEmpty());
        QVERIFY(w->Timer3->isActive());
        w->Timer3_Timer();
        QVERIFY(w->ImOhi->isVisibleTo(w) && !w->ImHai->isVisibleTo(w));
        w->Timer3_Timer();
        QVERIFY(w->ImHai->isVisibleTo(w) && !w->ImOhi->isVisibleTo(w));

        // Enter in the answer box is "Ritorno": the window closes, the line is written.
        QTest::keyClick(w->Textit, Qt::Key_Return);
        QVERIFY(f.main.isVisible());
        QTRY_VERIFY(f.main.findChild<QuizController *>()->window() == nullptr);
        const QList<QByteArray> lines = f.log().split('\n');
        QCOMPARE(lines.size(), 2); // one line and the empty rest after its CR LF
        QVERIFY(lines[0].endsWith(";3;1; TUTTE;1;1004;1\r"));
        QVERIFY(!f.main.state().skipNextSave);
    }

    void intoEnglishTypingSpeechAndHelp()
    {
        Fixture f(vocabulary());
        f.main.state().orderMode = OrderMode::Backward;
        f.main.state().selectionPos = 3;
        QuizWindow *w = f.open(TestDirection::IntoEnglish);
        QCOMPARE(w->objectName(), "Form3");
        QCOMPARE(w->windowTitle(), "   Prova dal Tedesco all'Inglese");
        QCOMPARE(w->Label3->text(), "D A L    T E D E S C O");

        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->Textit->text(), "guten Morgen");
        // Enter in the answer box does nothing here.
        QTest::keyClick(w->Textin, Qt::Key_Return);
        QVERIFY(w->isVisible());

        answer(w, "goot");
        for (int i = 0; i < 10; ++i)
            w->Timer1_Timer();
        QVERIFY(!w->Command2->isVisibleTo(w));
        QCOMPARE(w->Command1->text(), "Traduci...");
        QCOMPARE(w->windowTitle(), "    Prova dall'Inglese ... (Tempo Limite = 12)");
        w->Timer1_Timer(); // tick 11
        QCOMPARE(w->Command1->text(), "Sei lento!");
        QVERIFY(w->Command2->isVisibleTo(w));
        QCOMPARE(w->labpunti->text(), "1000");

        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QVERIFY(w->aiuto->isVisibleTo(w));
        QCOMPARE(w->aiuto->text(), "good #######");
        QCOMPARE(w->labpunti->text(), "994");
        QCOMPARE(w->focusWidget(), w->Textin);

        // Corrected: the next tick hides help and hint.
        QTest::keyClick(w->Textin, Qt::Key_Backspace);
        QTest::keyClick(w->Textin, Qt::Key_Backspace);
        w->Timer1_Timer();
        QVERIFY(!w->Command2->isVisibleTo(w));
        QVERIFY(!w->aiuto->isVisibleTo(w));

        answer(w, "od morning");
        QCOMPARE(w->Command1->text(), "Un altro?");
        QCOMPARE(f.main.table().entry(3).mark, "c");
        QCOMPARE(w->Label4->text(), "Fatti =1 Critici =2");

        // Voce speaks the English box, here what was typed; a failure is told.
        QTest::mouseClick(w->Voce, Qt::LeftButton);
        QCOMPARE(f.speech.spoken, QStringList{"good morning"});
        f.speech.fail = true;
        QTest::mouseClick(w->Voce, Qt::LeftButton);
        QCOMPARE(f.desktop.boxes.size(), 1);
        QCOMPARE(f.desktop.boxes[0].text, "Qualche malfunzionamento...");
        QCOMPARE(f.desktop.boxes[0].title, "Attenzione");
        QCOMPARE(f.desktop.boxes[0].icon, DesktopInterface::Icon::Critical);
        QVERIFY(w->isVisible());

        for (int i = 0; i < 5; ++i)
            w->Timer2_Timer();
        QCOMPARE(w->Command1->text(), "Un altro?");
        w->Timer2_Timer();
        QCOMPARE(w->Command1->text(), "Allora?");
        QVERIFY(!w->Timer2->isActive());
        w->close();
    }

    void endOfListAndPendingEntry()
    {
        Fixture f(vocabulary());
        QuizWindow *w = f.open(TestDirection::FromEnglish);
        for (const char *a : {"Haus", "Hund"}) {
            QTest::mouseClick(w->Command1, Qt::LeftButton);
            answer(w, a);
        }
        // The third entry is left unanswered and the window closed.
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->Textin->text(), "good morning");
        w->close();
        QTRY_VERIFY(f.main.findChild<QuizController *>()->window() == nullptr);
        QCOMPARE(f.log().count('\n'), 1);

        // Reopened, it comes again; then the end of the list, cancelled.
        w = f.open(TestDirection::FromEnglish);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->Textin->text(), "good morning");
        answer(w, "guten Morgen");
        f.desktop.answers.enqueue(Answer::Cancel);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(f.desktop.texts(),
                 QStringList({"Terminati i vocaboli scelti ... ripartenza?",
                              "Vocaboli completati\r\nScegli nuove Opzioni dalla finestra "
                              "principale del programma"}));
        QVERIFY(!w->Command1->isVisibleTo(w));
        QVERIFY(w->Command3->isVisibleTo(w));
        // The selection is ready for the next pass.
        QCOMPARE(f.main.state().selection, QList<int>({1, 2, 3}));
        QCOMPARE(f.main.state().selectionPos, -1);
        w->close();
        QCOMPARE(f.log().count('\n'), 2);
    }

    void noHistoryWithoutAnswers()
    {
        Fixture f(vocabulary());
        QuizWindow *w = f.open(TestDirection::IntoEnglish);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        const MainWindow::Controls &c = f.main.controls();
        for (QLineEdit *box : {c.LEZ, c.CRI, c.INGL, c.ITAL})
            box->setText("x");
        w->close();
        QVERIFY(f.main.isVisible());
        QVERIFY(!QFile::exists(f.logPath()));
        // The main window's work area comes back empty.
        for (QLineEdit *box : {c.LEZ, c.CRI, c.INGL, c.ITAL})
            QVERIFY(box->text().isEmpty());
    }

    // Nothing ticks or blinks while the alert sounds or a text is spoken; the
    // timers go on afterwards with a full interval.
    void timersStandStillWhileBlocked()
    {
        Fixture f(vocabulary());
        f.main.state().soundsOn = true;
        QuizWindow *w = f.open(TestDirection::FromEnglish);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        answer(w, "Haus");
        QTest::mouseClick(w->Command1, Qt::LeftButton); // "dog", critical: blinking
        QCOMPARE(runningTimers(), "Timer1 Timer3");

        QStringList whilePlaying;
        f.desktop.whilePlaying = [&] { whilePlaying << runningTimers(); };
        answer(w, "x");
        QCOMPARE(f.desktop.wavesPlayed, QStringList{"alert.wav"});
        QCOMPARE(whilePlaying, QStringList{""});
        QCOMPARE(runningTimers(), "Timer1 Timer3");

        QTest::keyClick(w->Textit, Qt::Key_Backspace);
        answer(w, "Hund");
        QCOMPARE(runningTimers(), "Timer2 Timer3");
        QStringList whileSpeaking;
        f.speech.whileSpeaking = [&] {
            whileSpeaking << runningTimers();
            QThread::msleep(300);
        };
        QTest::mouseClick(w->Voce, Qt::LeftButton);
        QCOMPARE(f.speech.spoken, QStringList{"dog"});
        QCOMPARE(whileSpeaking, QStringList{""});
        QCOMPARE(runningTimers(), "Timer2 Timer3");
        QVERIFY(w->Timer2->remainingTime() > 700);

        // The close box is not answered while the window speaks; afterwards it is.
        f.speech.whileSpeaking = [&] { QVERIFY(!w->close()); };
        QTest::mouseClick(w->Voce, Qt::LeftButton);
        QVERIFY(w->isVisible());
        QCOMPARE(runningTimers(), "Timer2 Timer3");
        f.speech.whileSpeaking = nullptr;
        QVERIFY(w->close());
        QVERIFY(!w->Timer1->isActive() && !w->Timer2->isActive() && !w->Timer3->isActive());
        QTRY_VERIFY(f.main.findChild<QuizController *>()->window() == nullptr);
    }

    void saveAfterReturnStillSaves()
    {
        Fixture f(vocabulary());
        // Saved: the Save command is disabled until the table changes again.
        f.desktop.saveResults.enqueue(f.file);
        f.main.commands().menuSalva->trigger();
        QVERIFY(!f.main.commands().menuSalva->isEnabled());

        QuizWindow *w = f.open(TestDirection::FromEnglish);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QVERIFY(f.main.isVisible());
        QCOMPARE(f.desktop.saveDialogs.size(), 1);

        f.main.commands().menuSalva->setEnabled(true); // as after an edit
        f.desktop.saveResults.enqueue(f.file);
        f.main.commands().menuSalva->trigger();
        QCOMPARE(f.desktop.saveDialogs.size(), 2);
    }
};

QTEST_MAIN(TestQuizWindow)
#include "tst_quizwindow.moc"
