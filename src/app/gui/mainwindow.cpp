#include "mainwindow.h"

#include "app/filenames.h"
#include "app/gui/languagepanel.h"
#include "common/gui/listview.h"
#include "common/gui/units.h"
#include "common/layout.h"
#include "data/vocabularyfile.h"
#include "editor/gui/editorpanel.h"
#include "editor/gui/studylistpanel.h"
#include "exchange/gui/exchangecommands.h"
#include "help/gui/aboutbox.h"
#include "help/gui/instructions.h"
#include "help/gui/rulespanel.h"
#include "history/gui/historypanel.h"
#include "history/historylog.h"
#include "platform/desktop.h"
#include "quiz/gui/optionspanel.h"
#include "quiz/gui/quizwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

namespace {
using Command = MainWindow::Command;
using Menu = MainWindow::Menu;
using Mode = MainWindow::Mode;

// What each mode makes usable. Save is usable where it is listed and only
// while it is offered (the table may hold changes worth saving). The pressed
// command shows its toolbar button pressed and its closing caption.
struct ModeCommands
{
    Mode mode;
    QList<Menu> menus;
    QList<Command> commands;
    std::optional<Command> pressed;
};

using enum MainWindow::Command;
const ModeCommands modeTable[] = {
    {Mode::Start, {Menu::File, Menu::Help}, {New, Open, Exit, Instructions, Rules, About}, {}},
    {Mode::Vocabulary,
     {Menu::File, Menu::View, Menu::Edit, Menu::Test, Menu::Options, Menu::Help},
     {New, Save, Import, Export, Exit, Read, Listen, Edit, IntoEnglish, FromEnglish, Dictation,
      ResetScore, History, Lessons, Language, Sounds, Instructions, Rules, About},
     {}},
    {Mode::Editor,
     {Menu::File, Menu::Edit, Menu::Help},
     {New, Save, Import, Export, Exit, Edit, Instructions, Rules, About},
     Edit},
    {Mode::Reading,
     {Menu::File, Menu::View, Menu::Help},
     {New, Exit, Read, Instructions, Rules, About},
     Read},
    {Mode::Listening,
     {Menu::File, Menu::View, Menu::Help},
     {New, Save, Import, Export, Exit, Listen, Instructions, Rules, About},
     Listen},
    {Mode::History,
     {Menu::File, Menu::Test, Menu::Help},
     {New, Exit, ResetScore, History, Instructions, Rules, About},
     History},
    {Mode::Options, {Menu::Help}, {Instructions, Rules, About}, {}},
};

const ModeCommands &commandsOf(Mode mode)
{
    for (const ModeCommands &row : modeTable)
        if (row.mode == mode)
            return row;
    return modeTable[0];
}

// The captions of the commands that open and close a view.
struct Toggle
{
    Command command;
    QString openCaption;
    QString closeCaption;
};
const Toggle toggles[] = {
    {Read, QStringLiteral("Mostra per &lettura"), QStringLiteral("Chiudi &lettura")},
    {Listen, QStringLiteral("Mostra per l'&ascolto"), QStringLiteral("Chiudi &ascolto")},
    {Edit, QStringLiteral("&Aggiorna vocaboli"), QStringLiteral("Chiudi &aggiornamento")},
    {History, QStringLiteral("&Storia delle prove"),
     QStringLiteral("Na&scondi la storia delle prove")},
};

const QStringList openFilters = {QStringLiteral("Files eng (*.eng)")};
const QStringList saveFilters = {QStringLiteral("Files eng (*.eng)"),
                                 QStringLiteral("Tutti i file (*.*)")};

// The main window measures in points, its panels in twips; Qt in pixels.
double toPoints(int pixels)
{
    return pixels * 3.0 / 4.0;
}
} // namespace

