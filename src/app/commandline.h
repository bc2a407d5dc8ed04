#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of the program: start the windows (perhaps with a
// vocabulary to open), or print a text and end at once.
struct CommandLine
{
    enum class Outcome {
        Start,   // start the windows
        Help,    // print text on standard output, end with status 0
        Version, // print text on standard output, end with status 0
        Error,   // print text on standard error, end with status 1
        Convert, // convert convertInput into convertOutput, no windows
    };

    Outcome outcome = Outcome::Start;
    // The vocabulary named on the command line, as given; empty for none.
    QString vocabularyFile;
    // --converti IN OUT: the file to read and the file to write.
    QString convertInput, convertOutput;
    // The help, the version, or the error followed by the help.
    QString text;

    int exitStatus() const { return outcome == Outcome::Error ? 1 : 0; }
};

// Reads the arguments of the program (the first one is the program itself):
// `parolario [FILE]`, `parolario --converti IN OUT`, -h/--help and -v/--version. The texts come
// from the application's name and version and from the translators installed.
CommandLine parseCommandLine(const QStringList &arguments);
