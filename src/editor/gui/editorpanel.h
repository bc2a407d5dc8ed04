#pragma once

#include "editor/editorsession.h"

#include <QCursor>
#include <QWidget>

class DesktopInterface;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class VocabularyTable;
struct MainLayout;

// The editor mode of the main window: the work area under the full list with
// its four fields, its five buttons and the outcome of the last edit, and the
// update instructions panel. It lies over the whole client
// area; the list itself belongs to the main window, which passes its clicks on.
class EditorPanel : public QWidget
{
    Q_OBJECT
public:
    EditorPanel(VocabularyTable &table, DesktopInterface &desktop, QWidget *client);

    const EditorSession &session() const { return m_session; }
    static QString instructionsText();

    // The pointer over the full list while the editor is open.
    QCursor listCursor() const;
    // The width, in pixels, that the English and other fields need to show a
    // full text in their font.
    int textFieldWidth() const;
    // Places the work area and the instructions panel for the client area's layout.
    void place(const MainLayout &layout);

    // Shows the work area empty, ready for a new entry.
    void open();
    // Hides the work area and the instructions; the fields keep their texts.
    void close();
    // Loads a row (1-based) of the table into the work area.
    void loadRow(int row);

public Q_SLOTS:
    // "Pulisci work area": empties the fields and starts a new entry.
    void clearWorkArea();

Q_SIGNALS:
    // The text of the row count changed ("Totale voci = N").
    void rowCountChanged(const QString &text);
    // An edit was made: the table needs saving.
    void tableEdited();
    // The instructions panel or the work area opened at this size and must
    // fit in the window.
    void needsRoom(const QSize &size);
    // The row (1-based) now loaded in the work area; 0 when it holds a new entry.
    void loadedRowChanged(int row);
    // An entry was added as this row (1-based).
    void entryAdded(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFields();
    void buildButtons();
    void buildInstructionsPanel(QWidget *client);
    void addEntry();
    void modifyEntry();
    void deleteEntry();
    void showInstructions();
    void fitInstructionsText();
    void showEditButtons();
    void showOutcome(EditorSession::Outcome outcome);
    static void setFieldRed(QLineEdit *field, bool red);
    WorkAreaTexts workArea() const;
    QList<QWidget *> workAreaControls() const;

    EditorSession m_session;
    const VocabularyTable &m_table;
    QLineEdit *m_lessonField = nullptr;
    QLineEdit *m_markField = nullptr;
    QLineEdit *m_englishField = nullptr;
    QLineEdit *m_otherField = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_modifyButton = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_clearButton = nullptr;
    QPushButton *m_instructionsButton = nullptr;
    QLabel *m_outcomeLabel = nullptr;
    QLabel *m_pointerPicture = nullptr;
    QFrame *m_instructionsPanel = nullptr;
    QLabel *m_instructionsTitle = nullptr;
    QLabel *m_instructionsText = nullptr;
    QPushButton *m_instructionsOk = nullptr;
};
