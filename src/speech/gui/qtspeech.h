#pragma once

#include "speech/speech.h"

#include <memory>

class QTextToSpeech;

// Speech over Qt TextToSpeech with the offline flite engine. The engine is
// created on first use, so the program starts without one.
class QtSpeech : public SpeechOutput
{
public:
    QtSpeech();
    ~QtSpeech() override;
    bool isAvailable() override;
    bool speak(const QString &text) override;
    QString errorText() const override { return m_error; }

    static constexpr int TimeBoundMs = 30000;
    // How long a text cut short by the engine waits for it to turn Ready.
    static constexpr int EndGraceMs = 1000;

private:
    enum class Attempt { Played, Cut, Failed };
    Attempt speakOnce(const QString &text);
    bool createEngine();
    void setEngineError();

    std::unique_ptr<QTextToSpeech> m_engine;
    QString m_error;
};
