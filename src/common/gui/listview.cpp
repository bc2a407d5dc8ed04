#include "listview.h"

#include "common/gui/units.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeView>

namespace {
// Catches Enter and Return on a list before the list would only report them.
class EnterKeyFilter : public QObject
{
public:
    EnterKeyFilter(QTreeView *view, std::function<void(const QModelIndex &)> run)
        : QObject(view), m_view(view), m_run(std::move(run))
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_view || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        m_run(m_view->currentIndex());
        return true;
    }

private:
    QTreeView *m_view;
    std::function<void(const QModelIndex &)> m_run;
};
} // namespace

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

void onEnterKey(QTreeView *view, std::function<void(const QModelIndex &)> run)
{
    view->installEventFilter(new EnterKeyFilter(view, std::move(run)));
}

void setColumnWidths(QTreeView *view, const QList<double> &points)
{
    // The last column takes what the others leave of the view.
    const qsizetype sized =
        view->header()->stretchLastSection() ? points.size() - 1 : points.size();
    for (int c = 0; c < sized; ++c)
        view->setColumnWidth(c, pt(points[c]));
}
