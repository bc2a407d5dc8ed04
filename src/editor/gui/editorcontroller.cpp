/*
 * Runs the main window's editor mode on the widgets MainWindow exposes, with an EditorSession over
 * the main window's table holding the entry being edited. The menu caption doubles as the mode
 * flag: menuAggiorna_Click opens the editor while the caption reads openCaption, and closes it
 * otherwise. openEditor and closeEditor each set the other caption. A list click loads a row into
 * the four fields, and the A, M and C buttons pass the fields to the session's add, modify and
 * remove. Each outcome shows in Label2 and in the buttons' enabled state. Keys typed in the four
 * fields reach the session through eventFilter before the field sees them, and the session may
 * rewrite the text, colour it or start an add or modify.
 */
#include "editorcontroller.h"

#include "app/gui/mainwindow.h"
#include "editor/columnsort.h"
#include "platform/desktop.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>

namespace {
// menuAggiorna_Click compares the menu item's text with this caption to tell whether the editor is
// closed, so the two captions must differ.
const QString openCaption = QStringLiteral("Aggiorna vocaboli");
const QString closeCaption = QStringLiteral("Chiudi aggiornamento");
} // namespace

// The controller is a child of the main window, so it is destroyed with it; its session works on
// the window's table and desktop.
EditorController::EditorController(MainWindow &main)
    : QObject(&main), m_main(main), m_session(main.table(), main.desktop())
{
    MainWindow::Commands &cmd = main.commands();
    MainWindow::Controls &ui = main.controls();
    connect(cmd.menuAggiorna, &QAction::triggered, this, &EditorController::menuAggiorna_Click);
    // Toolbar button 6 runs the same toggle as the menu; openEditor and closeEditor keep its
    // checked state in step.
    connect(cmd.button[6], &QToolButton::clicked, this, &EditorController::menuAggiorna_Click);
    connect(ui.ListaVoci, &QAbstractItemView::clicked, this,
            &EditorController::ListaVoci_ItemClick);
    connect(ui.ListaVoci->header(), &QHeaderView::sectionClicked, this,
            &EditorController::ListaVoci_ColumnClick);
    // The critical list sorts itself (study lists); its header click clears
    // the work area all the same.
    connect(ui.ListaCri->header(), &QHeaderView::sectionClicked, this,
            &EditorController::Cpul_click);
    connect(ui.Cpul, &QPushButton::clicked, this, &EditorController::Cpul_click);
    connect(ui.Cadd, &QPushButton::clicked, this, &EditorController::Cadd_click);
    connect(ui.Cmod, &QPushButton::clicked, this, &EditorController::Cmod_click);
    connect(ui.Ccan, &QPushButton::clicked, this, &EditorController::Ccan_click);
    connect(ui.Ccome, &QPushButton::clicked, this, &EditorController::Ccome_Click);
    // The OK button of the instructions panel only hides the panel.
    connect(ui.FrameAggiornaOk, &QPushButton::clicked, this, &EditorController::Command1_Click);

    // The controller filters the four fields' events, so eventFilter sees each key press before
    // the field applies it.
    for (QLineEdit *field : {ui.LEZ, ui.CRI, ui.INGL, ui.ITAL})
        field->installEventFilter(this);
    // Tab leads from the lesson to the English text and on to the other
    // text, past the mark.
    QWidget::setTabOrder(ui.LEZ, ui.INGL);
    QWidget::setTabOrder(ui.INGL, ui.ITAL);
    // The C, M and A buttons take the session's state before the editor is ever opened.
    showEditButtons();
}

