#include "historypanel.h"

#include "app/gui/listview.h"
#include "app/gui/units.h"
#include "app/layout.h"
#include "data/appstate.h"
#include "history/gui/historychart.h"
#include "history/historylog.h"
#include "history/historytable.h"
#include "platform/desktop.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

HistoryPanel::HistoryPanel(const AppState &state, DesktopInterface &desktop, QWidget *client)
    : QWidget(client), m_state(state), m_desktop(desktop), m_model(new HistoryTable(this)),
      m_list(makeListView(QStringLiteral("laStoria"), this)),
      m_chartSwitch(new QPushButton(QStringLiteral("Grafico"), this))
{
    m_list->setAccessibleName(QStringLiteral("Storia delle prove"));
    m_list->setModel(m_model);
    m_chartSwitch->setObjectName(QStringLiteral("historyChartSwitch"));
    m_chartSwitch->hide();
    connect(m_chartSwitch, &QPushButton::clicked, this, [this] { setChartShown(!m_chartShown); });
    hide();
}

void HistoryPanel::place(const MainLayout &layout)
{
    if (!layout.listsPlaced)
        return;
    const QRect area(pt(layout.list.x()), pt(layout.list.y()), pt(layout.list.width()),
                     pt(layout.list.height()));
    m_list->setGeometry(area);
    setColumnWidths(m_list, layout.historyColumns);
    fitColumns(area.width());
    if (m_chart)
        m_chart->setGeometry(area);
    // The switch sits at the right end of the title's row, over the list.
    const QSize button(
        m_chartSwitch->sizeHint().width(),
        std::min(m_chartSwitch->sizeHint().height(), area.top() - pt(layout.title.y()) + 2));
    m_chartSwitch->setGeometry(area.right() + 1 - button.width(), area.top() - button.height() - 1,
                               button.width(), button.height());
}

// Widens the columns whose texts would be cut (dates, times, points) to what
// they need, taking the room from the columns that have more than they need,
// so that the columns still end at the list's edge.
void HistoryPanel::fitColumns(int viewWidth)
{
    const QFontMetrics metrics(m_list->font());
    const int margin = 2 * (m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 4;
    // The widest texts each column shows in practice.
    const QString date = historyDateText(QDate(2028, 12, 28));
    const QString time = historyTimeText(QTime(23, 58, 58));
    const std::array<QString, HistoryTable::ColumnCount> samples = {date,
                                                                    time,
                                                                    time,
                                                                    QStringLiteral("32767"),
                                                                    QStringLiteral("32767"),
                                                                    QString(),
                                                                    QStringLiteral("9999"),
                                                                    QStringLiteral("-10000"),
                                                                    QStringLiteral("9999")};
    std::array<int, HistoryTable::ColumnCount> need{}, width{};
    int total = 0;
    for (int c = 0; c < HistoryTable::ColumnCount; ++c) {
        need[size_t(c)] = std::max(m_list->header()->sectionSizeHint(c),
                                   metrics.horizontalAdvance(samples[size_t(c)]) + margin);
        width[size_t(c)] = m_list->columnWidth(c);
        total += width[size_t(c)];
    }
    int missing = 0;
    for (int c = 0; c < HistoryTable::ColumnCount; ++c)
        missing += std::max(0, need[size_t(c)] - width[size_t(c)]);
    if (missing == 0)
        return;
    int spare = 0;
    for (int c = 0; c < HistoryTable::ColumnCount; ++c)
        spare += std::max(0, width[size_t(c)] - need[size_t(c)]);
    // The room the list has for its columns, beside its frame and vertical scroll bar.
    const int room = viewWidth - 2 * m_list->frameWidth() -
                     m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    const int free = std::max(0, room - total);
    // Taken from the columns with room to spare, in proportion to it.
    const int take = std::min(spare, std::max(0, missing - free));
    int taken = 0;
    for (int c = 0; c < HistoryTable::ColumnCount; ++c) {
        const int extra = width[size_t(c)] - need[size_t(c)];
        if (extra > 0 && spare > 0) {
            const int part = int((qint64(extra) * take + spare - 1) / spare);
            const int cut = std::min({part, extra, take - taken});
            width[size_t(c)] -= cut;
            taken += cut;
        }
        width[size_t(c)] = std::max(width[size_t(c)], need[size_t(c)]);
        m_list->setColumnWidth(c, width[size_t(c)]);
    }
}

void HistoryPanel::open()
{
    m_model->clear();
    m_chartStale = true;
    show();
    m_chartSwitch->show();
    showCurrentView();
}

void HistoryPanel::close()
{
    m_list->hide();
    if (m_chart)
        m_chart->hide();
    m_chartSwitch->hide();
    hide();
}

void HistoryPanel::setChartShown(bool shown)
{
    m_chartShown = shown;
    if (isVisible())
        showCurrentView();
}

void HistoryPanel::showCurrentView()
{
    m_chartSwitch->setText(m_chartShown ? QStringLiteral("Tabella") : QStringLiteral("Grafico"));
    m_chartSwitch->setToolTip(m_chartShown ? QStringLiteral("Mostra la tabella delle prove")
                                           : QStringLiteral("Mostra il grafico delle prove"));
    if (m_chartShown && !m_chart) {
        m_chart = new HistoryChart(m_desktop, this);
        m_chart->setObjectName(QStringLiteral("historyChart"));
        m_chart->setGeometry(m_list->geometry());
    }
    if (m_chartShown && m_chartStale)
        updateChart();
    m_list->setVisible(!m_chartShown);
    if (m_chart)
        m_chart->setVisible(m_chartShown);
}

// The chart is given the loaded log's lines, the current lesson choice for
// its filter and the vocabulary's folder for saving.
void HistoryPanel::updateChart()
{
    m_chart->setCurrentLessons(historyLessonField(m_state.lessonFlags));
    m_chart->setSaveFolder(m_state.currentFilePath.isEmpty()
                               ? QString()
                               : QFileInfo(m_state.currentFilePath).absolutePath());
    m_chart->setRecords(m_model->records());
    m_chartStale = false;
}

void HistoryPanel::loadHistory()
{
    const QString error = m_model->load(m_state);
    m_chartStale = true;
    if (m_chartShown && m_chart)
        updateChart();
    if (!error.isEmpty()) {
        m_desktop.message(historyReadFailureText(historyLogPath(m_state.currentFilePath), error),
                          {}, DesktopInterface::Buttons::Ok, DesktopInterface::Icon::Critical);
    }
}