MainWindow::MainWindow(DesktopInterface &desktop, SpeechOutput &speech, QWidget *parent)
    : QMainWindow(parent), m_desktop(desktop), m_speech(speech)
{
    // The pictures live in the static gui library; keep them linked in.
    Q_INIT_RESOURCE(parolario);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("   Parolario"));
    setWindowIcon(QIcon(QStringLiteral(":/main/app-icon.svg")));
    // A row number goes stale when rows are removed or reordered: the test
    // then takes a new entry instead of presenting another row as pending.
    const auto forgetPending = [this] { m_state.pendingRow = 0; };
    connect(&m_table, &QAbstractItemModel::rowsRemoved, this, forgetPending);
    connect(&m_table, &QAbstractItemModel::layoutChanged, this, forgetPending);
    // Any change of the rows, their marks or their order is work to save.
    connect(&m_table, &QAbstractItemModel::dataChanged, this, &MainWindow::markUnsaved);
    connect(&m_table, &QAbstractItemModel::rowsInserted, this, &MainWindow::markUnsaved);
    connect(&m_table, &QAbstractItemModel::rowsRemoved, this, &MainWindow::markUnsaved);
    connect(&m_table, &QAbstractItemModel::layoutChanged, this, &MainWindow::markUnsaved);

    buildMenus();
    buildClientArea();
    buildToolbar();
    applyCommandStates();

    // Design size, then centred and not maximised.
    resize(tw(9480), tw(5940));
    centerOnScreen(this);
}

MainWindow::~MainWindow()
{
    delete m_quiz;
}

// ---- Menus, toolbar and the command table -----------------------------------

QMenu *MainWindow::addMenu(Menu which, const QString &name, const QString &caption)
{
    QMenu *m = menuBar()->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    m_menus[size_t(which)] = m;
    return m;
}

template <class Run>
QAction *MainWindow::addCommand(QMenu *menu, Command command, const QString &name,
                                const QString &caption, Run run)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(name);
    // The pictures belong to the toolbar; the menus show captions only.
    a->setIconVisibleInMenu(false);
    connect(a, &QAction::triggered, this, run);
    m_actions[size_t(command)] = a;
    return a;
}

void MainWindow::buildMenus()
{
    // The underlined letters: on the menu bar F V M P O A; in File, I and P
    // are kept for "Importa..." and "Esporta...".
    QMenu *file = addMenu(Menu::File, QStringLiteral("menuFile"), QStringLiteral("&File"));
    addCommand(file, New, QStringLiteral("menuNuovo"), QStringLiteral("&Nuovo"),
               &MainWindow::newVocabulary)
        ->setShortcut(QKeySequence::New);
    addCommand(file, Open, QStringLiteral("menuApri"), QStringLiteral("&Apri"),
               &MainWindow::openVocabulary)
        ->setShortcut(QKeySequence::Open);
    addCommand(file, Save, QStringLiteral("menuSalva"), QStringLiteral("&Salva"), [this] {
        save();
    })->setShortcut(QKeySequence::Save);
    // Some desktops' key schemes (and Qt's own fallback) bind nothing to Quit.
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (quitKeys.isEmpty())
        quitKeys = {QKeySequence(Qt::CTRL | Qt::Key_Q)};
    addCommand(file, Import, QStringLiteral("menuImporta"), QStringLiteral("&Importa..."),
               &MainWindow::importWords);
    addCommand(file, Export, QStringLiteral("menuEsporta"), QStringLiteral("Es&porta..."),
               &MainWindow::exportWords);
    addCommand(file, Exit, QStringLiteral("menuFine"), QStringLiteral("&Esci"),
               &MainWindow::exitProgram)
        ->setShortcuts(quitKeys);

    QMenu *view = addMenu(Menu::View, QStringLiteral("menuView"), QStringLiteral("&Visualizza"));
    addCommand(view, Read, QStringLiteral("menuLeggi"), QString(), &MainWindow::toggleReading);
    addCommand(view, Listen, QStringLiteral("menuAscolta"), QString(),
               &MainWindow::toggleListening);

    QMenu *edit = addMenu(Menu::Edit, QStringLiteral("menuEdit"), QStringLiteral("&Modifica"));
    addCommand(edit, Edit, QStringLiteral("menuAggiorna"), QString(), &MainWindow::toggleEditor);

    QMenu *test = addMenu(Menu::Test, QStringLiteral("menuTest"), QStringLiteral("&Prova"));
    addCommand(test, IntoEnglish, QStringLiteral("menuToEng"),
               QStringLiteral("&Mia lingua -> Inglese"),
               [this] { startQuiz(TestDirection::IntoEnglish); });
    addCommand(test, FromEnglish, QStringLiteral("menuToMine"),
               QStringLiteral("&Inglese -> Mia lingua"),
               [this] { startQuiz(TestDirection::FromEnglish); });
    addCommand(test, Dictation, QStringLiteral("menuDettato"),
               QStringLiteral("&Dettato (ascolta e scrivi)"),
               [this] { startQuiz(TestDirection::Dictation); });
    addCommand(test, ResetScore, QStringLiteral("menuScore"), QStringLiteral("A&zzera risultati"),
               &MainWindow::resetScore);
    test->addSeparator()->setObjectName(QStringLiteral("spTest1"));
    addCommand(test, History, QStringLiteral("menuStoria"), QString(), &MainWindow::toggleHistory);

    buildOptionsAndHelpMenus();
    // The views open and close with one command each; their buttons show them open.
    for (const Toggle &t : toggles)
        action(t.command)->setCheckable(true);
}

