#pragma once

#include "app/gui/mainwindow.h"
#include "fakedesktop.h"

class QTreeView;

// A main window over the scripted desktop and speech, for the window tests.
struct MainWindowFixture
{
    FakeDesktop desktop;
    FakeSpeech speech;
    MainWindow window{desktop, speech};
    MainWindow::Commands &cmd = window.commands();
    MainWindow::Controls &ui = window.controls();

    // Shows the window and opens file through toolbar button 1 and the open dialog.
    void open(const QString &file);
    // Clicks the English cell of a row (1-based) of a list.
    static void clickRow(QTreeView *view, int row);
    // Clicks a column header (0-based section) of a list.
    static void clickHeader(QTreeView *view, int section);
};
