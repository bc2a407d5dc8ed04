#pragma once

// The sound a test suite runs with. ctest runs each suite that speaks with the
// real engine twice: through scripts/with-pulseaudio, which starts a private
// PulseAudio with a null sink (PAROLARIO_AUDIO=null-sink, or "unavailable"
// when that server could not start), and with no reachable sound server at all
// (PAROLARIO_AUDIO=none). Run by hand, a suite takes the machine as it is.
enum class TestAudio {
    Output,      // Qt has an audio output: speech must work
    NoOutput,    // no sound server: speech must refuse and report it
    ServerFailed // the private server could not start: skip what needs sound
};
TestAudio testAudio();

// The message of a skipped test when the private server could not start.
inline constexpr char serverFailedMessage[] =
    "PulseAudio could not start on this machine (see the with-pulseaudio message above): "
    "real speech is not tested here";