void MainWindow::buildOptionsAndHelpMenus()
{
    QMenu *options =
        addMenu(Menu::Options, QStringLiteral("menuOptions"), QStringLiteral("&Opzioni"));
    addCommand(options, Lessons, QStringLiteral("menuLezioni"), QStringLiteral("Scelta &lezioni"),
               &MainWindow::chooseLessons)
        ->setShortcut(QKeySequence(Qt::Key_F2));
    addCommand(options, Language, QStringLiteral("menuCountry"), QStringLiteral("Scelta &nazione"),
               &MainWindow::chooseLanguage);
    addCommand(options, Sounds, QStringLiteral("menuSuoni"), QStringLiteral("Si/No &suoni"),
               &MainWindow::toggleSounds)
        ->setCheckable(true);

    QMenu *help = addMenu(Menu::Help, QStringLiteral("menuHelp"), QStringLiteral("&Aiuto"));
    addCommand(help, Instructions, QStringLiteral("menuIstruzioni"),
               QStringLiteral("&Istruzioni generali"), &MainWindow::showInstructions)
        ->setShortcut(QKeySequence(Qt::Key_F1));
    addCommand(help, Rules, QStringLiteral("menuRegole"), QStringLiteral("&Regole della prova"),
               &MainWindow::showRules);
    help->addSeparator()->setObjectName(QStringLiteral("m10"));
    addCommand(help, About, QStringLiteral("menuInfo"), QStringLiteral("I&nformazioni"),
               [this] { showAboutBox(this); });
}

void MainWindow::buildToolbar()
{
    // The toolbar covers the top of the client area. Each button is the
    // button of its command's action, so it is enabled and pressed with it.
    m_toolbar = new QToolBar(m_client);
    m_toolbar->setObjectName(QStringLiteral("BottBar"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setIconSize(QSize(32, 32));
    m_toolbar->setAutoFillBackground(true);

    struct Button
    {
        Command command;
        const char16_t *toolTip;
        const char16_t *picture;
        bool separatorAfter;
    };
    const Button buttons[] = {
        {Open, u"Apri", u"open", false},
        {Save, u"Salva", u"save", true},
        {History, u"Storia prove", u"history", false},
        {Read, u"Mostra per lettura", u"read", false},
        {Listen, u"Mostra per l'ascolto", u"listen", false},
        {Edit, u"Aggiorna vocaboli", u"edit", true},
        {Lessons, u"Scelta lezioni", u"lessons", true},
        {IntoEnglish, u"All' Inglese", u"toenglish", false},
        {FromEnglish, u"Dall' Inglese", u"none", false},
        {Dictation, u"Dettato", u"dictation", true},
        {Instructions, u"Aiuto", u"help", false},
    };
    int number = 0;
    for (const Button &b : buttons) {
        QAction *a = action(b.command);
        const QString tip = QString::fromUtf16(b.toolTip);
        a->setToolTip(tip);
        a->setIcon(QIcon(QStringLiteral(":/toolbar/%1.svg").arg(QString::fromUtf16(b.picture))));
        m_toolbar->addAction(a);
        QWidget *button = m_toolbar->widgetForAction(a);
        // The dictation button came after the numbered ones and keeps them as they were.
        button->setObjectName(b.command == Dictation ? QStringLiteral("BottBarDettato")
                                                     : QStringLiteral("BottBar%1").arg(++number));
        button->setAccessibleName(tip);
        button->setFocusPolicy(Qt::NoFocus);
        if (b.separatorAfter)
            m_toolbar->addSeparator();
    }
    m_toolbar->setGeometry(0, 0, width(), pt(33));
}

void MainWindow::setMode(Mode mode)
{
    m_mode = mode;
    applyCommandStates();
}

void MainWindow::setSaveOffered(bool offered)
{
    m_saveOffered = offered;
    applyCommandStates();
}

void MainWindow::markUnsaved()
{
    if (m_unsaved)
        return;
    m_unsaved = true;
    // Changes offer Save again, as an edit does; the reading and history
    // views keep the command disabled while they show, and Exit still asks.
    setSaveOffered(true);
}

// The one place that enables, presses and captions the commands.
void MainWindow::applyCommandStates()
{
    const ModeCommands &row = commandsOf(m_mode);
    for (int m = 0; m < MenuCount; ++m)
        m_menus[size_t(m)]->menuAction()->setEnabled(row.menus.contains(Menu(m)));
    for (int c = 0; c < CommandCount; ++c) {
        const Command command = Command(c);
        const bool listed = row.commands.contains(command);
        action(command)->setEnabled(listed && (command != Save || m_saveOffered));
    }
    for (const Toggle &t : toggles) {
        const bool pressed = row.pressed == t.command;
        action(t.command)->setChecked(pressed);
        action(t.command)->setText(pressed ? t.closeCaption : t.openCaption);
    }
}

// ---- Client area ----------------------------------------------------------------

void MainWindow::buildClientArea()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setAutoFillBackground(true);
    QPalette pal = m_client->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 192));
    // Texts on the light background and the light panels stay dark under any
    // desktop palette; fields, lists and buttons keep the desktop's colours.
    pal.setColor(QPalette::WindowText, Qt::black);
    m_client->setPalette(pal);
    setCentralWidget(m_client);

    m_background = new QLabel(m_client);
    m_background->setObjectName(QStringLiteral("Sfondo"));
    m_background->setAccessibleName(QStringLiteral("Immagine di sfondo"));
    const QPixmap picture = QIcon(QStringLiteral(":/main/background.svg")).pixmap(QSize(360, 240));
    m_background->setPixmap(picture);
    m_background->resize(picture.isNull() ? QSize(360, 240)
                                          : picture.size() / picture.devicePixelRatio());

    // The mode panels lie under the shared list, the floating panels over it.
    m_editor = new EditorPanel(m_table, m_desktop, m_client);
    m_studyList = new StudyListPanel(m_table, m_criticalCopies, m_desktop, m_speech, m_client);
    m_history = new HistoryPanel(m_state, m_desktop, m_client);
    buildSharedList(m_client);
    buildPanels(m_client);
}

