#include "qtspeech.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QLocale>
#include <QMediaDevices>
#include <QTextToSpeech>
#include <QTimer>

QtSpeech::QtSpeech() = default;
QtSpeech::~QtSpeech() = default;

bool QtSpeech::createEngine()
{
    if (m_engine)
        return true;
    const QStringList engines = QTextToSpeech::availableEngines();
    if (engines.isEmpty()) {
        m_error = QStringLiteral("nessun motore di sintesi vocale disponibile");
        return false;
    }
    const QString engine =
        engines.contains(QStringLiteral("flite")) ? QStringLiteral("flite") : engines.first();
    m_engine = std::make_unique<QTextToSpeech>(engine);
    m_engine->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    return true;
}

bool QtSpeech::isAvailable()
{
    m_error.clear();
    if (!createEngine())
        return false;
    // The engine plays through the default audio output; with none it fails
    // at the first word.
    if (QMediaDevices::audioOutputs().isEmpty()) {
        m_error = QStringLiteral("nessuna uscita audio disponibile");
        return false;
    }
    return true;
}

bool QtSpeech::speak(const QString &text)
{
    m_error.clear();
    if (!createEngine())
        return false;
    if (m_engine->state() == QTextToSpeech::Error) {
        setEngineError();
        m_engine.reset(); // try afresh next time
        return false;
    }
    if (text.isEmpty())
        return true;

    // The flite engine streams its sound in pieces of 20 ms. When a text's
    // length is a whole number of pieces, the last piece is empty; the engine
    // takes the empty write for a playback error and stops the output at once,
    // so almost nothing of the text is heard. The length depends on the pace,
    // so such a text is spoken again at a minutely different pace, which no
    // ear tells apart.
    static constexpr double paces[] = {0.0, 0.01, 0.03, -0.01, 0.05};
    Attempt result = Attempt::Cut;
    for (const double pace : paces) {
        m_engine->setRate(pace);
        result = speakOnce(text);
        if (result != Attempt::Cut)
            break;
    }
    if (m_engine)
        m_engine->setRate(0.0);
    if (result == Attempt::Cut)
        m_error = QStringLiteral("la sintesi vocale si è interrotta");
    return result == Attempt::Played;
}

QtSpeech::Attempt QtSpeech::speakOnce(const QString &text)
{
    // The engine reports Speaking once the first sound reaches the output and
    // Ready when the output has played it all. An Error before any sound is a
    // real failure; an Error after Speaking means the engine stopped its
    // output in the middle of the text (see speak()). It then turns Ready by
    // itself, which is awaited so that the next text finds it ready.
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    bool started = false;
    bool cut = false;
    bool failed = false;
    QObject::connect(&bound, &QTimer::timeout, &loop, [&] {
        if (!cut) {
            failed = true;
            m_error = QStringLiteral("la sintesi vocale non ha risposto in tempo");
        }
        loop.quit();
    });
    const auto follow = [&](QTextToSpeech::State state) {
        if (state == QTextToSpeech::Speaking) {
            started = true;
        } else if (state == QTextToSpeech::Error) {
            if (!started) {
                failed = true;
                setEngineError();
                loop.quit();
            } else if (!cut) {
                cut = true;
                bound.start(EndGraceMs);
            }
        } else if (state == QTextToSpeech::Ready && started) {
            loop.quit();
        }
    };
    QObject::connect(m_engine.get(), &QTextToSpeech::stateChanged, &loop, follow);
    bound.start(TimeBoundMs);
    m_engine->say(text);
    // Synchronous: wait for the end of the text without reacting to the user.
    if (m_engine->state() == QTextToSpeech::Error && !started) {
        failed = true;
        setEngineError();
    } else if (!(started && m_engine->state() == QTextToSpeech::Ready)) {
        started = started || m_engine->state() == QTextToSpeech::Speaking;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (failed) {
        // Nothing was played: the engine can go, and a new one is made for
        // the next text. (An engine that has played must not be destroyed
        // while its output winds down.)
        if (!started) {
            m_engine.reset();
        } else {
            m_engine->stop();
        }
        return Attempt::Failed;
    }
    return cut ? Attempt::Cut : Attempt::Played;
}

void QtSpeech::setEngineError()
{
    m_error = m_engine->errorString();
    if (m_error.isEmpty())
        m_error = QStringLiteral("la sintesi vocale non è riuscita");
}
