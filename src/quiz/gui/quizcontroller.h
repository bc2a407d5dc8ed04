#pragma once

#include "quiz/quizsession.h"

#include <QObject>
#include <QPointer>

class MainWindow;
class QuizWindow;

// Opens the test windows from the menu "Prova" and the toolbar: the main
// window hides while a test window is open and comes back when it closes.
class QuizController : public QObject
{
    Q_OBJECT
public:
    explicit QuizController(MainWindow &main);
    ~QuizController() override;

    // The open test window, or none.
    QuizWindow *window() const;

public Q_SLOTS:
    void menuToMine_Click(); // Form2: from English
    void menuToEng_Click();  // Form3: into English

private:
    void open(TestDirection direction);

    MainWindow &m_main;
    QPointer<QuizWindow> m_window;
};
