/*
 * Connects the "into English" and "from English" commands, each both a menu action and toolbar
 * button 8 or 9, to opening a test window in that direction. Only one window is kept, in a guarded
 * pointer. Opening one first hides the rules and the main window.
 */
#include "quizcontroller.h"

#include "app/gui/mainwindow.h"
#include "quizwindow.h"

#include <QAction>
#include <QToolButton>

QuizController::QuizController(MainWindow &main) : QObject(&main), m_main(main)
{
    setObjectName(QStringLiteral("QuizController"));
    MainWindow::Commands &c = main.commands();
    connect(c.menuToEng, &QAction::triggered, this, &QuizController::menuToEng_Click);
    connect(c.button[8], &QToolButton::clicked, this, &QuizController::menuToEng_Click);
    connect(c.menuToMine, &QAction::triggered, this, &QuizController::menuToMine_Click);
    connect(c.button[9], &QToolButton::clicked, this, &QuizController::menuToMine_Click);
}

QuizController::~QuizController()
{
    // Deletes a test window that is still open; the guarded pointer is null once the window has
    // deleted itself, and deleting null does nothing.
    delete m_window;
}

void QuizController::menuToMine_Click()
{
    open(TestDirection::FromEnglish);
}

void QuizController::menuToEng_Click()
{
    open(TestDirection::IntoEnglish);
}

void QuizController::open(TestDirection direction)
{
    // A second command, whatever its direction, only brings the open window to the front; the
    // pointer becomes null when the window is deleted, and the next command then creates a new
    // one.
    if (m_window) {
        m_window->raise();
        m_window->activateWindow();
        return;
    }
    m_main.hideRules();
    m_main.hide();
    m_window = new QuizWindow(direction, m_main);
    m_window->show();
}

QuizWindow *QuizController::window() const
{
    return m_window;
}
