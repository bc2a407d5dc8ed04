#pragma once

#include <QString>

// Reads English texts aloud. speak() returns when the text has been spoken, or
// false when speech failed (no engine, no audio output, time bound reached);
// errorText() then tells why. isAvailable() says beforehand whether speech can
// work at all: an engine is installed and there is an audio output to hear it
// on (errorText() tells why not). A caller that depends on being heard, such as
// dictation, asks it first; the others just speak and report a failure.
class SpeechOutput
{
public:
    virtual ~SpeechOutput() = default;
    virtual bool isAvailable() = 0;
    virtual bool speak(const QString &text) = 0;
    virtual QString errorText() const = 0;
};
