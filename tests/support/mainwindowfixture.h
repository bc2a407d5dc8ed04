#pragma once

#include "app/gui/mainwindow.h"
#include "fakedesktop.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>

// A main window over the scripted desktop and speech, for the window tests.
// Its commands and controls are found by their object names, as a reader of
// the program's design knows them.
struct MainWindowFixture
{
    FakeDesktop desktop;
    FakeSpeech speech;
    MainWindow window{desktop, speech};

    // Finds a control of the main window by its object name; fails the test when it is missing.
    template <class T = QWidget> T *find(const char *name) const
    {
        T *found = window.findChild<T *>(QString::fromUtf8(name));
        if (!found)
            qFatal("no control named %s", name);
        return found;
    }

    // Menus (their menu-bar entries) and commands.
    QAction *fileMenu = find<QAction>("menuFile"), *viewMenu = find<QAction>("menuView"),
            *editMenu = find<QAction>("menuEdit"), *testMenu = find<QAction>("menuTest"),
            *optionsMenu = find<QAction>("menuOptions"), *helpMenu = find<QAction>("menuHelp");
    QAction *newAction = find<QAction>("menuNuovo"), *openAction = find<QAction>("menuApri"),
            *saveAction = find<QAction>("menuSalva"), *exitAction = find<QAction>("menuFine");
    QAction *readAction = find<QAction>("menuLeggi"), *listenAction = find<QAction>("menuAscolta");
    QAction *editAction = find<QAction>("menuAggiorna");
    QAction *intoEnglishAction = find<QAction>("menuToEng"),
            *fromEnglishAction = find<QAction>("menuToMine"),
            *resetScoreAction = find<QAction>("menuScore"),
            *historyAction = find<QAction>("menuStoria");
    QAction *lessonsAction = find<QAction>("menuLezioni"),
            *languageAction = find<QAction>("menuCountry"),
            *soundsAction = find<QAction>("menuSuoni");
    QAction *instructionsAction = find<QAction>("menuIstruzioni"),
            *rulesAction = find<QAction>("menuRegole"), *aboutAction = find<QAction>("menuInfo");

    // Toolbar buttons, left to right.
    QToolButton *openButton = find<QToolButton>("BottBar1"),
                *saveButton = find<QToolButton>("BottBar2"),
                *historyButton = find<QToolButton>("BottBar3"),
                *readButton = find<QToolButton>("BottBar4"),
                *listenButton = find<QToolButton>("BottBar5"),
                *editButton = find<QToolButton>("BottBar6"),
                *lessonsButton = find<QToolButton>("BottBar7"),
                *intoEnglishButton = find<QToolButton>("BottBar8"),
                *fromEnglishButton = find<QToolButton>("BottBar9"),
                *helpButton = find<QToolButton>("BottBar10");

    // The client area, its lists and their labels.
    QWidget *client = find("client");
    QLabel *background = find<QLabel>("Sfondo"), *listTitle = find<QLabel>("Label0"),
           *rowCount = find<QLabel>("Label1"), *criticalCount = find<QLabel>("Label8");
    QCheckBox *criticalOnly = find<QCheckBox>("ChkCri");
    QTreeView *vocabularyList = find<QTreeView>("ListaVoci"),
              *criticalList = find<QTreeView>("ListaCri"),
              *historyList = find<QTreeView>("laStoria");

    // The editor's work area and its instructions panel.
    QLineEdit *lessonField = find<QLineEdit>("LEZ"), *markField = find<QLineEdit>("CRI"),
              *englishField = find<QLineEdit>("INGL"), *otherField = find<QLineEdit>("ITAL");
    QPushButton *deleteButton = find<QPushButton>("Ccan"),
                *modifyButton = find<QPushButton>("Cmod"), *addButton = find<QPushButton>("Cadd"),
                *clearButton = find<QPushButton>("Cpul"),
                *instructionsButton = find<QPushButton>("Ccome");
    QLabel *outcome = find<QLabel>("Label2");
    QFrame *instructionsPanel = find<QFrame>("FrameAggiorna");
    QLabel *instructionsText = find<QLabel>("Label5");
    QWidget *languagePanel = find("FrameNazione");
    QPushButton *instructionsOk = instructionsPanel->findChild<QPushButton *>("Command1");

    // The names of the menus and commands that are enabled now, in menu order.
    QStringList enabledCommands() const;
    // What a screen reader calls a command of a menu (the caption without its
    // underlined-letter mark); empty when the command is in no menu.
    static QString caption(QAction *command);

    // A list of names written with blanks between them.
    static QStringList names(const char *blankSeparated)
    {
        return QString::fromUtf8(blankSeparated).split(u' ', Qt::SkipEmptyParts);
    }

    // What a vocabulary makes usable when no view or panel is open.
    static QStringList vocabularyCommands()
    {
        return names("menuFile menuNuovo menuSalva menuImporta menuEsporta menuFine menuView "
                     "menuLeggi menuAscolta "
                     "menuEdit menuAggiorna menuTest menuToEng menuToMine menuDettato menuScore "
                     "menuStoria menuOptions menuLezioni menuCountry menuSuoni menuHelp "
                     "menuIstruzioni menuRegole menuInfo");
    }

    // Saves the table under path through the save command and its dialog.
    void saveTo(const QString &path);
    // Shows the window and opens file through the open button and the open dialog.
    void open(const QString &file);
    // Clicks the English cell of a row (1-based) of a list.
    static void clickRow(QTreeView *view, int row);
    // Clicks a column header (0-based section) of a list.
    static void clickHeader(QTreeView *view, int section);
};