// Ten lines joined with CR LF, which Ccome_Click puts into Label5 before fitInstructionsText grows
// the panel to fit them.
QString EditorController::instructionsText()
{
    return QStringList{
        QStringLiteral("Per SCEGLIERE una voce esistente, clic sul suo nr di Lezione"),
        QStringLiteral("ed essa apparirà nella work area sottostante. Da lì si può:"),
        QStringLiteral("- CANCELLARLA: clic sul piccolo bottone 'C';"),
        QStringLiteral("   oppure"),
        QStringLiteral("- MODIFICARLA: fare i cambiamenti e clic sul bottoncino 'M',"),
        QStringLiteral("   che viene abilitato appunto dai cambiamenti."),
        QStringLiteral("Per AGGIUNGERE nuove voci: usare 'Pulisci work area' se occorre,"),
        QStringLiteral("   poi riempire i campi della Lezione e delle due lingue, infine"),
        QStringLiteral("   clic su 'A' o su l'Invio dall'ultimo campo lingua."),
        QStringLiteral("   Consiglio: usare l'Invio se si aggiunge una serie di voci."),
    }
        .join(QStringLiteral("\r\n"));
}

void EditorController::menuAggiorna_Click()
{
    m_main.hideRules();
    // The caption reads openCaption only while the editor is closed.
    if (m_main.commands().menuAggiorna->text() == openCaption)
        openEditor();
    else
        closeEditor();
}

// Turns the View, Test and Options menus and toolbar buttons 2 to 5 and 7 to 9 off or on. Button
// 6, the toggle itself, is left out, so the editor can always be closed; buttons 0 and 1 are not
// touched.
void EditorController::setCommandsEnabled(bool enabled)
{
    MainWindow::Commands &cmd = m_main.commands();
    for (QMenu *menu : {cmd.menuView, cmd.menuTest, cmd.menuOptions})
        menu->menuAction()->setEnabled(enabled);
    for (int i : {2, 3, 4, 5, 7, 8, 9})
        cmd.button[size_t(i)]->setEnabled(enabled);
}

void EditorController::openEditor()
{
    MainWindow::Commands &cmd = m_main.commands();
    MainWindow::Controls &ui = m_main.controls();
    ui.Sfondo->hide();
    cmd.button[6]->setChecked(true);
    ui.Label0->setText(QStringLiteral("Lista vocaboli - Tutte le lezioni"));
    ui.Label1->setText(QStringLiteral("Totale voci = ") + QString::number(m_main.table().count()));
    ui.Label1->show();
    // The list's cursor is the Image1 picture, with its hot spot one pixel in from the top left
    // corner.
    ui.ListaVoci->setCursor(QCursor(ui.Image1->pixmap(), 1, 1));
    ui.ListaVoci->show();
    ui.ChkCri->hide();
    ui.Label8->hide();
    ui.Label0->show();

    cmd.menuAggiorna->setText(closeCaption);
    setCommandsEnabled(false);
    // Saving is set on by itself, because menuSalva is not one of the commands setCommandsEnabled
    // switches.
    cmd.menuSalva->setEnabled(true);

    for (QWidget *w : std::initializer_list<QWidget *>{ui.LEZ, ui.CRI, ui.INGL, ui.ITAL, ui.Ccan,
                                                       ui.Cmod, ui.Cadd, ui.Cpul, ui.Ccome})
        w->show();
    // Each opening starts from empty fields and a new entry in the session, whatever the last
    // closing left in them.
    for (QLineEdit *field : {ui.LEZ, ui.CRI, ui.INGL, ui.ITAL})
        field->clear();
    m_session.startNewEntry();
    showEditButtons();
    // The list makes room for the work area under it.
    m_main.relayout();
}

void EditorController::closeEditor()
{
    MainWindow::Commands &cmd = m_main.commands();
    MainWindow::Controls &ui = m_main.controls();
    cmd.button[6]->setChecked(false);
    ui.ListaVoci->unsetCursor();
    ui.ListaVoci->hide();
    // The layout is redone as soon as the list hides, before the labels go.
    m_main.relayout();
    ui.Label0->hide();
    ui.Label1->hide();
    ui.Label2->hide();

    cmd.menuAggiorna->setText(openCaption);
    cmd.menuSalva->setEnabled(true);
    setCommandsEnabled(true);
    ui.FrameAggiorna->hide();

    // The fields keep their texts until the next opening empties them.
    for (QWidget *w : std::initializer_list<QWidget *>{ui.LEZ, ui.CRI, ui.INGL, ui.ITAL, ui.Ccan,
                                                       ui.Cmod, ui.Cadd, ui.Cpul, ui.Ccome})
        w->hide();
    m_main.refreshLessonChoice();
    ui.Sfondo->show();
}

