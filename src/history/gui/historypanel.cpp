#include "historypanel.h"

#include "app/gui/listview.h"
#include "app/gui/units.h"
#include "app/layout.h"
#include "history/historylog.h"
#include "platform/desktop.h"

#include <QStandardItemModel>
#include <QTreeView>

HistoryPanel::HistoryPanel(const AppState &state, DesktopInterface &desktop, QWidget *client)
    : QWidget(client), m_state(state), m_desktop(desktop),
      m_model(new QStandardItemModel(0, 9, this)),
      m_list(makeListView(QStringLiteral("laStoria"), this))
{
    m_model->setHorizontalHeaderLabels(
        {QStringLiteral("Data"), QStringLiteral("Inizio"), QStringLiteral("Fine"),
         QStringLiteral("Voci"), QStringLiteral("'Cs'"), QStringLiteral("Lez.Prova"),
         QStringLiteral("Voci Prova"), QStringLiteral("Risult.Prova"),
         QStringLiteral("'Cs' Prova")});
    m_list->setAccessibleName(QStringLiteral("Storia delle prove"));
    m_list->setModel(m_model);
    hide();
}

void HistoryPanel::place(const MainLayout &layout)
{
    if (!layout.listsPlaced)
        return;
    m_list->setGeometry(pt(layout.list.x()), pt(layout.list.y()), pt(layout.list.width()),
                        pt(layout.list.height()));
    setColumnWidths(m_list, layout.historyColumns);
}

void HistoryPanel::open()
{
    m_model->removeRows(0, m_model->rowCount());
    show();
    m_list->show();
}

void HistoryPanel::close()
{
    m_list->hide();
    hide();
}

void HistoryPanel::loadHistory()
{
    const HistoryReadResult history = ::loadHistory(m_state);
    for (const HistoryRecord &record : history.records) {
        QList<QStandardItem *> row;
        for (const QString &field : record) {
            auto *item = new QStandardItem(field);
            item->setEditable(false);
            row.append(item);
        }
        m_model->appendRow(row);
    }
    if (!history.error.isEmpty()) {
        m_desktop.message(
            historyReadFailureText(historyLogPath(m_state.currentFilePath), history.error), {},
            DesktopInterface::Buttons::Ok, DesktopInterface::Icon::Critical);
    }
}
