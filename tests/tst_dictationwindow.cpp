// The dictation test in the windows, over the scripted desktop and speech: its
// command beside the other tests, the refusal without speech, and the window
// as a learner uses it (heard at once and again, typed, scored, next entry).
#include "data/vocabularyfile.h"
#include "mainwindowfixture.h"
#include "quiz/gui/quizwindow.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using namespace Qt::Literals::StringLiterals;

class TestDictationWindow : public QObject
{
    Q_OBJECT

    struct Fixture : MainWindowFixture
    {
        QAction *dictationAction = find<QAction>("menuDettato");
        QToolButton *dictationButton = find<QToolButton>("BottBarDettato");
        QString file;

        explicit Fixture(const QString &path) : file(path) { open(path); }
        QByteArray log() const
        {
            QFile f(file.chopped(4) + u".log"_s);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }
    };

    // The dictation window and its controls, found by their object names.
    struct Dictation
    {
        QuizWindow *window;
        template <class T> T *find(const char *name) const
        {
            T *found = window->findChild<T *>(QString::fromUtf8(name));
            if (!found)
                qFatal("no control named %s", name);
            return found;
        }
        QLineEdit *englishBox = find<QLineEdit>("Textin"), *questionBox = find<QLineEdit>("Textit");
        QLabel *englishSideLabel = find<QLabel>("Label2"), *otherSideLabel = find<QLabel>("Label3"),
               *pointsLabel = find<QLabel>("labpunti"), *lessonLabel = find<QLabel>("Lablez");
        QPushButton *nextButton = find<QPushButton>("Command1"),
                    *speakButton = find<QPushButton>("Voce"),
                    *repeatButton = find<QPushButton>("Ripeti");
        QList<QTimer *> clocks{find<QTimer>("Timer1"), find<QTimer>("Timer2"),
                               find<QTimer>("Timer3")};

        QStringList runningClocks() const
        {
            QStringList names;
            for (QTimer *t : clocks)
                if (t->isActive())
                    names << t->objectName();
            return names;
        }
    };

    QTemporaryDir m_dir;
    int m_files = 0;

    // A fresh vocabulary per test: an entry with a note that is not heard, a
    // critical one and a plain one.
    QString vocabulary()
    {
        const QString path = m_dir.filePath(u"dettato%1.eng"_s.arg(++m_files));
        const QList<VocabularyEntry> rows = {{"01", " ", "(to) go", "andare"},
                                             {"01", "c", "house", "casa"},
                                             {"02", " ", "good morning", "buongiorno"}};
        if (!writeVocabularyFile(path, rows, 3).ok)
            qFatal("cannot write the vocabulary");
        return path;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Enabled and disabled with the other tests; its button stands right after
    // theirs.
    void commandGoesWithTheTests()
    {
        MainWindowFixture empty;
        auto *dictationButton = empty.find<QToolButton>("BottBarDettato");
        QVERIFY(!empty.find<QAction>("menuDettato")->isEnabled());
        QVERIFY(!dictationButton->isEnabled());

        Fixture f(vocabulary());
        QVERIFY(f.enabledCommands().contains(u"menuDettato"_s));
        QVERIFY(f.dictationButton->isEnabled());
        QCOMPARE(MainWindowFixture::caption(f.dictationAction), u"Dettato (ascolta e scrivi)"_s);
        const QList<QAction *> bar = f.find<QToolBar>("BottBar")->actions();
        QCOMPARE(bar.indexOf(f.dictationAction), bar.indexOf(f.fromEnglishAction) + 1);

        for (QAction *view : {f.editAction, f.historyAction}) {
            view->trigger();
            QCOMPARE(f.dictationAction->isEnabled(), f.intoEnglishAction->isEnabled());
            QVERIFY(!f.dictationButton->isEnabled());
            view->trigger();
        }
        QVERIFY(f.dictationButton->isEnabled());
    }

    void refusesWithoutSpeech()
    {
        Fixture f(vocabulary());
        f.speech.available = false;
        const AppState before = f.window.state();
        const QStringList commands = f.enabledCommands();

        f.dictationButton->click();
        QCOMPARE(f.desktop.boxes.size(), 1);
        QCOMPARE(f.desktop.boxes[0].text,
                 u"La voce non è disponibile: il dettato ha bisogno dell'audio"_s);
        QCOMPARE(f.desktop.boxes[0].title, u"Attenzione"_s);
        QCOMPARE(f.desktop.boxes[0].buttons, DesktopInterface::Buttons::Ok);
        QVERIFY(f.window.quizWindow() == nullptr);
        QVERIFY(f.window.isVisible());
        QVERIFY(f.speech.spoken.isEmpty());
        QCOMPARE(f.enabledCommands(), commands);
        QCOMPARE(f.window.state().selection, before.selection);
        QCOMPARE(f.window.state().selectionPos, before.selectionPos);
        QCOMPARE(f.window.state().points, before.points);
        // The written tests still open.
        f.intoEnglishAction->trigger();
        QVERIFY(f.window.quizWindow() != nullptr);
        f.window.quizWindow()->close();
    }

    void heardTypedScoredNext()
    {
        Fixture f(vocabulary());
        f.dictationButton->click();
        QVERIFY(f.window.quizWindow());
        Dictation w{f.window.quizWindow()};
        QVERIFY(!f.window.isVisible());
        QCOMPARE(w.window->windowTitle(), u"   Dettato dall'Inglese"_s);
        QCOMPARE(w.englishSideLabel->text(), u"S C R I V I   I N   I N G L E S E"_s);
        QCOMPARE(w.otherSideLabel->text(), u"A S C O L T A"_s);
        QVERIFY(!w.repeatButton->isVisibleTo(w.window));
        QVERIFY(f.speech.spoken.isEmpty());

        // "Vai!": the entry is heard at once, never shown; the clocks stand
        // still while it is spoken and run afterwards.
        QStringList clocksWhileSpeaking;
        f.speech.whileSpeaking = [&] { clocksWhileSpeaking << w.runningClocks().join(u' '); };
        QTest::mouseClick(w.nextButton, Qt::LeftButton);
        QCOMPARE(f.speech.spoken, QStringList{u"go"_s});
        QCOMPARE(clocksWhileSpeaking, QStringList{QString()});
        QCOMPARE(w.runningClocks(), QStringList{u"Timer1"_s});
        QVERIFY(w.questionBox->text().isEmpty());
        QVERIFY(w.questionBox->isReadOnly());
        QCOMPARE(w.lessonLabel->text(), u"Lez/Num 01/1"_s);
        QVERIFY(w.repeatButton->isVisibleTo(w.window));
        QCOMPARE(w.window->focusWidget(), w.englishBox);

        // "Ripeti" and F5 speak it again.
        QTest::mouseClick(w.repeatButton, Qt::LeftButton);
        w.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window));
        QTest::keyClick(w.englishBox, Qt::Key_F5); // the button's click follows shortly
        QTRY_COMPARE(f.speech.spoken, QStringList({u"go"_s, u"go"_s, u"go"_s}));
        QCOMPARE(w.runningClocks(), QStringList{u"Timer1"_s});