// The buttons follow the session alone; this runs after every load, clearing, outcome and handled
// key.
void EditorController::showEditButtons()
{
    MainWindow::Controls &ui = m_main.controls();
    ui.Ccan->setEnabled(m_session.canDelete());
    ui.Cmod->setEnabled(m_session.canModify());
    ui.Cadd->setEnabled(m_session.canAdd());
}

void EditorController::ListaVoci_ItemClick(const QModelIndex &index)
{
    // While the listening view is open a click speaks the row instead.
    if (m_main.commands().button[5]->isChecked() || !index.isValid())
        return;
    MainWindow::Controls &ui = m_main.controls();
    // The session counts rows from 1: the view's first row, index 0, loads row 1.
    const VocabularyEntry entry = m_session.loadRow(index.row() + 1);
    // The clicked row becomes current and is selected whole, so the loaded entry stays
    // highlighted.
    ui.ListaVoci->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                               QItemSelectionModel::Rows);
    ui.LEZ->setText(entry.lesson);
    ui.CRI->setText(entry.mark);
    ui.INGL->setText(entry.english);
    ui.ITAL->setText(entry.other);
    showEditButtons();
    ui.Label2->hide();
}

// The table is reordered first, then the work area is emptied, so the session keeps no loaded row
// number that the sort has moved.
void EditorController::ListaVoci_ColumnClick(int section)
{
    sortByHeaderClick(m_main.table(), section);
    Cpul_click();
}

// Clears all four fields, starts a new entry and takes any red out of the two text fields.
void EditorController::Cpul_click()
{
    MainWindow::Controls &ui = m_main.controls();
    for (QLineEdit *field : {ui.LEZ, ui.CRI, ui.INGL, ui.ITAL})
        field->clear();
    m_session.startNewEntry();
    showEditButtons();
    setFieldRed(ui.INGL, false);
    setFieldRed(ui.ITAL, false);
    ui.Label2->hide();
}

WorkAreaTexts EditorController::workArea() const
{
    const MainWindow::Controls &ui = m_main.controls();
    return {ui.LEZ->text(), ui.CRI->text(), ui.INGL->text(), ui.ITAL->text()};
}

// Every outcome refreshes the buttons; only an outcome with a text goes to Label2, and any of
// those but Refused turns saving on.
void EditorController::showOutcome(EditorSession::Outcome outcome)
{
    showEditButtons();
    const QString text = EditorSession::outcomeText(outcome);
    if (text.isEmpty())
        return;
    MainWindow::Controls &ui = m_main.controls();
    ui.Label2->setText(text);
    ui.Label2->adjustSize();
    ui.Label2->show();
    if (outcome != EditorSession::Outcome::Refused)
        m_main.commands().menuSalva->setEnabled(true);
}

void EditorController::Cadd_click()
{
    const EditorSession::Outcome outcome = m_session.add(workArea());
    // After an add only the two texts are emptied: lesson and mark stay in their fields for the
    // next entry of a series, and Label1 shows the new total.
    if (outcome == EditorSession::Outcome::Added) {
        MainWindow::Controls &ui = m_main.controls();
        ui.INGL->clear();
        ui.ITAL->clear();
        ui.Label1->setText(m_session.countText());
    }
    showOutcome(outcome);
}

void EditorController::Cmod_click()
{
    showOutcome(m_session.modify(workArea()));
}

