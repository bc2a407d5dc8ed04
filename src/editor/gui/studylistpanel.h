#pragma once

#include "editor/columnsort.h"

#include <QCursor>
#include <QWidget>

class DesktopInterface;
class QCheckBox;
class QLabel;
class QTreeView;
class SpeechOutput;
class VocabularyTable;
struct MainLayout;

// The reading and listening views of the main window: the switch to the
// critical list ("Solo i Critici") with its count, the critical list and its
// sorting, and speaking the English text of a row. The full list belongs to
// the main window, which shows it and passes its clicks on.
class StudyListPanel : public QWidget
{
    Q_OBJECT
public:
    enum class View { Reading, Listening };

    StudyListPanel(VocabularyTable &table, VocabularyTable &criticalCopies,
                   DesktopInterface &desktop, SpeechOutput &speech, QWidget *client);

    // The pointer over the full list while the listening view is open.
    QCursor listCursor() const;
    // Where the critical-only switch and its label end, in the client area.
    int switchRight() const;
    // Places the critical list for the client area's layout.
    void place(const MainLayout &layout);

    // Shows the switch and the critical count; reports the row count.
    void open(View view);
    // Switches back to the full list and hides the view.
    void close();
    // Speaks the English text of a row (1-based) of the full list.
    void speakRow(int row);

Q_SIGNALS:
    // The text of the row count changed.
    void rowCountChanged(const QString &text);
    // The critical list replaced the full list, or the other way round.
    void criticalOnlyChanged(bool criticalOnly);
    // The user sorted the critical list by a column.
    void criticalListSorted();

private:
    void showCriticalOnly(bool ticked);
    void sortCriticalList(int section);
    void speak(const QString &english, const QString &failure);

    VocabularyTable &m_table;
    VocabularyTable &m_criticalCopies;
    DesktopInterface &m_desktop;
    SpeechOutput &m_speech;
    ListSort m_criticalSort;
    QCheckBox *m_criticalOnlySwitch = nullptr;
    QLabel *m_criticalCount = nullptr;
    QTreeView *m_criticalList = nullptr;
    QLabel *m_pointerPicture = nullptr;
};
