#include "listview.h"

#include "app/gui/units.h"

#include <QHeaderView>
#include <QTreeView>

QTreeView *makeListView(const QString &name, QWidget *parent)
{
    auto *view = new QTreeView(parent);
    view->setObjectName(name);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setItemsExpandable(false);
    view->setAllColumnsShowFocus(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The last column ends at the view's edge: no sideways scrolling for short texts.
    view->header()->setStretchLastSection(true);
    view->header()->setSectionsClickable(true);
    view->header()->setSectionsMovable(false);
    view->hide();
    return view;
}

void setColumnWidths(QTreeView *view, const QList<double> &points)
{
    // The last column takes what the others leave of the view.
    const qsizetype sized =
        view->header()->stretchLastSection() ? points.size() - 1 : points.size();
    for (int c = 0; c < sized; ++c)
        view->setColumnWidth(c, pt(points[c]));
}
