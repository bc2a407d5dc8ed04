/*
 * Picks the sound setup from PAROLARIO_AUDIO; any other value, or none, falls back to whether Qt
 * lists an audio output.
 */
#include "testaudio.h"

#include <QAudioDevice>
#include <QMediaDevices>

TestAudio testAudio()
{
    const QByteArray setting = qgetenv("PAROLARIO_AUDIO");
    if (setting == "null-sink")
        return TestAudio::Output;
    if (setting == "none")
        return TestAudio::NoOutput;
    if (setting == "unavailable")
        return TestAudio::ServerFailed;
    return QMediaDevices::audioOutputs().isEmpty() ? TestAudio::NoOutput : TestAudio::Output;
}
