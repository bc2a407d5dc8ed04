/*
 * Drives the reading and listening views straight through the main window's menu items, toolbar
 * buttons and named controls. Each menu or button click builds a View that describes one view, and
 * toggleView opens or closes it according to the item's current caption. Opening disables the
 * other view and most commands, rebuilds the critical index and shows the title, counts, full list
 * and switch; closing reverses each of these steps. The switch swaps the full list for the
 * critical list, which is refilled in the sort that the last header click stored in
 * m_criticalSort. Row clicks speak the English text through the hidden English field.
 */
#include "studylists.h"

#include "app/gui/mainwindow.h"
#include "editor/criticallist.h"
#include "platform/desktop.h"
#include "speech/speech.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QTreeView>

// What tells the two views apart.
struct StudyListsController::View
{
    QAction *item;              // its menu item
    QString openCaption;        // the item's caption while the view is closed
    QString closeCaption;       // ... and while it is open
    int button;                 // its toolbar button
    QAction *otherItem;         // the other view's menu item
    // Re-enabled on closing as well.
    QList<int> buttons;         // toolbar buttons disabled while open
    QList<int> releasedOnClose; // toolbar buttons released on closing
    QString countText;          // before the row count
    QString criticalText;       // before the critical count
    // Decides the list pointer and whether "Salva" stays usable while the view is open.
    bool listening;
};

namespace {
// Label0 shows fullTitle while the full list is up and criticalTitle while the critical list
// replaces it.
const QString fullTitle = QStringLiteral("Lista vocaboli - Tutte le lezioni");
const QString criticalTitle = QStringLiteral("Lista voci Critiche - Tutte le lezioni");
// toggleView compares the menu item's text with these captions, so an item showing anything other
// than its open caption is treated as an open view and closed.
const QString readOpen = QStringLiteral("Mostra per lettura");
const QString listenOpen = QStringLiteral("Mostra per l'ascolto");
} // namespace

StudyListsController::StudyListsController(MainWindow &main) : QObject(&main), m_main(main)
{
    MainWindow::Commands &cmd = main.commands();
    MainWindow::Controls &ui = main.controls();
    connect(cmd.menuLeggi, &QAction::triggered, this, &StudyListsController::menuLeggi_Click);
    // The toolbar buttons 4 and 5 share the menu items' slots, so both paths toggle the same view.
    connect(cmd.button[4], &QToolButton::clicked, this, &StudyListsController::menuLeggi_Click);
    connect(cmd.menuAscolta, &QAction::triggered, this, &StudyListsController::menuAscolta_click);
    connect(cmd.button[5], &QToolButton::clicked, this, &StudyListsController::menuAscolta_click);
    // closeView's unticking also arrives here, which brings back the full list.
    connect(ui.ChkCri, &QCheckBox::toggled, this, &StudyListsController::chkCri_click);
    connect(ui.ListaVoci, &QAbstractItemView::clicked, this,
            &StudyListsController::ListaVoci_ItemClick);
    connect(ui.ListaCri, &QAbstractItemView::clicked, this,
            &StudyListsController::ListaCri_ItemClick);
    connect(ui.ListaCri->header(), &QHeaderView::sectionClicked, this,
            &StudyListsController::ListaCri_ColumnClick);
}

void StudyListsController::menuLeggi_Click()
{
    MainWindow::Commands &cmd = m_main.commands();
    // Reading disables toolbar buttons 2 to 9 except its own 4, and releases both 4 and 5 on
    // closing.
    const View reading{cmd.menuLeggi,
                       readOpen,
                       QStringLiteral("Chiudi lettura"),
                       4,
                       cmd.menuAscolta,
                       {2, 3, 5, 6, 7, 8, 9},
                       {4, 5},
                       QStringLiteral("Totale voci = "),
                       QStringLiteral("Solo i Critici ("),
                       false};
    toggleView(reading);
}

void StudyListsController::menuAscolta_click()
{
    MainWindow::Commands &cmd = m_main.commands();
    // Listening disables 2 to 9 except its own 5, and releases only 5 on closing.
    const View listening{cmd.menuAscolta,
                         listenOpen,
                         QStringLiteral("Chiudi ascolto"),
                         5,
                         cmd.menuLeggi,
                         {2, 3, 4, 6, 7, 8, 9},
                         {5},
                         QStringLiteral("Totale voci ="),
                         QStringLiteral("Soli i Critici ("),
                         true};
    toggleView(listening);
}

void StudyListsController::toggleView(const View &view)
{
    // The rules are hidden whichever way the view goes.
    m_main.hideRules();
    // The item's caption tells whether the view is closed.
    if (view.item->text() == view.openCaption)
        openView(view);
    else
        closeView(view);
}

