#include "qtspeech.h"

#include <QEventLoop>
#include <QLocale>
#include <QTextToSpeech>
#include <QTimer>

QtSpeech::QtSpeech() = default;
QtSpeech::~QtSpeech() = default;

bool QtSpeech::speak(const QString &text)
{
    m_error.clear();
    if (!m_engine) {
        const QStringList engines = QTextToSpeech::availableEngines();
        if (engines.isEmpty()) {
            m_error = QStringLiteral("nessun motore di sintesi vocale disponibile");
            return false;
        }
        const QString engine =
            engines.contains(QStringLiteral("flite")) ? QStringLiteral("flite") : engines.first();
        m_engine = std::make_unique<QTextToSpeech>(engine);
        m_engine->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    if (m_engine->state() == QTextToSpeech::Error) {
        m_error = m_engine->errorString();
        m_engine.reset(); // try afresh next time
        return false;
    }
    if (text.isEmpty())
        return true;

    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    bool started = false;
    bool failed = false;
    QObject::connect(&bound, &QTimer::timeout, &loop, [&] {
        failed = true;
        m_error = QStringLiteral("la sintesi vocale non ha risposto in tempo");
        loop.quit();
    });
    QObject::connect(m_engine.get(), &QTextToSpeech::stateChanged, &loop,
                     [&](QTextToSpeech::State state) {
                         if (state == QTextToSpeech::Speaking)
                             started = true;
                         else if (state == QTextToSpeech::Error) {
                             failed = true;
                             m_error = m_engine->errorString();
                             loop.quit();
                         } else if (state == QTextToSpeech::Ready && started)
                             loop.quit();
                     });
    bound.start(TimeBoundMs);
    m_engine->say(text);
    // Synchronous: wait for the end of the text without reacting to the user.
    if (m_engine->state() == QTextToSpeech::Error) {
        failed = true;
        m_error = m_engine->errorString();
    } else if (m_engine->state() == QTextToSpeech::Speaking || !started) {
        started = started || m_engine->state() == QTextToSpeech::Speaking;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (failed) {
        m_engine->stop();
        m_engine.reset();
        return false;
    }
    return true;
}