void EditorController::Ccan_click()
{
    // Only a deletion changes the total shown in Label1.
    const EditorSession::Outcome outcome = m_session.remove();
    if (outcome == EditorSession::Outcome::Deleted)
        m_main.controls().Label1->setText(m_session.countText());
    showOutcome(outcome);
}

// Sets the text colour in the field's own palette; black when red is false.
void EditorController::setFieldRed(QLineEdit *field, bool red)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, red ? Qt::red : Qt::black);
    field->setPalette(palette);
}

// Sends a key press in one of the four fields to the session's keyDown, with the field's text as
// it was before the key. Other events and other watched objects pass through.
bool EditorController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    MainWindow::Controls &ui = m_main.controls();
    auto *field = qobject_cast<QLineEdit *>(watched);
    EditorSession::Field which;
    if (field == ui.LEZ)
        which = EditorSession::Field::Lesson;
    else if (field == ui.CRI)
        which = EditorSession::Field::Mark;
    else if (field == ui.INGL)
        which = EditorSession::Field::English;
    else if (field == ui.ITAL)
        which = EditorSession::Field::Other;
    else
        return false;

    // Every key comes here before it changes the field's text.
    const EditorSession::KeyResult result =
        m_session.keyDown(which, field->text(), static_cast<QKeyEvent *>(event)->key());
    // Pass leaves the key wholly to the field: no label, button or text is touched.
    if (result.action == EditorSession::KeyAction::Pass)
        return false;
    ui.Label2->hide();
    showEditButtons();
    // The text is set only when the session rewrote it, because setText moves the cursor to the
    // end.
    if (result.text != field->text())
        field->setText(result.text);
    if (result.colour != EditorSession::TextColour::Unchanged)
        setFieldRed(field, result.colour == EditorSession::TextColour::Red);

    switch (result.action) {
    // Add and Modify consume the key. After an add, focus returns to the English field for the
    // next entry.
    case EditorSession::KeyAction::Add:
        Cadd_click();
        ui.INGL->setFocus();
        return true;
    case EditorSession::KeyAction::Modify:
        Cmod_click();
        return true;
    // Type returns false as Pass does, so the field still applies the key to the text just set.
    case EditorSession::KeyAction::Pass:
    case EditorSession::KeyAction::Type:
        break;
    }
    return false;
}

void EditorController::Ccome_Click()
{
    MainWindow::Controls &ui = m_main.controls();
    ui.FrameAggiorna->show();
    ui.FrameAggiorna->raise();
    ui.Label5->setText(instructionsText());
    fitInstructionsText();
    // The panel is raised over the list, filled and grown before the main window fits it, so
    // fitPanel sees its final size.
    m_main.fitPanel(ui.FrameAggiorna);
}

void EditorController::fitInstructionsText()
{
    // The ten lines must show whole whatever the monospace font measures: the
    // text and the panel grow by what the text lacks, the OK button moves
    // along under it, and nothing shrinks below its design size.
    MainWindow::Controls &ui = m_main.controls();
    const QSize hint = ui.Label5->sizeHint();
    const int growWidth = std::max(0, hint.width() - ui.Label5->width());
    // Example: hint 500x300 on a 460x310 label gives growWidth 40 and growHeight 0. The label and
    // the title widen by 40, the OK button moves 20 to the right, and the panel widens by 40.
    const int growHeight = std::max(0, hint.height() - ui.Label5->height());
    if (growWidth == 0 && growHeight == 0)
        return;
    ui.Label5->resize(ui.Label5->size() + QSize(growWidth, growHeight));
    ui.Label4->resize(ui.Label4->width() + growWidth, ui.Label4->height());
    // Half the width gained keeps the OK button centred in a panel that grew by the full width.
    ui.FrameAggiornaOk->move(ui.FrameAggiornaOk->pos() + QPoint(growWidth / 2, growHeight));
    ui.FrameAggiorna->resize(ui.FrameAggiorna->size() + QSize(growWidth, growHeight));
}

void EditorController::Command1_Click()
{
    m_main.controls().FrameAggiorna->hide();
}
