#pragma once

#include "quiz/quizsession.h"

#include <QIcon>
#include <QWidget>

class DesktopInterface;
class SpeechOutput;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// A test window: from English (the English text is shown and the user types
// the translation), into English (the other way round), or dictation (the
// English text is heard, at once and on "Ripeti", and typed).
// It turns clicks, typing and timer ticks into calls on its QuizSession and
// shows the outcome. When it closes it writes the history line, reports
// finished() and deletes itself; what comes next is its owner's business.
class QuizWindow : public QWidget
{
    Q_OBJECT
public:
    QuizWindow(TestDirection direction, AppState &state, VocabularyTable &table,
               DesktopInterface &desktop, SpeechOutput &speech);
    ~QuizWindow() override;

    QuizSession &session() { return m_session; }
    TestDirection direction() const { return m_session.direction(); }
    // The box the user types the answer into and the one showing the question.
    QLineEdit *answerBox() const;
    QLineEdit *questionBox() const;

public Q_SLOTS:
    // "Vai!", "Un altro?": presents the next entry, or ends the list.
    void nextEntry();
    // "Soccorso": shows the hint.
    void showHelp();
    // "Ritorno": ends the test.
    void returnToMain();
    // Speaks the English text.
    void speakEnglish();
    // "Ripeti", F5: dictation speaks the presented entry again.
    void repeatSpoken();
    // One second of waiting for the answer: time limit, deductions, help offer.
    void answerClockTick();
    // One second after a correct answer: "Allora?".
    void promptClockTick();
    // Half a second of blinking for a critical entry.
    void blinkClockTick();

Q_SIGNALS:
    // The window closed; returnPressed when "Ritorno" closed it.
    void finished(bool returnPressed);
    // The list of the test came to its end: the owner builds the selection anew.
    void listEnded();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class TimerHold;

    void buildTextBoxes(bool fromEnglish);
    void buildLabels(bool fromEnglish);
    void buildPointsLabel(bool fromEnglish);
    void buildButtons(bool fromEnglish);
    void buildPictures(bool fromEnglish);
    void buildClocks();
    void connectControls(bool fromEnglish);
    void paintBackground();
    void keepControlsWhole();
    void load();
    void answerChanged(const QString &typed);
    void setNextPictures(const QString &picture, const QString &disabledPicture);
    void showPoints();
    void speakAloud(const QString &text);

    AppState &m_state;
    VocabularyTable &m_table;
    DesktopInterface &m_desktop;
    SpeechOutput &m_speech;
    QuizSession m_session;

    QLineEdit *m_englishBox = nullptr; // always the English text
    QLineEdit *m_otherBox = nullptr;   // always the user's-language text
    QLineEdit *m_hintBox = nullptr;
    QLabel *m_englishSideLabel = nullptr;
    QLabel *m_otherSideLabel = nullptr;
    QLabel *m_lessonLabel = nullptr;   // lesson and row of the entry
    QLabel *m_countersLabel = nullptr; // done and critical counters
    QLabel *m_pointsLabel = nullptr;
    QPushButton *m_nextButton = nullptr;
    QPushButton *m_helpButton = nullptr;
    QPushButton *m_returnButton = nullptr;
    QPushButton *m_speakButton = nullptr;
    QPushButton *m_repeatButton = nullptr; // dictation only
    // Blink in turn while a critical entry is asked.
    QLabel *m_ouchPicture = nullptr;
    QLabel *m_againPicture = nullptr;
    QLabel *m_flag = nullptr; // behind all controls
    QTimer *m_answerClock = nullptr;
    QTimer *m_promptClock = nullptr;
    QTimer *m_blinkClock = nullptr;

    QString m_nextPicture, m_nextDisabledPicture;
    bool m_unloaded = false;
    bool m_returnPressed = false;
    // Speaking or playing a sound: the window stands still and cannot be closed.
    bool m_busy = false;
};
