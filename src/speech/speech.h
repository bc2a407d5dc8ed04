#pragma once

#include <QString>

// Reads English texts aloud. speak() returns when the text has been spoken, or
// false when speech failed (no engine, no audio output, time bound reached);
// errorText() then tells why.
class SpeechOutput
{
public:
    virtual ~SpeechOutput() = default;
    virtual bool speak(const QString &text) = 0;
    virtual QString errorText() const = 0;
};