void MainWindow::buildPanels(QWidget *client)
{
    m_rules = new RulesPanel(client);
    // The rules panel may stand beside the options panel: it needs that much more room.
    connect(m_rules, &RulesPanel::needsRoom, this, [this](const QSize &size) {
        fitPanel(QSize(m_rules->x() + size.width(), size.height()));
    });

    m_options = new OptionsPanel(m_table, m_state, m_desktop, client);
    connect(m_options, &OptionsPanel::confirmed, this, [this] { setMode(Mode::Vocabulary); });

    m_language = new LanguagePanel(client);
    connect(m_language, &LanguagePanel::needsRoom, this, &MainWindow::fitPanel);
    connect(m_language, &LanguagePanel::countryChosen, this, [this](CountryCode code) {
        // The language is written into the file: a new one is work to save.
        const bool changed = code != m_state.countryCode;
        m_state.countryCode = code;
        showCountry();
        if (changed)
            markUnsaved();
    });
}

void MainWindow::relayout()
{
    if (isMinimized() || !m_client)
        return;
    const QSize size = m_client->size();
    MainLayoutInput in;
    in.client = QSizeF(toPoints(size.width()), toPoints(size.height()));
    in.toolbarHeight = toPoints(m_toolbar ? m_toolbar->height() : pt(33));
    in.picture = QSizeF(toPoints(m_background->width()), toPoints(m_background->height()));
    in.titleWidth = toPoints(m_listTitle->fontMetrics().horizontalAdvance(m_listTitleText));
    if (m_mode == Mode::Reading || m_mode == Mode::Listening)
        in.titleLeftLimit = toPoints(m_studyList->switchRight());
    in.countWidth = toPoints(m_rowCount->width());
    in.editorOpen = m_mode == Mode::Editor;
    in.textFieldWidth = toPoints(m_editor->textFieldWidth());
    const MainLayout l = computeMainLayout(in);

    if (m_toolbar)
        m_toolbar->setGeometry(0, 0, size.width(), m_toolbar->height());
    m_background->move(pt(l.background.x()), pt(l.background.y()));
    fitListTitle(pt(l.titleWidth) + 1); // + 1: rounding to points and back
    m_listTitle->move(pt(l.title.x()), pt(l.title.y()));
    if (l.listsPlaced) {
        m_vocabularyList->setGeometry(pt(l.list.x()), pt(l.list.y()), pt(l.list.width()),
                                      pt(l.listHeight));
        setColumnWidths(m_vocabularyList, l.listColumns);
        m_rowCount->move(pt(l.countLeft), pt(l.title.y()));
    } else {
        m_vocabularyList->resize(m_vocabularyList->width(), pt(l.listHeight));
    }
    for (QWidget *panel : std::initializer_list<QWidget *>{m_editor, m_studyList, m_history})
        panel->setGeometry(m_client->rect());
    m_editor->place(l);
    m_studyList->place(l);
    m_history->place(l);
    const QPoint panelPlace(pt(l.panel.x()), pt(l.panel.y()));
    for (QWidget *panel : std::initializer_list<QWidget *>{m_options, m_language})
        panel->move(panelPlace);
    placeRulesPanel();
}

