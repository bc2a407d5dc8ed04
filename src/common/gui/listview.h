#pragma once

#include <QList>

#include <functional>

class QModelIndex;
class QString;
class QTreeView;
class QWidget;

// A hidden report-style list of whole rows, one selectable at a time, with
// clickable column headers: the full list, the critical list and the history.
QTreeView *makeListView(const QString &name, QWidget *parent);

// Enter or Return on a list runs `run` with the list's current row, as a click on it would.
void onEnterKey(QTreeView *view, std::function<void(const QModelIndex &)> run);

// Column widths given in points, as the main window's layout computes them.
void setColumnWidths(QTreeView *view, const QList<double> &points);
