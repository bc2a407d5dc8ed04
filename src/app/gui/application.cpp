#include "application.h"

#include "app/gui/mainwindow.h"
#include "app/gui/splash.h"
#include "platform/gui/qtdesktop.h"
#include "speech/gui/qtspeech.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <memory>

int runParolario(int argc, char *argv[])
{
    // Resources live in the static gui library; keep them linked in.
    Q_INIT_RESOURCE(parolario);

    // Without a display Qt would abort with a long message; say it in one sentence.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("Parolario needs a display and none is available here: run it on a desktop, "
                   "or start it with xvfb-run.\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Parolario"));
    QApplication::setApplicationDisplayName(QStringLiteral("Parolario"));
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
    });
    splash->show();
    return QApplication::exec();
}
