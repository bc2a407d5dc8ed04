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
    // How long the end of a text waits for the engine to turn Ready after its
    // final playback error.
    static constexpr int EndGraceMs = 1000;

private:
    bool createEngine();
    void setEngineError();

    std::unique_ptr<QTextToSpeech> m_engine;
    QString m_error;
};