        // What was heard, typed letter by letter, scores; the note is not needed.
        QTest::keyClicks(w.englishBox, u"go"_s);
        QCOMPARE(w.nextButton->text(), u"Un altro?"_s);
        QCOMPARE(w.pointsLabel->text(), u"1002"_s);
        QVERIFY(f.desktop.boxes.isEmpty()); // no synonyms box for the heard form

        // The next entry, a critical one, is heard as soon as it comes.
        clocksWhileSpeaking.clear();
        QTest::mouseClick(w.nextButton, Qt::LeftButton);
        QCOMPARE(f.speech.spoken.last(), u"house"_s);
        QCOMPARE(clocksWhileSpeaking, QStringList{QString()});
        QCOMPARE(w.runningClocks(), QStringList({u"Timer1"_s, u"Timer3"_s}));
        QVERIFY(w.englishBox->text().isEmpty());

        // A speech failure is told as for "Voce"; the test goes on.
        f.speech.fail = true;
        QTest::mouseClick(w.repeatButton, Qt::LeftButton);
        QCOMPARE(f.desktop.texts(), QStringList{u"Qualche malfunzionamento..."_s});
        QCOMPARE(f.desktop.boxes[0].title, u"Attenzione"_s);
        QCOMPARE(f.desktop.boxes[0].icon, DesktopInterface::Icon::Critical);
        QVERIFY(w.window->isVisible());
        f.speech.fail = false;

        QTest::keyClicks(w.englishBox, u"house"_s);
        QCOMPARE(w.pointsLabel->text(), u"1007"_s);
        // "Voce" speaks the English box, as in the test into English.
        QVERIFY(w.speakButton->isVisibleTo(w.window));
        QTest::mouseClick(w.speakButton, Qt::LeftButton);
        QCOMPARE(f.speech.spoken.last(), u"house"_s);

        // The end of the list: nothing left to hear.
        QTest::mouseClick(w.nextButton, Qt::LeftButton);
        QTest::keyClicks(w.englishBox, u"good morning"_s);
        f.desktop.answers.enqueue(DesktopInterface::Answer::Cancel);
        const qsizetype spokenBefore = f.speech.spoken.size();
        QTest::mouseClick(w.nextButton, Qt::LeftButton);
        QVERIFY(!w.repeatButton->isVisibleTo(w.window));
        QCOMPARE(f.speech.spoken.size(), spokenBefore);

        // The history line is written as for the other tests: three done, the
        // critical entry answered in time and so cleared.
        w.window->close();
        QTRY_VERIFY(f.window.quizWindow() == nullptr);
        QVERIFY(f.window.isVisible());
        const QList<QByteArray> lines = f.log().split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].endsWith(";3;0; TUTTE;3;1019;0\r"), lines[0].constData());
    }
};

QTEST_MAIN(TestDictationWindow)
#include "tst_dictationwindow.moc"
