// The windows that speak, over the real engine. ctest runs this suite with a
// private sound server (the texts are really spoken into a null sink) and with
// no sound server at all: then the listening list and "Voce" tell of the
// failure, and dictation does not open.
#include "app/gui/mainwindow.h"
#include "data/vocabularyfile.h"
#include "fakedesktop.h"
#include "mainwindowfixture.h"
#include "quiz/gui/quizwindow.h"
#include "speech/gui/qtspeech.h"
#include "testaudio.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The real engine, with a record of each text it was given and whether it was
// spoken.
class RecordingSpeech : public SpeechOutput
{
public:
    QStringList spoken;
    QList<bool> results;
    bool isAvailable() override { return m_engine.isAvailable(); }
    bool speak(const QString &text) override
    {
        spoken << text;
        results << m_engine.speak(text);
        return results.last();
    }
    QString errorText() const override { return m_engine.errorText(); }

private:
    QtSpeech m_engine;
};

const QString speechFailure = u"Qualche malfunzionamento..."_s;

} // namespace

class TestSpeechWindows : public QObject
{
    Q_OBJECT

    // A main window over the scripted desktop and the real engine, with a
    // vocabulary of three entries open.
    struct Fixture
    {
        FakeDesktop desktop;
        RecordingSpeech speech;
        MainWindow window{desktop, speech};

        explicit Fixture(const QString &file)
        {
            window.show();
            desktop.openResults.enqueue(file);
            command("menuApri")->trigger();
        }
        QAction *command(const char *name) const
        {
            return window.findChild<QAction *>(QString::fromUtf8(name));
        }
        template <class T> T *inTest(const char *name) const
        {
            return window.quizWindow()->findChild<T *>(QString::fromUtf8(name));
        }
    };

    QTemporaryDir m_dir;
    QString m_file;
    bool m_output = false;

    // What one speaking step must come to: spoken with an output, else the box.
    void checkSpoken(const Fixture &f, const QStringList &texts, const QString &failure)
    {
        QCOMPARE(f.speech.spoken, texts);
        QCOMPARE(f.speech.results, QList<bool>(texts.size(), m_output));
        if (m_output)
            QCOMPARE(f.desktop.texts(), QStringList());
        else
            QCOMPARE(f.desktop.texts(), QStringList(texts.size(), failure));
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (testAudio() == TestAudio::ServerFailed)
            QSKIP(serverFailedMessage);
        m_output = testAudio() == TestAudio::Output;
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(u"voce.eng"_s);
        const QList<VocabularyEntry> rows = {{"01", " ", "house", "casa"},
                                             {"01", " ", "(to) go", "andare"},
                                             {"02", " ", "good morning", "buongiorno"}};
        QVERIFY(writeVocabularyFile(m_file, rows, 3).ok);
    }

    void listeningListRowClick()
    {
        Fixture f(m_file);
        f.command("menuAscolta")->trigger();
        MainWindowFixture::clickRow(f.window.findChild<QTreeView *>(u"ListaVoci"_s), 3);
        checkSpoken(f, {u"good morning"_s}, speechFailure);
        QCOMPARE(f.window.mode(), MainWindow::Mode::Listening);
    }

    void voiceInATestWindow()
    {
        Fixture f(m_file);
        f.command("menuToEng")->trigger();
        QVERIFY(f.window.quizWindow());
        QTest::mouseClick(f.inTest<QPushButton>("Command1"), Qt::LeftButton);
        QTest::keyClicks(f.window.quizWindow()->answerBox(), u"house"_s);
        QTest::mouseClick(f.inTest<QPushButton>("Voce"), Qt::LeftButton);
        checkSpoken(f, {u"house"_s}, speechFailure);
        QVERIFY(f.window.quizWindow()->isVisible());
        f.window.quizWindow()->close();
    }

    void dictation()
    {
        Fixture f(m_file);
        f.command("menuDettato")->trigger();
        if (!m_output) {
            QCOMPARE(f.desktop.texts(),
                     QStringList{u"La voce non è disponibile: il dettato ha bisogno dell'audio"_s});
            QVERIFY(f.window.quizWindow() == nullptr);
            QVERIFY(f.speech.spoken.isEmpty());
            return;
        }
        QVERIFY(f.window.quizWindow());
        auto *next = f.inTest<QPushButton>("Command1");
        QTest::mouseClick(next, Qt::LeftButton);
        QTest::mouseClick(f.inTest<QPushButton>("Ripeti"), Qt::LeftButton);
        checkSpoken(f, {u"house"_s, u"house"_s}, QString());

        QTest::keyClicks(f.window.quizWindow()->answerBox(), u"house"_s);
        QCOMPARE(next->text(), u"Un altro?"_s);
        QCOMPARE(f.inTest<QLabel>("labpunti")->text(), u"1005"_s);
        QTest::mouseClick(next, Qt::LeftButton);
        QTest::keyClicks(f.window.quizWindow()->answerBox(), u"go"_s);
        QCOMPARE(next->text(), u"Un altro?"_s);
        QCOMPARE(f.inTest<QLabel>("labpunti")->text(), u"1007"_s);
        checkSpoken(f, {u"house"_s, u"house"_s, u"go"_s}, QString());
        f.window.quizWindow()->close();
    }
};

QTEST_MAIN(TestSpeechWindows)
#include "tst_speechwindows.moc"
