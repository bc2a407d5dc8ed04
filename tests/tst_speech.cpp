#include "speech/gui/qtspeech.h"
#include "testaudio.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// What reaches the null sink, recorded from its monitor as 16-bit mono.
class SinkRecorder
{
public:
    static constexpr int Rate = 16000;

    bool start()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("parec"));
        if (program.isEmpty())
            return false;
        m_process.start(program,
                        {QStringLiteral("--device=null.monitor"), QStringLiteral("--format=s16le"),
                         QStringLiteral("--rate=%1").arg(Rate), QStringLiteral("--channels=1"),
                         QStringLiteral("--raw"), QStringLiteral("--latency-msec=20")});
        if (!m_process.waitForStarted())
            return false;
        // The monitor delivers silence while nothing plays.
        return QTest::qWaitFor([this] { return collect(), m_samples.size() >= Rate / 10; }, 10000);
    }
    ~SinkRecorder()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    void clear()
    {
        collect();
        m_samples.clear();
    }
    // The loudest sample recorded since clear().
    int peak()
    {
        collect();
        int loudest = 0;
        for (const qint16 sample : m_samples)
            loudest = std::max(loudest, std::abs(int(sample)));
        return loudest;
    }
    // Whether the last tenth of a second recorded was silent.
    bool quiet()
    {
        collect();
        if (m_samples.size() < Rate / 10)
            return false;
        return std::all_of(m_samples.end() - Rate / 10, m_samples.end(),
                           [](qint16 sample) { return std::abs(int(sample)) < Silence; });
    }

    static constexpr int Silence = 200;

private:
    void collect()
    {
        m_pending += m_process.readAllStandardOutput();
        const qsizetype whole = m_pending.size() / 2;
        if (whole == 0)
            return;
        const qsizetype first = m_samples.size();
        m_samples.resize(first + whole);
        std::memcpy(m_samples.data() + first, m_pending.constData(), size_t(whole) * 2);
        m_pending.remove(0, whole * 2);
    }

    QProcess m_process;
    QByteArray m_pending;
    QList<qint16> m_samples;
};

} // namespace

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

    // Words spoken one after another are each really heard at full level, not
    // cut to a click. Some of them ("house", "good morning", "hello") make the
    // engine stop its output early unless speech works around it.
    void eachWordIsHeard()
    {
        if (testAudio() != TestAudio::Output)
            QSKIP("needs an audio output");
        SinkRecorder recorder;
        if (!recorder.start())
            QSKIP("cannot record the null sink (parec from pulseaudio-utils is needed)");

        const QStringList words{QStringLiteral("house"), QStringLiteral("family"),
                                QStringLiteral("house"), QStringLiteral("good morning"),
                                QStringLiteral("hello")};
        for (const QString &word : words) {
            // The previous word has died away before the next one is judged.
            QTRY_VERIFY_WITH_TIMEOUT(recorder.quiet(), 10000);
            recorder.clear();
            QVERIFY2(m_speech.speak(word), qPrintable(m_speech.errorText()));
            // Spoken speech peaks in the thousands; a cut word leaves a click
            // below a hundred.
            QTRY_VERIFY2_WITH_TIMEOUT(
                recorder.peak() > 3000,
                qPrintable(word + QStringLiteral(": peak ") + QString::number(recorder.peak())),
                5000);
        }
    }
};

QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
