#pragma once

#include "data/appstate.h"
#include "data/vocabularytable.h"
#include "quiz/quizsession.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class DesktopInterface;
class SpeechOutput;
class QAction;
class QLabel;
class QMenu;
class QToolBar;
class QTreeView;
class EditorPanel;
class HistoryPanel;
class LanguagePanel;
class OptionsPanel;
class QuizWindow;
class RulesPanel;
class StudyListPanel;

// The main window. It owns the vocabulary table, the
// shared state, the commands with their menus and toolbar, and the list of
// the table that the editor and the study lists share. Each mode of the
// window is a panel that owns its own controls; the window switches between
// them with setMode(), and one table says what each mode enables.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // What the client area shows. The language and rules panels are shown
    // over any mode and change no command, so they are not modes.
    enum class Mode { Start, Vocabulary, Editor, Reading, Listening, History, Options };

    // Every command of the menus and the toolbar.
    enum class Command {
        New,
        Open,
        Save,
        Import,
        Export,
        Exit,
        Read,
        Listen,
        Edit,
        IntoEnglish,
        FromEnglish,
        Dictation,
        ResetScore,
        History,
        Lessons,
        Language,
        Sounds,
        Instructions,
        Rules,
        About,
    };
    static constexpr int CommandCount = int(Command::About) + 1;
    enum class Menu { File, View, Edit, Test, Options, Help };
    static constexpr int MenuCount = int(Menu::Help) + 1;

    MainWindow(DesktopInterface &desktop, SpeechOutput &speech, QWidget *parent = nullptr);
    ~MainWindow() override;

    VocabularyTable &table() { return m_table; }
    // The copies of the critical rows that the critical list shows.
    VocabularyTable &criticalCopies() { return m_criticalCopies; }
    AppState &state() { return m_state; }

    Mode mode() const { return m_mode; }
    // The open test window, or none.
    QuizWindow *quizWindow() const;
    // True after Exit has decided to end the program.
    bool isEnding() const { return m_ending; }

    // What a Save request came to.
    enum class SaveOutcome { Saved, Cancelled, Skipped, Failed, Disabled };
    // Whether Save writes the table or, on the way back from a test, only
    // passes through (closing the rules panel and leaving Save offered).
    enum class SaveStep { Write, SkipWriting };
    SaveOutcome save(SaveStep step = SaveStep::Write);

    // Opens the vocabulary named on the command line as "Apri" opens a chosen
    // file; a file that cannot be read leaves the window in its start state.
    void openVocabularyFile(const QString &path);
    // The table or its language changed since the vocabulary was last opened or
    // saved, or test results wait for the vocabulary's first save.
    bool hasUnsavedChanges() const { return m_unsaved || !m_state.pendingHistoryLines.isEmpty(); }

Q_SIGNALS:
    // A vocabulary was created or opened (the table may have new rows).
    void vocabularyChanged();
    // The table was written to state().currentFilePath.
    void saved();
    // Exit has decided to end the program; every window closes.
    void programEnding();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Commands
    void newVocabulary();
    void openVocabulary();
    void importWords();
    void exportWords();
    void readVocabulary(const QString &path);
    void showInstructions();
    void exitProgram();
    void toggleEditor();
    void toggleReading();
    void toggleListening();
    void toggleHistory();
    void startQuiz(TestDirection direction);
    void quizFinished(bool returnPressed);
    void chooseLessons();
    void chooseLanguage();
    void toggleSounds();
    void resetScore();
    void showRules();

    // Modes and their commands
    void setMode(Mode mode);
    void applyCommandStates();
    void setSaveOffered(bool offered);
    void markUnsaved();
    void openStudyList(Mode mode);
    void closeStudyList();
    void openEditor();
    // "Totale voci = N" for the whole table.
    void showTableRowCount();
    void closeEditor();
    void showListTitle(const QString &title);
    void setListTitle(const QString &title);
    void fitListTitle(int width);
    void setFullListShown(bool shown);
    void listClicked(const QModelIndex &index);
    void listHeaderClicked(int section);
    void highlightLoadedRow(int row); // 0: nothing loaded

    // Building and placing
    QMenu *addMenu(Menu which, const QString &name, const QString &caption);
    template <class Run>
    QAction *addCommand(QMenu *menu, Command command, const QString &name, const QString &caption,
                        Run run);
    void buildMenus();
    void buildOptionsAndHelpMenus();
    void buildToolbar();
    void buildClientArea();
    void buildSharedList(QWidget *client);
    void buildPanels(QWidget *client);
    void relayout();
    void fitPanel(const QSize &panelSize);
    void placeRulesPanel();
    void showCountry();
    void startVocabulary();
    void refreshLessonChoice();

    QAction *action(Command command) const { return m_actions[size_t(command)]; }
    QMenu *menu(Menu which) const { return m_menus[size_t(which)]; }

    DesktopInterface &m_desktop;
    SpeechOutput &m_speech;
    VocabularyTable m_table;
    VocabularyTable m_criticalCopies;
    AppState m_state;
    Mode m_mode = Mode::Start;
    // The Save command is offered: the table may hold changes worth saving.
    // A mode may still disable it (the options panel hides the File menu).
    bool m_saveOffered = false;
    // The table or its language changed since the last open or save, whatever
    // the mode: Exit offers to save then even where the mode disables "Salva".
    bool m_unsaved = false;
    bool m_ending = false;

    std::array<QAction *, CommandCount> m_actions{};
    std::array<QMenu *, MenuCount> m_menus{};
    QToolBar *m_toolbar = nullptr;

    QWidget *m_client = nullptr;
    QLabel *m_background = nullptr;
    QLabel *m_listTitle = nullptr;
    QString m_listTitleText; // the title in full, also where it shows shortened
    QLabel *m_rowCount = nullptr;
    QTreeView *m_vocabularyList = nullptr;

    EditorPanel *m_editor = nullptr;
    StudyListPanel *m_studyList = nullptr;
    HistoryPanel *m_history = nullptr;
    OptionsPanel *m_options = nullptr;
    LanguagePanel *m_language = nullptr;
    RulesPanel *m_rules = nullptr;
    QPointer<QuizWindow> m_quiz;
};
