#pragma once

#include <QList>

class QString;
class QTreeView;
class QWidget;

// A hidden report-style list of whole rows, one selectable at a time, with
// clickable column headers: the full list, the critical list and the history.
QTreeView *makeListView(const QString &name, QWidget *parent);

// Column widths given in points, as the main window's layout computes them.
void setColumnWidths(QTreeView *view, const QList<double> &points);
