#pragma once

#include <QWidget>

class DesktopInterface;
class HistoryChart;
class HistoryTable;
class QPushButton;
class QTreeView;
struct AppState;
struct MainLayout;

// The history view of the main window: the lines of the history log beside
// the vocabulary file, as a list or as a chart. A button switches between
// the two, and the view shows the last choice again each time it opens.
class HistoryPanel : public QWidget
{
    Q_OBJECT
public:
    HistoryPanel(const AppState &state, DesktopInterface &desktop, QWidget *client);

    // Places the list, the chart and the switch for the client area's layout.
    void place(const MainLayout &layout);
    // Shows the view empty, as a list or a chart as last chosen; loadHistory()
    // then fills it.
    void open();
    void close();
    // Reads the history log into the view; a failure is reported and the
    // lines read so far stay.
    void loadHistory();

    bool chartShown() const { return m_chartShown; }
    // Switches between the list and the chart ("Grafico" / "Tabella").
    void setChartShown(bool shown);

private:
    void fitColumns(int viewWidth, const QList<double> &proportions);
    void showCurrentView();
    void updateChart();

    const AppState &m_state;
    DesktopInterface &m_desktop;
    HistoryTable *m_model;
    QTreeView *m_list;
    QPushButton *m_chartSwitch;
    HistoryChart *m_chart = nullptr; // made the first time it is shown
    bool m_chartShown = false;       // the last choice, kept while the program runs
    bool m_chartStale = true;        // the log changed since the chart was drawn
};
