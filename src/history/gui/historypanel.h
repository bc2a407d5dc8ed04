#pragma once

#include <QWidget>

class DesktopInterface;
class QStandardItemModel;
class QTreeView;
struct AppState;
struct MainLayout;

// The history view of the main window: a list of the lines of the history
// log beside the vocabulary file.
class HistoryPanel : public QWidget
{
    Q_OBJECT
public:
    HistoryPanel(const AppState &state, DesktopInterface &desktop, QWidget *client);

    // Places the list for the client area's layout.
    void place(const MainLayout &layout);
    // Shows the list empty; loadHistory() then fills it.
    void open();
    void close();
    // Reads the history log into the list; a failure is reported and the
    // lines read so far stay.
    void loadHistory();

private:
    const AppState &m_state;
    DesktopInterface &m_desktop;
    QStandardItemModel *m_model;
    QTreeView *m_list;
};
