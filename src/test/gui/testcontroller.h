#pragma once

#include "test/testsession.h"

#include <QObject>
#include <QPointer>

class MainWindow;
class TestWindow;

// Opens the test windows from the menu "Prova" and the toolbar: the main
// window hides while a test window is open and comes back when it closes.
class TestController : public QObject
{
    Q_OBJECT
public:
    explicit TestController(MainWindow &main);
    ~TestController() override;

    // The open test window, or none.
    TestWindow *window() const;

public Q_SLOTS:
    void menuToMine_Click(); // Form2: from English
    void menuToEng_Click();  // Form3: into English

private:
    void open(TestDirection direction);

    MainWindow &m_main;
    QPointer<TestWindow> m_window;
};
