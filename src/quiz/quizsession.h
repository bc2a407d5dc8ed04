#pragma once

#include "data/appstate.h"
#include "data/vocabularytable.h"
#include "quiz/synonymindex.h"

#include <QString>
#include <QStringList>

class DesktopInterface;
class SpeechOutput;

// The tests: from English into the user's language (window Form2), from the
// user's language into English (window Form3), and dictation, which is the test
// into English with the question heard instead of read: the English text is
// spoken and typed. Dictation takes the same entries in the same order, with
// the same questions at the end of the list, accepts the same answers (the
// English side, its alternatives and synonyms), and counts points, time, help,
// critical marks and the history line alike; its question box stays empty.
enum class TestDirection { FromEnglish, IntoEnglish, Dictation };

// The texts a test window shows for the user's language.
struct QuizWindowTexts
{
    QString caption; // window caption until the first tick of the answer timer
    QString label3;  // names the user's-language side
    QString flag;    // resource path of the flag picture and window icon
};
QuizWindowTexts testWindowTexts(TestDirection direction, CountryCode countryCode);
// The caption over the English box (Label2): above the question in the test
// from English, above the answer in the other two.
QString englishSideCaption(TestDirection direction);

// Why a test window cannot open, or an empty text when it can: dictation needs
// speech that can be heard (an engine and an audio output).
QString testRefusal(TestDirection direction, SpeechOutput &speech);

// Everything a test window decides, without the window: which entry comes next,
// which answers it accepts, how each change of the typed text is judged, what
// each tick of the three timers does, help, points and critical marks. The
// window owns the timers and the controls and calls these per event. Points,
// counters, the selection and the pending entry live in the shared state and
// survive the window; the rest lives as long as one window.
class QuizSession
{
public:
    QuizSession(TestDirection direction, AppState &state, VocabularyTable &table,
                DesktopInterface &desktop);

    TestDirection direction() const { return m_direction; }

    // Window load: no deduction yet, blinking from the start.
    void load();

    // --- Presenting the next entry ("Vai!") ---
    // Takes the next row by the order; false when the test has ended (the end
    // of the list, or an empty selection). Asks the end-of-list questions.
    bool nextEntry();
    // Presents state().currentRow: question, accepted answers, synonyms, and
    // the answer clock from zero.
    void presentEntry();
    // The end of the test: empties the selection and says so. The caller then
    // rebuilds the selection with the options of the main window.
    void endTest();

    // --- Typing ---
    struct Change
    {
        bool wrong = false;   // shown in red
        bool alert = false;   // a letter was added to a wrong text, sounds on: "alert.wav"
        bool correct = false; // this change completed the answer
    };
    // A change of the answer box. A correct answer counts once per presentation.
    // The alert sound is left to the window, which stands still while it plays.
    Change textChanged(const QString &typed);
    // After a correct answer with at least two accepted answers: the synonyms box.
    void showSynonyms();

    // --- Timers and help ---
    struct WaitTick
    {
        bool slow = false;        // past ten seconds: "Sei lento!"
        bool helpOffered = false; // "Soccorso" shown (else it and the hint are hidden)
        int timeLimit = 0;
        int deduction = 0;
    };
    WaitTick waitTick(); // Timer1, every second while an answer is awaited
    bool answeredTick(); // Timer2, every second after the answer; true: "Allora?", stop
    bool blinkTick();    // Timer3; true: show ImHai, false: show ImOhi
    void resetBlink() { m_blinkCount = 0; }
    QString help(); // "Soccorso": the hint text; deducts half the answer's length

    // --- Critical marks of currentRow ---
    void markCritical();
    void clearCritical();

    // --- What the window shows ---
    // The question box: empty in dictation, where the question is heard.
    QString questionText() const
    {
        return m_direction == TestDirection::Dictation ? QString() : m_questionText;
    }
    // What dictation speaks for the presented entry (at once, and on "Ripeti").
    QString spokenText() const { return m_spokenText; }
    QString lessonText() const; // "Lez/Num 03/12"
    bool criticalWhenPresented() const { return m_criticalWhenPresented; }
    QString countersText() const;       // after an answer: the critical figure with its changes
    QString countersTextAtLoad() const; // at load: the critical figure of the selection
    QString synonymsTitle() const;
    static QString timeLimitCaption(int timeLimit);

    // --- Per-entry values ---
    QString lastMatch() const { return m_currentAnswer; } // the answer being matched
    const QStringList &acceptedAnswers() const { return m_acceptedAnswers; }
    // Dictation also takes an answer as it is heard, without its notes ("go"
    // for "(to) go"): the notes are not spoken, so they cannot be known. These
    // forms are the ones not already accepted; they never count as synonyms.
    const QStringList &heardAnswers() const { return m_heardAnswers; }
    int lastDeduction() const { return m_lastDeduction; }

    static constexpr int CorrectBeeps = 40;

private:
    void buildAcceptedOwn();
    void findSynonyms();
    void buildHeardAnswers();
    const SynonymIndex &synonymIndex();
    QString questionSide(int row) const;
    QString answerSide(int row) const;

    TestDirection m_direction;
    AppState &m_state;
    VocabularyTable &m_table;
    DesktopInterface &m_desktop;

    QString m_questionText;
    QString m_spokenText;
    QString m_currentAnswer; // the answer being matched, also the last match
    QString m_key;           // synonym search key of the question
    QString m_titleWord;     // word named in the synonyms box title
    QStringList m_acceptedAnswers;
    QStringList m_heardAnswers;
    QString m_synonymsText;
    QString m_testOld;
    bool m_criticalWhenPresented = false;
    bool m_awaiting = false; // an entry is presented and not yet answered
    bool m_wrongTyped = false;
    int m_typedLength = 0;
    int m_secondsElapsed = 0;
    int m_secondsSinceAnswer = 0;
    int m_blinkCount = 0;
    int m_lastDeduction = 0;

    SynonymIndex m_synonymIndex;
    QList<int> m_synonymIndexSelection; // the selection it was built for
    quint64 m_synonymIndexVersion = 0;
    bool m_synonymIndexBuilt = false;
};
