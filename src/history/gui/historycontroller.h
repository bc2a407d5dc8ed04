#pragma once

#include <QObject>

class MainWindow;
class QStandardItemModel;

// The history view of the main window (the list laStoria with the lines of
// the history log) and the score reset "Azzera risultati".
class HistoryController : public QObject
{
    Q_OBJECT
public:
    explicit HistoryController(MainWindow &main);

    static QString showCaption() { return QStringLiteral("Storia delle prove"); }
    static QString hideCaption() { return QStringLiteral("Nascondi la storia delle prove"); }

public Q_SLOTS:
    // Shows the history when menuStoria has its opening caption, hides it otherwise.
    void menuStoria_Click();
    // "Azzera risultati": points back to 1000, no answer done, selection rebuilt.
    void menuScore_Click();

private:
    void showHistory();
    void hideHistory();
    void setConflictingCommandsEnabled(bool enabled);
    void fill();

    MainWindow &m_main;
    QStandardItemModel *m_model;
};
