#include "speech/gui/qtspeech.h"
#include "testaudio.h"

#include <QElapsedTimer>
#include <QTest>

// The real speech path over the installed engine. ctest runs this suite with a
// private sound server (the texts are really spoken into a null sink) and with
// no sound server at all (speech must refuse and say why, not hang or succeed).
class TestSpeech : public QObject
{
    Q_OBJECT

    QtSpeech m_speech; // one engine for the whole run, as in the program

private Q_SLOTS:
    void initTestCase()
    {
        if (testAudio() == TestAudio::ServerFailed)
            QSKIP(serverFailedMessage);
    }

    void availability()
    {
        const bool output = testAudio() == TestAudio::Output;
        QCOMPARE(m_speech.isAvailable(), output);
        QCOMPARE(m_speech.errorText(),
                 output ? QString() : QStringLiteral("nessuna uscita audio disponibile"));
    }

    void speak_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("heardWithoutOutput"); // nothing to hear: done at once

        QTest::newRow("word") << QStringLiteral("house") << false;
        QTest::newRow("question with a note") << QStringLiteral("how are you? [informal]") << false;
        QTest::newRow("accented") << QStringLiteral("café au lait") << false;
        QTest::newRow("empty text") << QString() << true;
        QTest::newRow("again after the empty text") << QStringLiteral("good morning") << false;
    }
    // Each text in turn on the same engine: it is kept after a success and made
    // afresh after a failure.
    void speak()
    {
        QFETCH(QString, text);
        QFETCH(bool, heardWithoutOutput);
        const bool output = testAudio() == TestAudio::Output;

        QElapsedTimer clock;
        clock.start();
        const bool spoken = m_speech.speak(text);
        const qint64 elapsed = clock.elapsed();

        QVERIFY2(elapsed < QtSpeech::TimeBoundMs, qPrintable(QString::number(elapsed)));
        QCOMPARE(spoken, output || heardWithoutOutput);
        if (spoken)
            QCOMPARE(m_speech.errorText(), QString());
        else
            QVERIFY(!m_speech.errorText().isEmpty());
    }
};

QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
