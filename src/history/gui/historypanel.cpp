/*
 * Builds the history view as a widget holding a list bound to a HistoryTable model, a chart
 * created on first demand, and a button that switches between them. open() empties the model and
 * marks the chart stale. loadHistory() then refills the model, and redraws the chart at once only
 * if the chart is on screen. showCurrentView() creates the chart if needed, refreshes it when
 * stale and then toggles which view is visible. The m_chartStale flag is shared by these methods,
 * so the chart is rebuilt from the model's records once per change, not on every switch.
 */
#include "historypanel.h"

#include "common/gui/listview.h"
#include "common/gui/units.h"
#include "common/layout.h"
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
    // The list's accessible name is the same text as the controller's opening caption.
    m_list->setAccessibleName(QStringLiteral("Storia delle prove"));
    m_list->setModel(m_model);
    m_chartSwitch->setObjectName(QStringLiteral("historyChartSwitch"));
    // The switch and the panel start hidden; only open() shows them again.
    m_chartSwitch->hide();
    // The lambda flips the remembered choice, and setChartShown() applies it while the panel is
    // visible.
    connect(m_chartSwitch, &QPushButton::clicked, this, [this] { setChartShown(!m_chartShown); });
    hide();
}

void HistoryPanel::place(const MainLayout &layout)
{
    // Until the layout reports its lists placed, nothing is moved, and the widgets keep their
    // previous geometry.
    if (!layout.listsPlaced)
        return;
    // Layout values go through pt() before use. The list and the chart share this one rectangle,
    // so switching views keeps the same place on screen.
    const QRect area(pt(layout.list.x()), pt(layout.list.y()), pt(layout.list.width()),
                     pt(layout.list.height()));
    m_list->setGeometry(area);
    // The column widths are recomputed on every placement, because they depend on the list's
    // current width.
    fitColumns(area.width(), layout.historyColumns);
    if (m_chart)
        m_chart->setGeometry(area);
    // The switch sits at the right end of the title's row, over the list.
    const QSize button(
        m_chartSwitch->sizeHint().width(),
        std::min(m_chartSwitch->sizeHint().height(), area.top() - pt(layout.title.y()) + 2));
    // The button is right-aligned with the list and ends one pixel above it. Its height is capped
    // at the gap from the title's top to the list plus 2. E.g. list top 100 and title top 80 give
    // at most 22, placed at y 77.
    m_chartSwitch->setGeometry(area.right() + 1 - button.width(), area.top() - button.height() - 1,
                               button.width(), button.height());
}

