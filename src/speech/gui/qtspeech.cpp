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

    // The engine reports Speaking once the first sound reaches the output and
    // Ready at the end. Qt 6.4's flite engine also reports a playback Error
    // after the last sound, when it hands the output an empty final piece; it
    // then turns Ready by itself. An Error after Speaking therefore ends the
    // text like Ready does. An Error before any sound is a real failure.
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    bool started = false;
    bool endedWithError = false;
    bool failed = false;
    QObject::connect(&bound, &QTimer::timeout, &loop, [&] {
        if (!endedWithError) {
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
            } else if (!endedWithError) {
                // Wait a moment for its own Ready, so the next text finds the
                // engine ready.
                endedWithError = true;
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
        return false;
    }
    return true;
}

void QtSpeech::setEngineError()
{
    m_error = m_engine->errorString();
    if (m_error.isEmpty())
        m_error = QStringLiteral("la sintesi vocale non è riuscita");
}
