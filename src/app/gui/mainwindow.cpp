#include "mainwindow.h"

#include "app/country.h"
#include "app/filenames.h"
#include "app/gui/languagepanel.h"
#include "app/gui/units.h"
#include "app/layout.h"
#include "data/vocabularyfile.h"
#include "help/gui/aboutbox.h"
#include "help/gui/instructions.h"
#include "help/rules.h"
#include "history/historylog.h"
#include "platform/desktop.h"
#include "speech/speech.h"
#include "quiz/gui/optionspanel.h"
#include "quiz/selection.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QWindow>

// Controllers of the main window's modes.
// (each adds its include here)
#include "editor/gui/editorcontroller.h"
#include "editor/gui/studylists.h"
#include "history/gui/historycontroller.h"
#include "quiz/gui/quizcontroller.h"

namespace {
// The main window measures in points, its panels in twips; Qt in pixels.
double toPoints(int pixels)
{
    return pixels * 3.0 / 4.0;
}

const QString openCaption = QStringLiteral("Aggiorna vocaboli");
const QStringList openFilters = {QStringLiteral("Files eng (*.eng)")};
const QStringList saveFilters = {QStringLiteral("Files eng (*.eng)"),
                                 QStringLiteral("Tutti i file (*.*)")};

QTreeView *makeListView(const QString &name, QWidget *parent)
{
    auto *view = new QTreeView(parent);
    view->setObjectName(name);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setItemsExpandable(false);
    view->setAllColumnsShowFocus(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->header()->setStretchLastSection(false);
    view->header()->setSectionsClickable(true);
    view->header()->setSectionsMovable(false);
    view->hide();
    return view;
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

    buildMenus();
    buildClientArea();
    buildToolbar();

    // The controllers of the editor, the study lists, the history and the tests.
    new QuizController(*this);
    new EditorController(*this);
    new StudyListsController(*this);
    new HistoryController(*this);

    // Design size, then centred and not maximised.
    resize(tw(9480), tw(5940));
    centerOnScreen(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    const auto menu = [&](QMenu *&slot, const char16_t *name, const QString &caption) {
        slot = bar->addMenu(caption);
        slot->setObjectName(QString::fromUtf16(name));
        slot->menuAction()->setObjectName(QString::fromUtf16(name));
        return slot;
    };
    const auto item = [&](QMenu *owner, QAction *&slot, const char16_t *name,
                          const QString &caption) {
        slot = owner->addAction(caption);
        slot->setObjectName(QString::fromUtf16(name));
        return slot;
    };

    Commands &c = m_cmd;
    menu(c.menuFile, u"menuFile", QStringLiteral("File"));
    item(c.menuFile, c.menuNuovo, u"menuNuovo", QStringLiteral("Nuovo"));
    item(c.menuFile, c.menuApri, u"menuApri", QStringLiteral("Apri"));
    item(c.menuFile, c.menuSalva, u"menuSalva", QStringLiteral("Salva"));
    item(c.menuFile, c.menuFine, u"menuFine", QStringLiteral("Esci"));

    menu(c.menuView, u"menuView", QStringLiteral("Visualizza"));
    item(c.menuView, c.menuLeggi, u"menuLeggi", QStringLiteral("Mostra per lettura"));
    item(c.menuView, c.menuAscolta, u"menuAscolta", QStringLiteral("Mostra per l'ascolto"));

    menu(c.menuEdit, u"menuEdit", QStringLiteral("Modifica"));
    item(c.menuEdit, c.menuAggiorna, u"menuAggiorna", openCaption);

    menu(c.menuTest, u"menuTest", QStringLiteral("Prova"));
    item(c.menuTest, c.menuToEng, u"menuToEng", QStringLiteral("Mia lingua -> Inglese"));
    item(c.menuTest, c.menuToMine, u"menuToMine", QStringLiteral("Inglese -> Mia lingua"));
    item(c.menuTest, c.menuScore, u"menuScore", QStringLiteral("Azzera risultati"));
    c.menuTest->addSeparator()->setObjectName(QStringLiteral("spTest1"));
    item(c.menuTest, c.menuStoria, u"menuStoria", QStringLiteral("Storia delle prove"));

    menu(c.menuOptions, u"menuOptions", QStringLiteral("Opzioni"));
    item(c.menuOptions, c.menuLezioni, u"menuLezioni", QStringLiteral("Scelta lezioni"))
        ->setShortcut(QKeySequence(Qt::Key_F2));
    item(c.menuOptions, c.menuCountry, u"menuCountry", QStringLiteral("Scelta nazione"));
    item(c.menuOptions, c.menuSuoni, u"menuSuoni", QStringLiteral("Si/No suoni"))
        ->setCheckable(true);

    menu(c.menuHelp, u"menuHelp", QStringLiteral("Aiuto"));
    item(c.menuHelp, c.menuIstruzioni, u"menuIstruzioni", QStringLiteral("Istruzioni generali"))
        ->setShortcut(QKeySequence(Qt::Key_F1));
    item(c.menuHelp, c.menuRegole, u"menuRegole", QStringLiteral("Regole della prova"));
    c.menuHelp->addSeparator()->setObjectName(QStringLiteral("m10"));
    item(c.menuHelp, c.menuInfo, u"menuInfo", QStringLiteral("Informazioni"));

    // Shortcuts work while the menus themselves are disabled only through the window.
    for (QAction *a : {c.menuLezioni, c.menuIstruzioni})
        a->setShortcutContext(Qt::WindowShortcut);

    c.menuSalva->setEnabled(false);
    for (QMenu *m : {c.menuView, c.menuEdit, c.menuTest, c.menuOptions})
        m->menuAction()->setEnabled(false);

    connect(c.menuNuovo, &QAction::triggered, this, &MainWindow::menuNuovo_Click);
    connect(c.menuApri, &QAction::triggered, this, &MainWindow::menuApri_Click);
    connect(c.menuSalva, &QAction::triggered, this, &MainWindow::menuSalva_Click);
    connect(c.menuFine, &QAction::triggered, this, &MainWindow::menuFine_Click);
    connect(c.menuSuoni, &QAction::triggered, this, &MainWindow::menuSuoni_Click);
    connect(c.menuLezioni, &QAction::triggered, this, &MainWindow::menuLezioni_Click);
    connect(c.menuCountry, &QAction::triggered, this, &MainWindow::menuCountry_Click);
    connect(c.menuIstruzioni, &QAction::triggered, this, &MainWindow::menuIstruzioni_Click);
    connect(c.menuRegole, &QAction::triggered, this, &MainWindow::menuRegole_Click);
    connect(c.menuInfo, &QAction::triggered, this, &MainWindow::menuInfo_Click);
}

void MainWindow::buildToolbar()
{
    // The toolbar covers the top of the client area.
    auto *bar = new QToolBar(m_ui.client);
    bar->setObjectName(QStringLiteral("BottBar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(32, 32));
    bar->setAutoFillBackground(true);
    m_cmd.BottBar = bar;

    struct Button
    {
        const char16_t *tooltip;
        const char16_t *picture;
        bool twoState;
    };
    const Button buttons[11] = {
        {u"", u"", false},
        {u"Apri", u"open", false},
        {u"Salva", u"save", false},
        {u"Storia prove", u"history", true},
        {u"Mostra per lettura", u"read", true},
        {u"Mostra per l'ascolto", u"listen", true},
        {u"Aggiorna vocaboli", u"edit", true},
        {u"Scelta lezioni", u"lessons", false},
        {u"All' Inglese", u"toenglish", false},
        {u"Dall' Inglese", u"none", false},
        {u"Aiuto", u"help", false},
    };
    for (int i = 1; i <= 10; ++i) {
        auto *button = new QToolButton(bar);
        button->setObjectName(QStringLiteral("BottBar%1").arg(i));
        const QString tip = QString::fromUtf16(buttons[i].tooltip);
        button->setToolTip(tip);
        button->setAccessibleName(tip);
        button->setIcon(
            QIcon(QStringLiteral(":/toolbar/%1.svg").arg(QString::fromUtf16(buttons[i].picture))));
        button->setIconSize(QSize(32, 32));
        button->setCheckable(buttons[i].twoState);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        bar->addWidget(button);
        if (i == 2 || i == 6 || i == 7 || i == 9)
            bar->addSeparator();
        button->setEnabled(i == 1 || i == 10);
        m_cmd.button[size_t(i)] = button;
    }
    // A two-state button shows the state its command gives it, not the click's.
    for (int i : {3, 4, 5, 6})
        connect(m_cmd.button[size_t(i)], &QToolButton::clicked, this,
                [b = m_cmd.button[size_t(i)]](bool checked) { b->setChecked(!checked); });
    connect(m_cmd.button[1], &QToolButton::clicked, this, &MainWindow::menuApri_Click);
    connect(m_cmd.button[2], &QToolButton::clicked, this, &MainWindow::menuSalva_Click);
    connect(m_cmd.button[7], &QToolButton::clicked, this, &MainWindow::menuLezioni_Click);
    connect(m_cmd.button[10], &QToolButton::clicked, this, &MainWindow::menuIstruzioni_Click);
    bar->setGeometry(0, 0, width(), pt(33));
}

void MainWindow::buildClientArea()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 192));
    client->setPalette(pal);
    setCentralWidget(client);
    m_ui.client = client;

    const auto label = [&](QLabel *&slot, const char16_t *name, const QString &text) {
        slot = new QLabel(text, client);
        slot->setObjectName(QString::fromUtf16(name));
        slot->hide();
        return slot;
    };
    QFont titleFont = font();
    titleFont.setPointSizeF(9.75);
    titleFont.setBold(true);

    m_ui.Sfondo = new QLabel(client);
    m_ui.Sfondo->setObjectName(QStringLiteral("Sfondo"));
    m_ui.Sfondo->setAccessibleName(QStringLiteral("Immagine di sfondo"));
    const QPixmap background =
        QIcon(QStringLiteral(":/main/background.svg")).pixmap(QSize(360, 240));
    m_ui.Sfondo->setPixmap(background);
    m_ui.Sfondo->resize(background.isNull() ? QSize(360, 240)
                                            : background.size() / background.devicePixelRatio());

    label(m_ui.Label0, u"Label0", QStringLiteral("Lista vocaboli - Tutte le lezioni"));
    m_ui.Label0->setFont(titleFont);
    m_ui.Label0->setStyleSheet(QStringLiteral("color: blue;"));
    m_ui.Label0->adjustSize();
    label(m_ui.Label1, u"Label1", QStringLiteral("Totale Voci = "));
    m_ui.Label1->setStyleSheet(QStringLiteral("color: blue;"));
    // Wide enough for "Totale voci = 32767" in the fonts of this desktop.
    m_ui.Label1->resize(std::max(tw(1335), m_ui.Label1->fontMetrics().horizontalAdvance(
                                               QStringLiteral("Totale voci = 32767")) +
                                               8),
                        pt(13));
    m_ui.Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label(m_ui.Label8, u"Label8", QStringLiteral("Solo i Critici"));
    m_ui.Label8->setStyleSheet(QStringLiteral("color: blue;"));
    m_ui.Label8->resize(tw(2000), tw(255));
    m_ui.ChkCri = new QCheckBox(client);
    m_ui.ChkCri->setObjectName(QStringLiteral("ChkCri"));
    m_ui.ChkCri->setAccessibleName(QStringLiteral("Solo i Critici"));
    m_ui.ChkCri->resize(tw(210) + 6, tw(195) + 6);
    m_ui.ChkCri->hide();
    // The main window's load moves them to the left edge (5 and 21 points),
    // clear of the centred title.
    m_ui.ChkCri->move(pt(5), tw(750));
    m_ui.Label8->move(pt(21), tw(720));

    m_ui.ListaVoci = makeListView(QStringLiteral("ListaVoci"), client);
    m_ui.ListaVoci->setAccessibleName(QStringLiteral("Lista vocaboli"));
    m_ui.ListaVoci->setModel(&m_table);
    m_ui.ListaCri = makeListView(QStringLiteral("ListaCri"), client);
    m_ui.ListaCri->setAccessibleName(QStringLiteral("Lista voci critiche"));
    m_ui.ListaCri->setModel(&m_criticalCopies);
    m_ui.laStoria = makeListView(QStringLiteral("laStoria"), client);
    m_ui.laStoria->setAccessibleName(QStringLiteral("Storia delle prove"));

    // Work area of the editor.
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSizeF(9.75);
    const auto field = [&](QLineEdit *&slot, const char16_t *name, const QString &accessible,
                           double left, double width, double height) {
        slot = new QLineEdit(client);
        slot->setObjectName(QString::fromUtf16(name));
        slot->setFont(mono);
        slot->setAccessibleName(accessible);
        slot->setGeometry(pt(left), 0, pt(width), pt(height));
        slot->hide();
    };
    field(m_ui.LEZ, u"LEZ", QStringLiteral("Lezione"), WorkArea::lessonLeft, WorkArea::lessonWidth,
          WorkArea::fieldHeight);
    field(m_ui.CRI, u"CRI", QStringLiteral("Critico"), WorkArea::markLeft, WorkArea::markWidth,
          WorkArea::markHeight);
    m_ui.CRI->setAlignment(Qt::AlignRight);
    field(m_ui.INGL, u"INGL", QStringLiteral("Inglese"), WorkArea::englishLeft,
          WorkArea::englishWidth, WorkArea::fieldHeight);
    field(m_ui.ITAL, u"ITAL", QStringLiteral("Traduzione"), WorkArea::otherLeft,
          WorkArea::otherWidth, WorkArea::fieldHeight);

    const auto button = [&](QPushButton *&slot, const char16_t *name, const QString &caption,
                            const QString &tip, double left, double width) {
        slot = new QPushButton(caption, client);
        slot->setObjectName(QString::fromUtf16(name));
        slot->setToolTip(tip);
        slot->setAccessibleName(tip);
        slot->setGeometry(pt(left), 0, pt(width), pt(WorkArea::buttonSize));
        slot->hide();
    };
    button(m_ui.Ccan, u"Ccan", QStringLiteral("C"), QStringLiteral("Cancella"),
           WorkArea::deleteLeft, WorkArea::buttonSize);
    button(m_ui.Cmod, u"Cmod", QStringLiteral("M"), QStringLiteral("Modifica"),
           WorkArea::modifyLeft, WorkArea::buttonSize);
    button(m_ui.Cadd, u"Cadd", QStringLiteral("A"), QStringLiteral("Aggiungi"), WorkArea::addLeft,
           WorkArea::buttonSize);
    button(m_ui.Cpul, u"Cpul", QStringLiteral("Pulisci work area"),
           QStringLiteral("Pulisci campi qui sotto"), WorkArea::cleanLeft, WorkArea::cleanWidth);
    button(m_ui.Ccome, u"Ccome", QStringLiteral("?"),
           QStringLiteral("Istruzioni per aggiornamenti"), 0, WorkArea::buttonSize);
    label(m_ui.Label2, u"Label2", QStringLiteral("- OK"));
    m_ui.Label2->setFont(titleFont);
    m_ui.Label2->setStyleSheet(QStringLiteral("color: blue;"));

    label(m_ui.Image1, u"Image1", QString());
    m_ui.Image1->setPixmap(QIcon(QStringLiteral(":/main/pointer-edit.svg")).pixmap(32, 32));
    label(m_ui.Image3, u"Image3", QString());
    m_ui.Image3->setPixmap(QIcon(QStringLiteral(":/main/pointer-listen.svg")).pixmap(32, 32));

    const QString panelStyle = QStringLiteral("QFrame#%1 { background: #C0FFC0; }");
    QFont panelTitle(QStringLiteral("Times New Roman"), 12, QFont::Bold);
    panelTitle.setStyleHint(QFont::Serif);
    QFont okFont = font();
    okFont.setBold(true);

    // Update instructions panel.
    m_ui.FrameAggiorna = new QFrame(client);
    m_ui.FrameAggiorna->setObjectName(QStringLiteral("FrameAggiorna"));
    m_ui.FrameAggiorna->setFrameShape(QFrame::Box);
    m_ui.FrameAggiorna->setStyleSheet(panelStyle.arg(QStringLiteral("FrameAggiorna")));
    m_ui.FrameAggiorna->resize(tw(7095), tw(3480));
    m_ui.Label4 = new QLabel(QStringLiteral("ISTRUZIONI PER L'AGGIORNAMENTO"), m_ui.FrameAggiorna);
    m_ui.Label4->setObjectName(QStringLiteral("Label4"));
    m_ui.Label4->setFont(panelTitle);
    m_ui.Label4->setAlignment(Qt::AlignCenter);
    m_ui.Label4->setGeometry(0, tw(120), tw(7095), tw(300));
    m_ui.Label5 = new QLabel(m_ui.FrameAggiorna);
    m_ui.Label5->setObjectName(QStringLiteral("Label5"));
    QFont mono9 = mono;
    mono9.setPointSizeF(9);
    m_ui.Label5->setFont(mono9);
    m_ui.Label5->setStyleSheet(QStringLiteral("color: #0000C0;"));
    m_ui.Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_ui.Label5->setGeometry(tw(120), tw(480), tw(6855), tw(2415));
    m_ui.FrameAggiornaOk = new QPushButton(QStringLiteral("OK"), m_ui.FrameAggiorna);
    m_ui.FrameAggiornaOk->setObjectName(QStringLiteral("Command1"));
    m_ui.FrameAggiornaOk->setToolTip(QStringLiteral("Opzioni impostate"));
    m_ui.FrameAggiornaOk->setFont(okFont);
    m_ui.FrameAggiornaOk->setGeometry(tw(2880), tw(2940), tw(1335), tw(420));
    m_ui.FrameAggiorna->hide();

    // Rules panel.
    m_ui.FrameRegole = new QFrame(client);
    m_ui.FrameRegole->setObjectName(QStringLiteral("FrameRegole"));
    m_ui.FrameRegole->setFrameShape(QFrame::Box);
    m_ui.FrameRegole->setStyleSheet(panelStyle.arg(QStringLiteral("FrameRegole")));
    m_ui.FrameRegole->resize(tw(4575), tw(4920));
    auto *rulesTitle = new QLabel(QStringLiteral("REGOLE  DELLA  PROVA"), m_ui.FrameRegole);
    rulesTitle->setObjectName(QStringLiteral("Label3"));
    rulesTitle->setFont(panelTitle);
    rulesTitle->setAlignment(Qt::AlignCenter);
    rulesTitle->setGeometry(0, tw(120), tw(4575), tw(300));
    auto *rules = new QLabel(m_ui.FrameRegole); // Label7: the rules text
    rules->setObjectName(QStringLiteral("Label7"));
    rules->setFont(mono9);
    rules->setStyleSheet(QStringLiteral("color: #0000C0;"));
    rules->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rules->setGeometry(tw(240), tw(480), tw(4095), tw(3975));
    auto *rulesOk = new QPushButton(QStringLiteral("OK"), m_ui.FrameRegole); // Command6
    rulesOk->setObjectName(QStringLiteral("Command6"));
    rulesOk->setToolTip(QStringLiteral("Opzioni impostate"));
    rulesOk->setFont(okFont);
    rulesOk->setGeometry(tw(1620), tw(4380), tw(1335), tw(420));
    connect(rulesOk, &QPushButton::clicked, this, &MainWindow::hideRules);
    m_ui.FrameRegole->hide();

    m_options = new OptionsPanel(m_state, client);
    m_ui.FrameOpzioni = m_options;
    connect(m_options, &OptionsPanel::okClicked, this, [this] { command5Click(); });

    m_language = new LanguagePanel(client);
    m_ui.FrameNazione = m_language;
    connect(m_language, &LanguagePanel::countryChosen, this, [this](int code) {
        m_state.countryCode = code;
        showCountry();
    });
    connect(m_language, &LanguagePanel::okClicked, m_language, &QWidget::hide);
}

void MainWindow::relayout()
{
    if (isMinimized() || !m_ui.client)
        return;
    const QSize size = m_ui.client->size();
    MainLayoutInput in;
    in.client = QSizeF(toPoints(size.width()), toPoints(size.height()));
    in.toolbarHeight = toPoints(m_cmd.BottBar ? m_cmd.BottBar->height() : pt(33));
    in.picture = QSizeF(toPoints(m_ui.Sfondo->width()), toPoints(m_ui.Sfondo->height()));
    in.titleWidth = toPoints(m_ui.Label0->sizeHint().width());
    in.countWidth = toPoints(m_ui.Label1->width());
    in.editorOpen = m_cmd.button[6] && m_cmd.button[6]->isChecked();
    const MainLayout l = computeMainLayout(in);

    if (m_cmd.BottBar)
        m_cmd.BottBar->setGeometry(0, 0, size.width(), m_cmd.BottBar->height());
    m_ui.Sfondo->move(pt(l.background.x()), pt(l.background.y()));
    m_ui.Label0->adjustSize();
    m_ui.Label0->move(pt(l.title.x()), pt(l.title.y()));
    if (l.listsPlaced) {
        const QRect list(pt(l.list.x()), pt(l.list.y()), pt(l.list.width()), pt(l.list.height()));
        m_ui.ListaVoci->setGeometry(list.x(), list.y(), list.width(), pt(l.listHeight));
        m_ui.ListaCri->setGeometry(list);
        m_ui.laStoria->setGeometry(list);
        for (QTreeView *view : {m_ui.ListaVoci, m_ui.ListaCri})
            for (int c = 0; c < l.listColumns.size(); ++c)
                view->setColumnWidth(c, pt(l.listColumns[c]));
        for (int c = 0; c < l.historyColumns.size(); ++c)
            m_ui.laStoria->setColumnWidth(c, pt(l.historyColumns[c]));
        m_ui.Label1->move(pt(l.countLeft), pt(l.title.y()));
    } else {
        m_ui.ListaVoci->resize(m_ui.ListaVoci->width(), pt(l.listHeight));
    }
    for (QWidget *panel :
         {static_cast<QWidget *>(m_ui.FrameOpzioni), static_cast<QWidget *>(m_ui.FrameRegole),
          static_cast<QWidget *>(m_ui.FrameAggiorna), static_cast<QWidget *>(m_ui.FrameNazione)})
        panel->move(pt(l.panel.x()), pt(l.panel.y()));
    m_ui.LEZ->move(pt(WorkArea::lessonLeft), pt(l.workTop));
    for (QLineEdit *f : {m_ui.CRI, m_ui.INGL, m_ui.ITAL})
        f->move(f->x(), pt(l.workTop));
    for (QWidget *w : {static_cast<QWidget *>(m_ui.Ccan), static_cast<QWidget *>(m_ui.Cmod),
                       static_cast<QWidget *>(m_ui.Cadd), static_cast<QWidget *>(m_ui.Cpul),
                       static_cast<QWidget *>(m_ui.Ccome), static_cast<QWidget *>(m_ui.Label2)})
        w->move(w->x(), pt(l.buttonTop));
    m_ui.Ccome->move(pt(l.helpLeft), m_ui.Ccome->y());
    m_ui.Label2->move(pt(l.outcomeLeft), m_ui.Label2->y());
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

void MainWindow::clearWorkArea()
{
    for (QLineEdit *field : {m_ui.LEZ, m_ui.CRI, m_ui.INGL, m_ui.ITAL})
        field->clear();
}

void MainWindow::hideRules()
{
    m_ui.FrameRegole->hide();
}

// ---- File commands ----------------------------------------------------------

void MainWindow::enableAfterVocabulary(bool includeHelpButton)
{
    m_cmd.menuApri->setEnabled(false);
    m_cmd.button[1]->setEnabled(false);
    m_cmd.menuSalva->setEnabled(true);
    m_cmd.button[2]->setEnabled(true);
    for (QMenu *m : {m_cmd.menuView, m_cmd.menuEdit, m_cmd.menuOptions, m_cmd.menuTest})
        m->menuAction()->setEnabled(true);
    m_cmd.menuLeggi->setEnabled(true);
    m_cmd.menuAscolta->setEnabled(true);
    for (int i = 3; i <= 9; ++i)
        m_cmd.button[size_t(i)]->setEnabled(true);
    if (includeHelpButton)
        m_cmd.button[10]->setEnabled(true);
}

void MainWindow::startVocabulary()
{
    m_state.skipNextSave = false;
    m_state.points = AppState::StartPoints;
    m_state.testStartTime = m_desktop.now().time();
    m_state.pendingRow = 0;
}

void MainWindow::menuNuovo_Click()
{
    // New opens the editor: a study list or the history still open would
    // leave its menus and its pressed button behind the editor. Each one is
    // closed by its own command; its pressed button tells that it is open.
    const std::pair<int, QAction *> views[] = {
        {3, m_cmd.menuStoria}, {4, m_cmd.menuLeggi}, {5, m_cmd.menuAscolta}};
    for (const auto &[button, command] : views)
        if (m_cmd.button[size_t(button)]->isChecked())
            command->trigger();
    hideRules();
    if (m_state.dialogFolder.isEmpty())
        m_state.dialogFolder = QDir::currentPath();
    m_state.currentFilePath.clear();
    startVocabulary();
    menuCountry_Click();
    rebuildLessonBoxes();
    enableAfterVocabulary(true);
    Q_EMIT vocabularyChanged();
    m_cmd.button[6]->setChecked(true);
    m_cmd.menuAggiorna->setText(openCaption);
    m_cmd.menuAggiorna->trigger();
}

void MainWindow::menuApri_Click()
{
    if (!m_cmd.menuApri->isEnabled())
        return;
    hideRules();
    if (m_state.dialogFolder.isEmpty())
        m_state.dialogFolder = QDir::currentPath();
    QDir::setCurrent(m_state.dialogFolder);
    const QString path = m_desktop.openFileName(QStringLiteral("Scegli il file da aprire"),
                                                m_state.dialogFolder, openFilters);
    if (path.trimmed().isEmpty())
        return;

    const ReadResult read = readVocabularyFile(path);
    if (!read.ok) {
        // The reason names the file: "Impossibile aprire il file ...".
        m_desktop.message(read.error, QString(), DesktopInterface::Buttons::Ok,
                          DesktopInterface::Icon::Critical);
        return;
    }
    const QString folder = QFileInfo(path).absolutePath();
    m_state.dialogFolder = folder;
    QDir::setCurrent(folder);
    m_state.currentFilePath = path;
    for (const RejectedLine &line : read.contents.rejected)
        m_desktop.message(rejectedLineMessage(line), rejectedLineTitle,
                          DesktopInterface::Buttons::Ok, DesktopInterface::Icon::Critical);
    if (read.contents.truncated)
        m_desktop.message(truncatedFileMessage(), QString(), DesktopInterface::Buttons::Ok,
                          DesktopInterface::Icon::Critical);
    m_table.appendEntries(read.contents.entries);
    if (read.contents.countryCode)
        m_state.countryCode = *read.contents.countryCode;

    startVocabulary();
    showCountry();
    rebuildLessonBoxes();
    refreshLessonChoice();
    enableAfterVocabulary(false);
    Q_EMIT vocabularyChanged();
}

MainWindow::SaveOutcome MainWindow::save()
{
    if (!m_cmd.menuSalva->isEnabled())
        return SaveOutcome::Disabled;
    hideRules();
    if (m_state.skipNextSave) {
        m_state.skipNextSave = false;
        return SaveOutcome::Skipped;
    }
    if (m_state.dialogFolder.isEmpty())
        m_state.dialogFolder = QDir::currentPath();
    QDir::setCurrent(m_state.dialogFolder);
    QString path =
        m_desktop.saveFileName(QStringLiteral("Scegli il file da salvare"), m_state.dialogFolder,
                               m_state.currentFilePath, saveFilters);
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
    m_cmd.menuSalva->setEnabled(false);
    flushPendingHistory(m_state, m_desktop);
    Q_EMIT saved();
    return SaveOutcome::Saved;
}

void MainWindow::menuSalva_Click()
{
    save();
}

void MainWindow::menuFine_Click()
{
    bool failed = false;
    if (m_cmd.menuSalva->isEnabled()) {
        const auto answer =
            m_desktop.message(QStringLiteral("Salvare il file e l'esito delle prove ?"),
                              QStringLiteral("Attenzione !"), DesktopInterface::Buttons::YesNo);
        if (answer == DesktopInterface::Answer::Yes)
            failed = save() == SaveOutcome::Failed;
        else
            m_cmd.menuSalva->setEnabled(false);
    }
    // Unload: a save the user cancelled or that was skipped is offered once more.
    if (m_cmd.menuSalva->isEnabled())
        failed = save() == SaveOutcome::Failed || failed;
    // A failed save never ends the program: the changes would be lost.
    if (failed && m_cmd.menuSalva->isEnabled())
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
        menuFine_Click();
}

void MainWindow::rebuildLessonBoxes()
{
    m_options->rebuildLessonBoxes();
}

// ---- Options ----------------------------------------------------------------

void MainWindow::buildSelection()
{
    ::buildSelection(m_table, m_state, m_options->choice(), m_options->selectedOrder());
}

void MainWindow::refreshLessonChoice()
{
    m_options->refresh(m_table);
    buildSelection();
}

void MainWindow::setPanelMenusEnabled(bool enabled)
{
    for (QMenu *m :
         {m_cmd.menuFile, m_cmd.menuView, m_cmd.menuEdit, m_cmd.menuTest, m_cmd.menuOptions})
        m->menuAction()->setEnabled(enabled);
    for (int i = 2; i <= 9; ++i)
        m_cmd.button[size_t(i)]->setEnabled(enabled);
}

void MainWindow::fitPanel(const QWidget *panel)
{
    if (isMaximized() || isMinimized() || isFullScreen())
        return;
    const int margin = pt(30);
    const QSize client = m_ui.client->size();
    const int growHeight = std::max(0, panel->height() + margin - client.height());
    const int growWidth = std::max(0, panel->width() - client.width());
    if (growHeight > 0 || growWidth > 0)
        resize(width() + growWidth, height() + growHeight);
}

void MainWindow::menuLezioni_Click()
{
    hideRules();
    setPanelMenusEnabled(false);
    orderForLessonChoice(m_table);
    m_options->show();
    m_options->raise();
    m_options->selectOrder(m_state.orderMode);
    buildSelection();
    fitPanel(m_options);
}

bool MainWindow::command5Click()
{
    const OrderMode order = confirmSelection(m_table, m_state, m_options->choice(),
                                             m_options->selectedOrder(), m_desktop);
    if (order == OrderMode::None)
        return false; // the panel stays open to change the choice
    if (order != m_options->selectedOrder())
        m_options->selectOrder(order);
    m_state.acceptLessonClicks = false;
    setPanelMenusEnabled(true);
    m_options->hide();
    return true;
}

// ---- Language ---------------------------------------------------------------

void MainWindow::menuCountry_Click()
{
    m_language->show();
    m_language->raise();
}

void MainWindow::showCountry()
{
    const CountryLook look = countryLook(m_state.countryCode);
    const QString picture = look.code == 0 ? QStringLiteral(":/toolbar/none.svg")
                                           : QStringLiteral(":/flags/%1.svg").arg(look.imageKey);
    m_cmd.button[9]->setIcon(QIcon(picture));
    m_language->showCode(m_state.countryCode);
    m_table.setOtherHeader(look.header);
    m_criticalCopies.setOtherHeader(
        m_table.headerData(VocabularyTable::OtherColumn, Qt::Horizontal).toString());
}

// ---- Sounds and help ----------------------------------------------------------

void MainWindow::menuSuoni_Click()
{
    // The tick follows the switch; the action toggles it before this runs.
    m_state.soundsOn = m_cmd.menuSuoni->isChecked();
}

void MainWindow::menuIstruzioni_Click()
{
    m_desktop.openUrl(instructionsUrl());
}

void MainWindow::menuRegole_Click()
{
    if (m_options->isVisible())
        command5Click();
    m_ui.FrameRegole->show();
    m_ui.FrameRegole->raise();
    m_ui.FrameRegole->findChild<QLabel *>(QStringLiteral("Label7"))->setText(rulesText());
    fitPanel(m_ui.FrameRegole);
}

void MainWindow::menuInfo_Click()
{
    showAboutBox(this);
}