void StudyListsController::openView(const View &view)
{
    MainWindow::Commands &cmd = m_main.commands();
    MainWindow::Controls &ui = m_main.controls();
    VocabularyTable &table = m_main.table();

    ui.Sfondo->hide();
    ui.Label0->setText(fullTitle);
    // The view's own button stays pressed while it is open.
    cmd.button[size_t(view.button)]->setChecked(true);
    view.item->setText(view.closeCaption);

    // The reading view keeps the file from being saved meanwhile; the
    // listening view leaves "Salva" available.
    cmd.menuSalva->setEnabled(false);
    // Disabling the other view's item keeps the two views from being open together.
    view.otherItem->setEnabled(false);
    for (QMenu *menu : {cmd.menuEdit, cmd.menuOptions, cmd.menuTest})
        menu->menuAction()->setEnabled(false);
    for (int i : view.buttons)
        cmd.button[size_t(i)]->setEnabled(false);

    // Rebuilt before its size goes into Label8 a few lines down.
    table.rebuildCriticalIndex();
    ui.Label1->setText(view.countText + QString::number(table.count()));
    ui.Label1->show();
    ui.Label0->show();
    ui.ListaVoci->show();
    ui.ChkCri->show();
    ui.Label8->setText(view.criticalText + QString::number(table.criticalIndex().size()) +
                       QStringLiteral(")"));
    ui.Label8->show();
    // Listening gets the pointer picture as the list cursor, hotspot (1, 1), and takes back the
    // "Salva" disable applied above.
    if (view.listening) {
        ui.ListaVoci->setCursor(QCursor(ui.Image3->pixmap(), 1, 1));
        cmd.menuSalva->setEnabled(true);
    }
    // Relayout after the title and lists are shown, so they are placed for the view now open.
    m_main.relayout();
}

void StudyListsController::closeView(const View &view)
{
    MainWindow::Commands &cmd = m_main.commands();
    MainWindow::Controls &ui = m_main.controls();

    // Only the listed buttons are released; for reading this means both 4 and 5.
    for (int i : view.releasedOnClose)
        cmd.button[size_t(i)]->setChecked(false);
    view.item->setText(view.openCaption);

    view.otherItem->setEnabled(true);
    for (QMenu *menu : {cmd.menuEdit, cmd.menuOptions, cmd.menuTest})
        menu->menuAction()->setEnabled(true);
    // The listening view left "Salva" enabled; the reading view enables it again.
    if (!view.listening)
        cmd.menuSalva->setEnabled(true);
    for (int i : view.buttons)
        cmd.button[size_t(i)]->setEnabled(true);

    // Unticking switches back to the full list.
    if (ui.ChkCri->isChecked())
        ui.ChkCri->setChecked(false);
    // ListaCri is not in this list; the unticking above has already hidden it through
    // chkCri_click.
    for (QWidget *w :
         std::initializer_list<QWidget *>{ui.Label0, ui.Label1, ui.ListaVoci, ui.ChkCri, ui.Label8})
        w->hide();
    // Only the listening view set a cursor on the list.
    if (view.listening)
        ui.ListaVoci->unsetCursor();
    // The background comes back only after every view control is hidden.
    ui.Sfondo->show();
}

void StudyListsController::chkCri_click(bool ticked)
{
    MainWindow::Controls &ui = m_main.controls();
    // Ticking swaps the full list for the critical list and refills it in the stored sort;
    // unticking swaps them back and leaves the critical copies as they are.
    if (ticked) {
        ui.Label0->setText(criticalTitle);
        ui.ListaVoci->hide();
        ui.ListaCri->show();
        rebuildCriticalList(m_main.table(), m_main.criticalCopies(), m_criticalSort);
    } else {
        ui.Label0->setText(fullTitle);
        ui.ListaVoci->show();
        ui.ListaCri->hide();
    }
    // The title stays centred over the list.
    m_main.relayout();
}

void StudyListsController::ListaCri_ColumnClick(int section)
{
    // Stored so that the next tick of the switch refills the list in this order.
    m_criticalSort = sortByHeaderClick(m_main.criticalCopies(), section);
}

void StudyListsController::speakRow(const VocabularyEntry &entry, const QString &failure)
{
    // The hidden English field of the work area carries the text to speak.
    QLineEdit *english = m_main.controls().INGL;
    // The entry's text goes into INGL and is read back from it for speaking, so the work area's
    // English field keeps the last spoken text.
    english->setText(entry.english);
    if (!m_main.speech().speak(english->text()))
        m_main.desktop().message(failure, QStringLiteral("Attenzione"),
                                 DesktopInterface::Buttons::Ok, DesktopInterface::Icon::Critical);
}

void StudyListsController::ListaVoci_ItemClick(const QModelIndex &index)
{
    // Outside the listening view a click loads the row into the work area (editor).
    if (!m_main.commands().button[5]->isChecked() || !index.isValid())
        return;
    // The model row is 0-based and entry() counts from 1.
    speakRow(m_main.table().entry(index.row() + 1), QStringLiteral("Qualche malfunzionamento..."));
}

void StudyListsController::ListaCri_ItemClick(const QModelIndex &index)
{
    // Clicks on empty space give an invalid index and speak nothing.
    if (!index.isValid())
        return;
    // This reads the critical copies, not the full table, so the row maps onto the list that was
    // clicked; its message has a space before the dots.
    speakRow(m_main.criticalCopies().entry(index.row() + 1),
             QStringLiteral("Qualche malfunzionamento ..."));
}