// Gives each column what its texts need (dates, times, points, the headers)
// and shares what is left of the list's width as the layout proportions it,
// so that the columns end at the list's edge. In a list too narrow for all of
// them, "Data" and "Risult.Prova" stay whole and the others share the rest.
void HistoryPanel::fitColumns(int viewWidth, const QList<double> &proportions)
{
    constexpr int Columns = HistoryTable::ColumnCount;
    constexpr std::array<bool, Columns> keepWhole = {true,  false, false, false, false,
                                                     false, false, true,  false};
    const QFontMetrics metrics(m_list->font());
    // Each sample's text width is padded by the focus frame margin on both sides plus 4 pixels.
    const int margin = 2 * (m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 4;
    // The widest texts each column shows in practice.
    const QString date = historyDateText(QDate(2028, 12, 28));
    const QString time = historyTimeText(QTime(23, 58, 58));
    // Column 5 has an empty sample, so its width comes from its header hint alone.
    const std::array<QString, Columns> samples = {date,
                                                  time,
                                                  time,
                                                  QStringLiteral("32767"),
                                                  QStringLiteral("32767"),
                                                  QString(),
                                                  QStringLiteral("9999"),
                                                  QStringLiteral("-10000"),
                                                  QStringLiteral("9999")};
    std::array<int, Columns> width{};
    int needed = 0, neededByOthers = 0;
    double shares = 0;
    for (int c = 0; c < Columns; ++c) {
        const size_t i = size_t(c);
        // Each column starts at the larger of its header's size hint and its sample text plus
        // margin.
        width[i] = std::max(m_list->header()->sectionSizeHint(c),
                            metrics.horizontalAdvance(samples[i]) + margin);
        needed += width[i];
        if (!keepWhole[i])
            neededByOthers += width[i];
        // Negative proportions and columns beyond the list of proportions count as zero shares.
        shares += c < proportions.size() ? std::max(0.0, proportions[c]) : 0;
    }
    // The room the list has for its columns, beside its frame and vertical scroll bar.
    const int room = viewWidth - 2 * m_list->frameWidth() -
                     m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    // When everything fits, the spare room is split by proportion. Each part is truncated, and the
    // last column takes spare minus what was given, so the widths add up to the room exactly. E.g.
    // spare 10 with three equal shares among the first eight columns gives 3 each, and the last
    // column gets the remaining 1, whatever its own share.
    if (needed <= room) {
        const int spare = room - needed;
        int given = 0;
        // With no shares at all, the loop never runs and the columns keep exactly their needed
        // widths.
        for (int c = 0; c < Columns && shares > 0; ++c) {
            const int part = c == Columns - 1 ? spare - given
                                              : int(spare * std::max(0.0, proportions[c]) / shares);
            width[size_t(c)] += part;
            given += part;
        }
    } else if (neededByOthers > 0) {
        // Columns kept whole keep their needs, and the others scale to what is left, each at least
        // 8 pixels. E.g. room 500 and need 600, of which 200 is for the others: left is 100, so
        // each other column gets half its need. qint64 keeps the product from overflowing.
        const int left = std::max(0, room - (needed - neededByOthers));
        for (int c = 0; c < Columns; ++c) {
            if (!keepWhole[size_t(c)])
                width[size_t(c)] =
                    std::max(8, int(qint64(width[size_t(c)]) * left / neededByOthers));
        }
    }
    for (int c = 0; c < Columns; ++c)
        m_list->setColumnWidth(c, width[size_t(c)]);
}

void HistoryPanel::open()
{
    // The model is emptied and the chart marked stale, so the chart is redrawn from what
    // loadHistory() puts in next, not from the previous opening's lines.
    m_model->clear();
    m_chartStale = true;
    show();
    m_chartSwitch->show();
    showCurrentView();
}

void HistoryPanel::close()
{
    // The children are hidden one by one as well, so showCurrentView() decides afresh which of
    // them comes back on the next open().
    m_list->hide();
    if (m_chart)
        m_chart->hide();
    m_chartSwitch->hide();
    hide();
}

void HistoryPanel::setChartShown(bool shown)
{
    m_chartShown = shown;
    // While the panel is hidden, only the choice is stored; open() applies it.
    if (isVisible())
        showCurrentView();
}

void HistoryPanel::showCurrentView()
{
    m_chartSwitch->setText(m_chartShown ? QStringLiteral("Tabella") : QStringLiteral("Grafico"));
    m_chartSwitch->setToolTip(m_chartShown ? QStringLiteral("Mostra la tabella delle prove")
                                           : QStringLiteral("Mostra il grafico delle prove"));
    // The chart is created the first time it is chosen and given the list's geometry, since
    // place() may have run before the chart existed.
    if (m_chartShown && !m_chart) {
        m_chart = new HistoryChart(m_desktop, this);
        m_chart->setObjectName(QStringLiteral("historyChart"));
        m_chart->setGeometry(m_list->geometry());
    }
    // A chart that is not stale keeps its drawing, so switching back and forth does not rebuild
    // it.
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
    // An empty vocabulary path gives an empty save folder.
    m_chart->setSaveFolder(m_state.currentFilePath.isEmpty()
                               ? QString()
                               : QFileInfo(m_state.currentFilePath).absolutePath());
    m_chart->setRecords(m_model->records());
    m_chartStale = false;
}

void HistoryPanel::loadHistory()
{
    // load() returns an error text that is empty on success. The chart is marked stale in either
    // case, because the lines read before a failure stay in the model.
    const QString error = m_model->load(m_state);
    m_chartStale = true;
    // The chart is redrawn now only when it is on screen; otherwise showCurrentView() redraws it
    // when the user switches to it.
    if (m_chartShown && m_chart)
        updateChart();
    if (!error.isEmpty()) {
        // The message names the log path derived from the vocabulary path, shown in a critical box
        // with only an OK button.
        m_desktop.message(historyReadFailureText(historyLogPath(m_state.currentFilePath), error),
                          {}, DesktopInterface::Buttons::Ok, DesktopInterface::Icon::Critical);
    }
}
