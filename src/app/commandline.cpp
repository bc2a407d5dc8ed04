/*
 * Turns the program's arguments into a CommandLine. A QCommandLineParser knows the help, version
 * and --converti options and an optional FILE, and the first branch that matches decides the
 * outcome. So help wins over version, version over conversion, and conversion over opening a file.
 * A parse error or a wrong count of files gives Error, whose text is the message followed by the
 * help.
 */
#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Allenatore di vocaboli inglesi per chi parla italiano."));
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Mostra questo aiuto ed esce."));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Mostra la versione ed esce."));
    const QCommandLineOption convertOption(
        QStringLiteral("converti"),
        QStringLiteral("--converti IN OUT: converte il file IN nel file OUT (formati scelti "
                       "dall'estensione, per esempio .eng, .csv, .tsv) ed esce, senza finestre."));
    parser.addOption(helpOption);
    parser.addOption(versionOption);
    parser.addOption(convertOption);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Il vocabolario (.eng) da aprire all'avvio."),
                                 QStringLiteral("[FILE]"));

    // Each outcome is one branch below; an error is the error, then the help.
    CommandLine result;
    // The program is named by the file name of the first argument, so "/usr/bin/parolario" gives
    // "parolario"; an empty argument list falls back to "parolario".
    const auto fail = [&](const QString &error) {
        const QString program = arguments.isEmpty() ? QStringLiteral("parolario")
                                                    : QFileInfo(arguments.first()).fileName();
        result.outcome = CommandLine::Outcome::Error;
        result.text =
            program + QStringLiteral(": ") + error + QStringLiteral("\n\n") + parser.helpText();
    };
    // An unknown option such as "--x" fails here, and the parser's own message comes first in the
    // text.
    if (!parser.parse(arguments)) {
        fail(parser.errorText());
    } else if (parser.isSet(helpOption)) {
        result.outcome = CommandLine::Outcome::Help;
        result.text = parser.helpText();
    } else if (parser.isSet(versionOption)) {
        result.outcome = CommandLine::Outcome::Version;
        result.text = QCoreApplication::applicationName() + u' ' +
                      QCoreApplication::applicationVersion() + u'\n';
    } else if (parser.isSet(convertOption)) {
        // --converti takes no value of its own: IN and OUT are the two positional arguments, so
        // "--converti a.eng b.csv" reads a.eng and writes b.csv, while one or three files is an
        // error.
        const QStringList files = parser.positionalArguments();
        if (files.size() != 2) {
            fail(QStringLiteral("--converti vuole due file: IN e OUT."));
        } else {
            result.outcome = CommandLine::Outcome::Convert;
            result.convertInput = files.at(0);
            result.convertOutput = files.at(1);
        }
    } else if (parser.positionalArguments().size() > 1) {
        fail(QStringLiteral("Si può aprire un solo vocabolario alla volta."));
    } else if (!parser.positionalArguments().isEmpty()) {
        result.vocabularyFile = parser.positionalArguments().constFirst();
    }
    return result;
}
