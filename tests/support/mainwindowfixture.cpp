#include "mainwindowfixture.h"

#include <QHeaderView>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

void MainWindowFixture::open(const QString &file)
{
    window.show();
    desktop.openResults.enqueue(file);
    cmd.button[1]->click();
}

void MainWindowFixture::clickRow(QTreeView *view, int row)
{
    const QRect cell = view->visualRect(view->model()->index(row - 1, 2));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

void MainWindowFixture::clickHeader(QTreeView *view, int section)
{
    QHeaderView *h = view->header();
    const QPoint at(h->sectionViewportPosition(section) + h->sectionSize(section) / 2,
                    h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, at);
}
