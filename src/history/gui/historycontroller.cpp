/*
 * Connects the main window's history commands to a read-only, nine-column table filled from the
 * history log. The Storia menu item and toolbar button 3 both toggle the view, using the menu
 * item's caption, which showHistory and hideHistory switch, to tell which way to go. While the
 * view is showing, Sfondo is hidden and the commands that would clash with it are disabled. Each
 * showing empties the model and reloads it from the log.
 */
#include "historycontroller.h"

#include "app/gui/mainwindow.h"
#include "history/historylog.h"
#include "platform/desktop.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>

// The model is a child of this controller, and the controller is a child of the main window, so
// both live as long as the window.
HistoryController::HistoryController(MainWindow &main)
    : QObject(&main), m_main(main), m_model(new QStandardItemModel(0, 9, this))
{
    m_model->setHorizontalHeaderLabels(
        {QStringLiteral("Data"), QStringLiteral("Inizio"), QStringLiteral("Fine"),
         QStringLiteral("Voci"), QStringLiteral("'Cs'"), QStringLiteral("Lez.Prova"),
         QStringLiteral("Voci Prova"), QStringLiteral("Risult.Prova"),
         QStringLiteral("'Cs' Prova")});
    m_main.controls().laStoria->setModel(m_model);

    MainWindow::Commands &c = m_main.commands();
    connect(c.menuStoria, &QAction::triggered, this, &HistoryController::menuStoria_Click);
    connect(c.button[3], &QToolButton::clicked, this, &HistoryController::menuStoria_Click);
    connect(c.menuScore, &QAction::triggered, this, &HistoryController::menuScore_Click);
}

void HistoryController::menuStoria_Click()
{
    m_main.hideRules();
    // The caption holds the state: showCaption means the view is closed, so one handler serves
    // both opening and closing it.
    if (m_main.commands().menuStoria->text() == showCaption())
        showHistory();
    else
        hideHistory();
}

void HistoryController::menuScore_Click()
{
    // The results are reset in the state first, so that the rebuilt selection reflects the reset.
    m_main.state().resetResults();
    m_main.buildSelection();
}

void HistoryController::showHistory()
{
    MainWindow::Commands &c = m_main.commands();
    MainWindow::Controls &u = m_main.controls();
    u.Sfondo->hide();
    c.button[3]->setChecked(true);
    c.menuStoria->setText(hideCaption());
    setConflictingCommandsEnabled(false);
    u.Label0->setText(showCaption());
    u.Label0->adjustSize();
    u.Label0->show();
    // Rows from an earlier showing are dropped before relayout and fill, so the table shows the
    // log as it is now.
    m_model->removeRows(0, m_model->rowCount());
    u.laStoria->show();
    m_main.relayout();
    fill();
}

void HistoryController::hideHistory()
{
    MainWindow::Commands &c = m_main.commands();
    MainWindow::Controls &u = m_main.controls();
    c.button[3]->setChecked(false);
    c.menuStoria->setText(showCaption());
    u.Label0->hide();
    u.laStoria->hide();
    setConflictingCommandsEnabled(true);
    u.Sfondo->show();
}

// The commands that would leave the history view or change the table.
void HistoryController::setConflictingCommandsEnabled(bool enabled)
{
    MainWindow::Commands &c = m_main.commands();
    for (QAction *action : {c.menuSalva, c.menuAscolta, c.menuToEng, c.menuToMine})
        action->setEnabled(enabled);
    for (QMenu *menu : {c.menuEdit, c.menuOptions, c.menuView})
        menu->menuAction()->setEnabled(enabled);
    // Toolbar buttons by index; 3, the history toggle, is left out so that the view can still be
    // closed.
    for (int b : {2, 4, 5, 6, 7, 8, 9})
        c.button[size_t(b)]->setEnabled(enabled);
}

void HistoryController::fill()
{
    const AppState &state = m_main.state();
    const HistoryReadResult history = loadHistory(state);
    for (const HistoryRecord &record : history.records) {
        QList<QStandardItem *> row;
        // Each field of the record becomes a non-editable cell, in the record's order, matching
        // the nine header columns.
        for (const QString &field : record) {
            auto *item = new QStandardItem(field);
            item->setEditable(false);
            row.append(item);
        }
        m_model->appendRow(row);
    }
    // Any records returned are already in the table when a read error is also reported, together
    // with the log's path.
    if (!history.error.isEmpty()) {
        m_main.desktop().message(
            historyReadFailureText(historyLogPath(state.currentFilePath), history.error), {},
            DesktopInterface::Buttons::Ok, DesktopInterface::Icon::Critical);
    }
}