void MainWindow::placeRulesPanel()
{
    // Over an open options panel the rules stand beside it, so that its "OK"
    // stays within reach.
    const QPoint corner = m_options->pos();
    m_rules->move(m_options->isHidden() ? corner : corner + QPoint(m_options->width(), 0));
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    relayout();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    relayout();
}

void MainWindow::fitPanel(const QSize &panelSize)
{
    // Grows the window until a panel fits under the toolbar (not when maximised).
    // The panels open under the toolbar, which may be taller than its design height.
    if (isMaximized() || isMinimized() || isFullScreen())
        return;
    const int margin = std::max(pt(30), m_toolbar ? m_toolbar->height() : 0);
    const QSize client = m_client->size();
    const int growHeight = std::max(0, panelSize.height() + margin - client.height());
    const int growWidth = std::max(0, panelSize.width() - client.width());
    if (growHeight > 0 || growWidth > 0)
        resize(width() + growWidth, height() + growHeight);
}

// ---- File commands ----------------------------------------------------------

void MainWindow::showInstructions()
{
    const QUrl page = instructionsUrl();
    if (!page.isEmpty() && m_desktop.openUrl(page))
        return;
    m_desktop.message(instructionsUnavailableMessage(!page.isEmpty()), QString(),
                      DesktopInterface::Buttons::Ok, DesktopInterface::Icon::Information);
}

void MainWindow::startVocabulary()
{
    m_state.points = AppState::StartPoints;
    m_state.testStartTime = m_desktop.now().time();
    m_state.pendingRow = 0;
}

void MainWindow::newVocabulary()
{
    // New opens the editor: a study list or the history still open closes first.
    if (m_mode == Mode::Reading || m_mode == Mode::Listening)
        closeStudyList();
    else if (m_mode == Mode::History)
        toggleHistory();
    m_rules->hide();
    if (m_state.dialogFolder.isEmpty())
        m_state.dialogFolder = QDir::currentPath();
    m_state.currentFilePath.clear();
    startVocabulary();
    chooseLanguage();
    m_options->rebuildLessonBoxes();
    m_saveOffered = true;
    setMode(Mode::Vocabulary);
    Q_EMIT vocabularyChanged();
    openEditor();
}

void MainWindow::openVocabulary()
{
    if (m_mode != Mode::Start)
        return;
    m_rules->hide();
    const QString path = m_desktop.openFileName(QStringLiteral("Scegli il file da aprire"),
                                                m_state.enterDialogFolder(), openFilters);
    if (path.trimmed().isEmpty())
        return;
    readVocabulary(path);
}

void MainWindow::openVocabularyFile(const QString &path)
{
    if (m_mode != Mode::Start)
        return;
    // A relative name is read from the folder the program was started in.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_rules->hide();
    if (m_state.dialogFolder.isEmpty())
        m_state.dialogFolder = QDir::currentPath();
    readVocabulary(absolute);
}

