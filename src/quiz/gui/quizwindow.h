#pragma once

#include "quiz/quizsession.h"

#include <QIcon>
#include <QWidget>

class MainWindow;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// A test window: Form2 ("FromEnglish", the English text is shown and the
// user types the translation) or Form3 ("IntoEnglish", the other way round).
// It turns clicks, typing and timer ticks into calls on its QuizSession and
// shows the outcome. It deletes itself when closed.
class QuizWindow : public QWidget
{
    Q_OBJECT
public:
    QuizWindow(TestDirection direction, MainWindow &main);
    ~QuizWindow() override;

    QuizSession &session() { return m_session; }
    TestDirection direction() const { return m_session.direction(); }
    // The box the user types the answer into (Textit in Form2, Textin in Form3)
    // and the one showing the question.
    QLineEdit *answerBox() const;
    QLineEdit *questionBox() const;

    // Controls, under their design names.
    QLineEdit *Textin = nullptr;               // always the English text
    QLineEdit *Textit = nullptr;               // always the user's-language text
    QLineEdit *aiuto = nullptr;                // help hint
    QLabel *Label2 = nullptr;                  // names the English side
    QLabel *Label3 = nullptr;                  // names the user's-language side
    QLabel *Lablez = nullptr;                  // lesson and row of the entry
    QLabel *Label4 = nullptr;                  // done and critical counters
    QLabel *labpunti = nullptr;                // points
    QPushButton *Command1 = nullptr;           // "Vai!": the next entry
    QPushButton *Command2 = nullptr;           // "Soccorso": help
    QPushButton *Command3 = nullptr;           // "Ritorno": ends the test
    QPushButton *Voce = nullptr;               // speaks the English box
    QLabel *ImOhi = nullptr, *ImHai = nullptr; // blink in turn for a critical entry
    QLabel *bandiera = nullptr;                // flag behind all controls
    QTimer *Timer1 = nullptr;                  // answer time and deductions, 1000 ms
    QTimer *Timer2 = nullptr;                  // "Allora?" after a correct answer, 1000 ms
    QTimer *Timer3 = nullptr;                  // blinking, 500 ms

public Q_SLOTS:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Voce_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class TimerHold;

    void buildControls();
    void load();
    void answerChanged(const QString &typed);
    void setCommand1Pictures(const QString &picture, const QString &disabledPicture);
    void showPoints();

    MainWindow &m_main;
    QuizSession m_session;
    QString m_command1Picture, m_command1DisabledPicture;
    bool m_unloaded = false;
    // Speaking or playing a sound: the window stands still and cannot be closed.
    bool m_busy = false;
};
