#include "application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>

#include <cstdio>

int runParolario(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Parolario"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("   Parolario"));
    window.show();
    return QApplication::exec();
}
