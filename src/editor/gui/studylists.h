#pragma once

#include "editor/columnsort.h"

#include <QObject>

class MainWindow;
class QModelIndex;

// The reading and listening views of the main window: their toggles (menu
// items "Mostra per lettura" and "Mostra per l'ascolto", toolbar buttons 4
// and 5), the switch to the critical list ("Solo i Critici"), the sorting of
// the critical list, and speaking the English text of a clicked row.
class StudyListsController : public QObject
{
    Q_OBJECT
public:
    explicit StudyListsController(MainWindow &main);

public Q_SLOTS:
    void menuLeggi_Click();
    void menuAscolta_click();
    void chkCri_click(bool ticked);
    void ListaVoci_ItemClick(const QModelIndex &index);
    void ListaCri_ItemClick(const QModelIndex &index);
    void ListaCri_ColumnClick(int section);

private:
    struct View;
    void toggleView(const View &view);
    void openView(const View &view);
    void closeView(const View &view);
    void speakRow(const VocabularyEntry &entry, const QString &failure);

    MainWindow &m_main;
    ListSort m_criticalSort;
};
