#pragma once

#include "data/appstate.h"
#include "data/vocabularytable.h"

#include <QMainWindow>

#include <array>

class DesktopInterface;
class SpeechOutput;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolBar;
class QToolButton;
class QTreeView;
class LanguagePanel;
class OptionsPanel;

// The main window (objectName "Form1"). It owns the vocabulary table, the
// shared state and the controls of its client area; the editor, the study
// lists, the history view and the tests are controllers that work on these
// controls and commands. Every control carries its objectName for the tests.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow(DesktopInterface &desktop, SpeechOutput &speech, QWidget *parent = nullptr);
    ~MainWindow() override;

    VocabularyTable &table() { return m_table; }
    // The copies of the critical rows that the critical list shows.
    VocabularyTable &criticalCopies() { return m_criticalCopies; }
    AppState &state() { return m_state; }
    DesktopInterface &desktop() { return m_desktop; }
    SpeechOutput &speech() { return m_speech; }

    // Menus, menu items and the toolbar buttons (button[1]..button[10]).
    struct Commands
    {
        QMenu *menuFile = nullptr, *menuView = nullptr, *menuEdit = nullptr, *menuTest = nullptr,
              *menuOptions = nullptr, *menuHelp = nullptr;
        QAction *menuNuovo = nullptr, *menuApri = nullptr, *menuSalva = nullptr,
                *menuFine = nullptr;
        QAction *menuLeggi = nullptr, *menuAscolta = nullptr;
        QAction *menuAggiorna = nullptr;
        QAction *menuToEng = nullptr, *menuToMine = nullptr, *menuScore = nullptr,
                *menuStoria = nullptr;
        QAction *menuLezioni = nullptr, *menuCountry = nullptr, *menuSuoni = nullptr;
        QAction *menuIstruzioni = nullptr, *menuRegole = nullptr, *menuInfo = nullptr;
        QToolBar *BottBar = nullptr;
        std::array<QToolButton *, 11> button{}; // index 1..10; 0 unused
    };
    Commands &commands() { return m_cmd; }

    // Controls of the client area (design names).
    struct Controls
    {
        QWidget *client = nullptr;
        QLabel *Sfondo = nullptr;    // background picture
        QLabel *Label0 = nullptr;    // title over the lists
        QLabel *Label1 = nullptr;    // row count
        QLabel *Label8 = nullptr;    // critical count beside ChkCri
        QCheckBox *ChkCri = nullptr; // "critical only" switch of the study lists
        QTreeView *ListaVoci = nullptr, *ListaCri = nullptr, *laStoria = nullptr;
        // Work area of the editor: lesson, mark, English, other text.
        QLineEdit *LEZ = nullptr, *CRI = nullptr, *INGL = nullptr, *ITAL = nullptr;
        QPushButton *Ccan = nullptr;                 // "C": delete the loaded row
        QPushButton *Cmod = nullptr;                 // "M": modify the loaded row
        QPushButton *Cadd = nullptr;                 // "A": add a row
        QPushButton *Cpul = nullptr;                 // "Pulisci work area"
        QPushButton *Ccome = nullptr;                // "?": update instructions
        QLabel *Label2 = nullptr;                    // outcome of the last edit
        QLabel *Image1 = nullptr, *Image3 = nullptr; // hidden pictures
        QFrame *FrameAggiorna = nullptr;             // update instructions panel
        QLabel *Label4 = nullptr;                    // its title
        QLabel *Label5 = nullptr;                    // its ten lines
        QPushButton *FrameAggiornaOk = nullptr;      // its "OK" (Command1 on the panel)
        QFrame *FrameRegole = nullptr, *FrameOpzioni = nullptr, *FrameNazione = nullptr;
    };
    Controls &controls() { return m_ui; }

    OptionsPanel &optionsPanel() { return *m_options; }
    LanguagePanel &languagePanel() { return *m_language; }

    // Commands other windows and controllers run.
    void refreshLessonChoice();
    // Rebuilds the critical index and the test selection from the options panel's choice.
    void buildSelection();
    void hideRules();
    // Re-applies the layout (after the editor opens or closes, for example).
    void relayout();
    // Grows the window until a panel fits under the toolbar (not when maximised).
    void fitPanel(const QWidget *panel);
    // Empties the four fields of the editor's work area (when a test window closes).
    void clearWorkArea();
    // True after Exit has decided to end the program.
    bool isEnding() const { return m_ending; }

    // What a Save request came to.
    enum class SaveOutcome { Saved, Cancelled, Skipped, Failed, Disabled };
    SaveOutcome save();
    // Shows the user's language: button 9, the language option, the header.
    void showCountry();
    // "OK" of the options panel; false when the user kept the panel open.
    bool command5Click();

public Q_SLOTS:
    void menuNuovo_Click();
    void menuApri_Click();
    void menuSalva_Click();
    void menuFine_Click();
    void menuSuoni_Click();
    void menuLezioni_Click();
    void menuCountry_Click();
    void menuIstruzioni_Click();
    void menuRegole_Click();
    void menuInfo_Click();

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
    void buildMenus();
    void buildToolbar();
    void buildClientArea();
    void rebuildLessonBoxes();
    void enableAfterVocabulary(bool includeHelpButton);
    void startVocabulary();
    void setPanelMenusEnabled(bool enabled);

    DesktopInterface &m_desktop;
    SpeechOutput &m_speech;
    VocabularyTable m_table;
    VocabularyTable m_criticalCopies;
    AppState m_state;
    Commands m_cmd;
    Controls m_ui;
    OptionsPanel *m_options = nullptr;
    LanguagePanel *m_language = nullptr;
    bool m_ending = false;
};
