#include "application.h"

#include "app/commandline.h"
#include "app/gui/mainwindow.h"
#include "app/gui/splash.h"
#include "exchange/exchange.h"
#include "platform/gui/qtdesktop.h"
#include "speech/gui/qtspeech.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace {
// True when a display is set and, for a local X display, its server is there.
bool displayAvailable()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return false;
    if (!display.startsWith(u':'))
        return true; // a remote display: let the connection tell
    const QString number = display.mid(1).section(u'.', 0, 0);
    return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + number);
}

// Qt's own texts (the buttons of the message boxes, the file dialogs, the
// command-line errors) in Italian.
void installItalianQtTexts(QCoreApplication &app)
{
    auto *qtTexts = new QTranslator(&app);
    if (qtTexts->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
}
// Names the program, puts Qt's texts in Italian and reads the command line.
CommandLine readCommandLine(QCoreApplication &app)
{
    QCoreApplication::setApplicationName(QStringLiteral("Parolario"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PAROLARIO_VERSION));
    installItalianQtTexts(app);
    return parseCommandLine(QCoreApplication::arguments());
}

// Prints the help, the version or the error of the command line, or converts
// the two files it names; returns the exit status.
int answerCommandLine(const CommandLine &commandLine)
{
    if (commandLine.outcome == CommandLine::Outcome::Convert) {
        QTextStream err(stderr);
        return convertVocabularyFiles(commandLine.convertInput, commandLine.convertOutput, err);
    }
    const QByteArray text = commandLine.text.toLocal8Bit();
    std::fputs(text.constData(),
               commandLine.outcome == CommandLine::Outcome::Error ? stderr : stdout);
    return commandLine.exitStatus();
}
} // namespace

int runParolario(int argc, char *argv[])
{
    // Resources live in the static gui library; keep them linked in.
    Q_INIT_RESOURCE(parolario);

    // Without a display Qt would abort with a long message; say it in one
    // sentence. The help, the version and a conversion need no display.
    if (!displayAvailable()) {
        QCoreApplication app(argc, argv);
        const CommandLine commandLine = readCommandLine(app);
        if (commandLine.outcome != CommandLine::Outcome::Start)
            return answerCommandLine(commandLine);
        std::fputs("Parolario needs a display and none is available here: run it on a desktop, "
                   "or start it with xvfb-run.\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // Qt's own options (-platform, -style ...) are gone from the arguments by now.
    const CommandLine commandLine = readCommandLine(app);
    if (commandLine.outcome != CommandLine::Outcome::Start)
        return answerCommandLine(commandLine);
    QGuiApplication::setDesktopFileName(QStringLiteral(PAROLARIO_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/main/app-icon.svg")));
    QApplication::setQuitOnLastWindowClosed(false);

    QtDesktop desktop;
    QtSpeech speech;
    std::unique_ptr<MainWindow> window;

    auto *splash = new Splash;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(splash, &Splash::timeUp, splash, [&, splash] {
        splash->showReady();
        window = std::make_unique<MainWindow>(desktop, speech);
        desktop.setParentWidget(window.get());
        QObject::connect(window.get(), &MainWindow::programEnding, &app, [] {
            QApplication::closeAllWindows();
            QApplication::quit();
        });
        window->show();
        splash->close();
        // A vocabulary named on the command line opens as "Apri" would open it.
        if (!commandLine.vocabularyFile.isEmpty())
            window->openVocabularyFile(commandLine.vocabularyFile);
    });
    splash->show();
    return QApplication::exec();
}
