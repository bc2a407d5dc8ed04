/*
 * Checks parseCommandLine, which turns the argument list into an outcome (start, help, version,
 * convert or error), the file names involved, the text to print and an exit status. It also checks
 * findSoundFile, which looks up a sound by name, given a vocabulary folder and the program's
 * folder. initTestCase must run first, because it registers the built-in resources and sets the
 * application name and version that the help and version texts use. The sound test builds a
 * throwaway directory tree for each row and creates empty files, so only whether a file exists
 * decides which path is returned.
 */
#include "app/commandline.h"
#include "platform/soundfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// How the program starts: its command line, and where it finds its sounds in
// a build tree, in an installation and beside a vocabulary.
class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Registers the compiled-in resources so the ":/sounds/" fallback exists in this test
        // binary.
        Q_INIT_RESOURCE(parolario);
        QCoreApplication::setApplicationName(QStringLiteral("Parolario"));
        // The version row expects exactly "Parolario 8.0\n", which is built from these two values.
        QCoreApplication::setApplicationVersion(QStringLiteral("8.0"));
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLine::Outcome>("outcome");
        QTest::addColumn<QString>("file"); // for --converti: "IN -> OUT"
        QTest::addColumn<QStringList>("textHolds");

        using O = CommandLine::Outcome;
        // The first argument is the program itself, as in argv, and never counts as a vocabulary
        // file.
        const QString program = QStringLiteral("/usr/bin/parolario");
        const QString description = QStringLiteral("Allenatore di vocaboli");
        QTest::newRow("no arguments")
            << QStringList{program} << O::Start << QString() << QStringList();
        QTest::newRow("a vocabulary")
            << QStringList{program, QStringLiteral("lezioni 1.eng")} << O::Start
            << QStringLiteral("lezioni 1.eng") << QStringList();
        // "--" ends option parsing, so a name that starts with a dash is kept as a file name.
        QTest::newRow("a file name that looks like an option, after --")
            << QStringList{program, QStringLiteral("--"), QStringLiteral("-strano.eng")} << O::Start
            << QStringLiteral("-strano.eng") << QStringList();
        QTest::newRow("--help") << QStringList{program, QStringLiteral("--help")} << O::Help
                                << QString()
                                << QStringList{description, QStringLiteral("--version"),
                                               QStringLiteral("[FILE]"),
                                               QStringLiteral("--converti")};
        // Help is chosen even when a file name comes before the option.
        QTest::newRow("-h wins over a file")
            << QStringList{program, QStringLiteral("a.eng"), QStringLiteral("-h")} << O::Help
            << QString() << QStringList{description};
        QTest::newRow("--version")
            << QStringList{program, QStringLiteral("--version")} << O::Version << QString()
            << QStringList{QStringLiteral("Parolario 8.0\n")};
        QTest::newRow("unknown option: the error, then the help")
            << QStringList{program, QStringLiteral("--sconosciuta"), QStringLiteral("a.eng")}
            << O::Error << QString()
            << QStringList{QStringLiteral("parolario: "), QStringLiteral("sconosciuta"),
                           description};
        // An unknown option outranks --help: the result is an error naming the option, not the
        // help text.
        QTest::newRow("an unknown option spoils --help")
            << QStringList{program, QStringLiteral("--help"), QStringLiteral("-x")} << O::Error
            << QString() << QStringList{QStringLiteral("parolario: "), QStringLiteral("'x'")};
        QTest::newRow("--converti IN OUT")
            << QStringList{program, QStringLiteral("--converti"), QStringLiteral("a.csv"),
                           QStringLiteral("b.eng")}
            << O::Convert << QStringLiteral("a.csv -> b.eng") << QStringList();
        // The option's position doesn't matter. The two plain arguments become input and output in
        // the order they are given.
        QTest::newRow("--converti after its files")
            << QStringList{program, QStringLiteral("a.eng"), QStringLiteral("b.tsv"),
                           QStringLiteral("--converti")}
            << O::Convert << QStringLiteral("a.eng -> b.tsv") << QStringList();
        const QStringList twoFiles{
            QStringLiteral("parolario: --converti vuole due file: IN e OUT."), description};
        QTest::newRow("--converti with one file")
            << QStringList{program, QStringLiteral("--converti"), QStringLiteral("a.csv")}
            << O::Error << QString() << twoFiles;
        // Three files get the same two-file message, not the message reserved for two plain
        // vocabularies.
        QTest::newRow("--converti with three files: not the one-vocabulary error")
            << QStringList{program, QStringLiteral("--converti"), QStringLiteral("a.csv"),
                           QStringLiteral("b.eng"), QStringLiteral("c.eng")}
            << O::Error << QString() << twoFiles;
        QTest::newRow("two vocabularies")
            << QStringList{program, QStringLiteral("a.eng"), QStringLiteral("b.eng")} << O::Error
            << QString()
            << QStringList{
                   QStringLiteral("parolario: Si può aprire un solo vocabolario alla volta."),
                   description};
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Outcome, outcome);
        QFETCH(QString, file);
        QFETCH(QStringList, textHolds);

        const CommandLine commandLine = parseCommandLine(arguments);
        QCOMPARE(commandLine.outcome, outcome);
        // For a conversion, the file column holds "IN -> OUT". For other outcomes it holds the
        // vocabulary to open, which is empty when there is none.
        QCOMPARE(outcome == CommandLine::Outcome::Convert
                     ? commandLine.convertInput + QStringLiteral(" -> ") + commandLine.convertOutput
                     : commandLine.vocabularyFile,
                 file);
        // Only errors exit with status 1. Help and version exit with 0, like a normal start.
        QCOMPARE(commandLine.exitStatus(), outcome == CommandLine::Outcome::Error ? 1 : 0);
        for (const QString &part : textHolds)
            QVERIFY2(commandLine.text.contains(part), qPrintable(commandLine.text));
        if (outcome == CommandLine::Outcome::Error)
            QVERIFY(commandLine.text.startsWith(QStringLiteral("parolario: ")));
        // The version text must match exactly, not just contain the expected part.
        if (outcome == CommandLine::Outcome::Version)
            QCOMPARE(commandLine.text, textHolds.constFirst());
    }

    // An installation is <prefix>/bin/parolario with its data in
    // <prefix>/share/parolario; a build tree keeps sounds/ beside the program.
    void soundLookup_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("found");

        // Paths are relative to the temporary root. work stands for the vocabulary's folder and
        // bin for the program's, so the installed copy lies under share/parolario beside bin.
        const QString working = QStringLiteral("work/alert.wav");
        const QString beside = QStringLiteral("bin/sounds/alert.wav");
        const QString installed = QStringLiteral("share/parolario/sounds/alert.wav");
        QTest::newRow("installed only") << QStringList{installed} << installed;
        QTest::newRow("beside the program before installed")
            << QStringList{installed, beside} << beside;
        QTest::newRow("the vocabulary's folder first")
            << QStringList{installed, beside, working} << working;
        QTest::newRow("none on disk: the built-in copy")
            << QStringList() << QStringLiteral(":/sounds/alert.wav");
    }

    void soundLookup()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, found);

        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QDir prefix(root.path());
        // Both folders must exist even in rows that place no sound in them, since every row passes
        // them to findSoundFile.
        QVERIFY(prefix.mkpath(QStringLiteral("work")) && prefix.mkpath(QStringLiteral("bin")));
        for (const QString &relative : present) {
            QVERIFY(prefix.mkpath(QFileInfo(relative).path()));
            QFile file(prefix.filePath(relative));
            // Opening for writing creates an empty file, and the lookup only needs the file to
            // exist.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }

        // Resource paths begin with ':' and are kept as they are; the other paths are made
        // absolute under the temporary root.
        const QString expected = found.startsWith(u':') ? found : prefix.filePath(found);
        QCOMPARE(findSoundFile(QStringLiteral("alert.wav"), prefix.filePath(QStringLiteral("work")),
                               prefix.filePath(QStringLiteral("bin"))),
                 expected);
        // A name found nowhere, not even among the resources, gives an empty string.
        QCOMPARE(findSoundFile(QStringLiteral("nowhere.wav"),
                               prefix.filePath(QStringLiteral("work")),
                               prefix.filePath(QStringLiteral("bin"))),
                 QString());
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
