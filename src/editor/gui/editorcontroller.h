#pragma once

#include "editor/editorsession.h"

#include <QObject>

class MainWindow;
class QLineEdit;
class QModelIndex;

// The editor mode of the main window: the toggle of "Aggiorna vocaboli"
// (menu and toolbar button 6), the work area under the full list with its
// four fields and five buttons, the update instructions panel, and the column
// sorting of both lists (a header click also clears the work area).
class EditorController : public QObject
{
    Q_OBJECT
public:
    explicit EditorController(MainWindow &main);

    const EditorSession &session() const { return m_session; }

    static QString instructionsText();

public Q_SLOTS:
    void menuAggiorna_Click();
    void ListaVoci_ItemClick(const QModelIndex &index);
    void ListaVoci_ColumnClick(int section);
    void Cpul_click();
    void Cadd_click();
    void Cmod_click();
    void Ccan_click();
    void Ccome_Click();
    void Command1_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openEditor();
    void closeEditor();
    void setCommandsEnabled(bool enabled);
    void showEditButtons();
    void showOutcome(EditorSession::Outcome outcome);
    void setFieldRed(QLineEdit *field, bool red);
    void fitInstructionsText();
    WorkAreaTexts workArea() const;

    MainWindow &m_main;
    EditorSession m_session;
};
