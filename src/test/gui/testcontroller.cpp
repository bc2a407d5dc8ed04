/*
 * Connects the menu commands and toolbar buttons 8 and 9 to opening a test window in one of two
 * directions, with at most one test window at a time.
 */
#include "testcontroller.h"

#include "app/gui/mainwindow.h"
#include "testwindow.h"

#include <QAction>
#include <QToolButton>

TestController::TestController(MainWindow &main) : QObject(&main), m_main(main)
{
    setObjectName(QStringLiteral("TestController"));
    MainWindow::Commands &c = main.commands();
    connect(c.menuToEng, &QAction::triggered, this, &TestController::menuToEng_Click);
    connect(c.button[8], &QToolButton::clicked, this, &TestController::menuToEng_Click);
    connect(c.menuToMine, &QAction::triggered, this, &TestController::menuToMine_Click);
    connect(c.button[9], &QToolButton::clicked, this, &TestController::menuToMine_Click);
}

TestController::~TestController()
{
    // The QPointer is null once the window has been destroyed, and deleting null does nothing.
    delete m_window;
}

void TestController::menuToMine_Click()
{
    open(TestDirection::FromEnglish);
}

void TestController::menuToEng_Click()
{
    open(TestDirection::IntoEnglish);
}

void TestController::open(TestDirection direction)
{
    // A second request only brings the open window forward, even when it asks for the other
    // direction.
    if (m_window) {
        m_window->raise();
        m_window->activateWindow();
        return;
    }
    m_main.hideRules();
    m_main.hide();
    m_window = new TestWindow(direction, m_main);
    m_window->show();
}

TestWindow *TestController::window() const
{
    return m_window;
}