// The part of Open that follows the choice of a file.
void MainWindow::readVocabulary(const QString &path)
{
    const ReadResult read = readVocabularyFile(path);
    if (!read.ok) {
        // The reason names the file: "Impossibile aprire il file ...".
        m_desktop.message(read.error, QString(), DesktopInterface::Buttons::Ok,
                          DesktopInterface::Icon::Critical);
        return;
    }
    m_state.followChosenFile(path);
    m_state.currentFilePath = path;
    if (read.contents.decodedAsUtf8)
        m_desktop.message(utf8FileMessage(), QString(), DesktopInterface::Buttons::Ok,
                          DesktopInterface::Icon::Information);
    for (const RejectedLine &line : read.contents.rejected)
        m_desktop.message(rejectedLineMessage(line), rejectedLineTitle,
                          DesktopInterface::Buttons::Ok, DesktopInterface::Icon::Critical);
    if (read.contents.truncated)
        m_desktop.message(truncatedFileMessage(), QString(), DesktopInterface::Buttons::Ok,
                          DesktopInterface::Icon::Critical);
    m_table.appendEntries(read.contents.entries);
    if (read.contents.countryCode)
        m_state.countryCode = CountryCode(*read.contents.countryCode);

    startVocabulary();
    showCountry();
    m_options->rebuildLessonBoxes();
    refreshLessonChoice();
    // The table is what the file holds.
    m_unsaved = false;
    m_saveOffered = true;
    setMode(Mode::Vocabulary);
    Q_EMIT vocabularyChanged();
}

void MainWindow::importWords()
{
    m_rules->hide();
    if (importIntoTable(m_table, m_state, m_desktop, this) == 0)
        return;
    // The new rows may bring new lessons and change the counts on show.
    m_options->rebuildLessonBoxes();
    refreshLessonChoice();
    if (m_mode == Mode::Editor)
        showTableRowCount();
    else if (m_mode == Mode::Listening) {
        // Opened anew on the full list, which shows the new rows.
        closeStudyList();
        openStudyList(Mode::Listening);
    }
    setSaveOffered(true);
}

void MainWindow::exportWords()
{
    m_rules->hide();
    exportTable(m_table, m_state, m_desktop);
}

MainWindow::SaveOutcome MainWindow::save(SaveStep step)
{
    // Changes not yet saved keep Save usable for Exit, even where the mode
    // disables the command itself.
    if (!m_saveOffered && !hasUnsavedChanges())
        return SaveOutcome::Disabled;
    m_rules->hide();
    if (step == SaveStep::SkipWriting)
        return SaveOutcome::Skipped;
    QString path =
        m_desktop.saveFileName(QStringLiteral("Scegli il file da salvare"),
                               m_state.enterDialogFolder(), m_state.currentFilePath, saveFilters);
    if (path.trimmed().isEmpty())
        return SaveOutcome::Cancelled;
    path = withVocabularyExtension(path);
    QDir::setCurrent(QFileInfo(path).absolutePath());

    const WriteResult written = writeVocabularyFile(path, m_table.entries(), m_state.countryCode);
    if (!written.ok) {
        // A full sentence: the file and the reason, or the entry that cannot be written.
        m_desktop.message(written.error, QString(), DesktopInterface::Buttons::Ok,
                          DesktopInterface::Icon::Critical);
        return SaveOutcome::Failed;
    }
    m_state.currentFilePath = path;
    m_unsaved = false;
    setSaveOffered(false);
    flushPendingHistory(m_state, m_desktop);
    Q_EMIT saved();
    return SaveOutcome::Saved;
}

void MainWindow::exitProgram()
{
    bool failed = false;
    const auto saveWanted = [this] { return m_saveOffered || hasUnsavedChanges(); };
    if (saveWanted()) {
        const auto answer =
            m_desktop.message(QStringLiteral("Salvare il file e l'esito delle prove ?"),
                              QStringLiteral("Attenzione !"), DesktopInterface::Buttons::YesNo);
        if (answer == DesktopInterface::Answer::Yes)
            failed = save() == SaveOutcome::Failed;
        else {
            // "No" lets the changes and the kept test results go.
            m_unsaved = false;
            m_state.pendingHistoryLines.clear();
            setSaveOffered(false);
        }
    }
    // Unload: a save the user cancelled is offered once more.
    if (saveWanted())
        failed = save() == SaveOutcome::Failed || failed;
    // A failed save never ends the program: the changes would be lost.
    if (failed && saveWanted())
        return;
    if (m_state.soundsOn)
        m_desktop.playWave(QStringLiteral("clap.wav"));
    m_ending = true;
    Q_EMIT programEnding();
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_ending) {
        event->accept();
        return;
    }
    event->ignore();
    const auto answer =
        m_desktop.message(QStringLiteral("Finire davvero ?"), windowTitle(),
                          DesktopInterface::Buttons::YesNo, DesktopInterface::Icon::Question);
    if (answer == DesktopInterface::Answer::Yes)
        exitProgram();
}
