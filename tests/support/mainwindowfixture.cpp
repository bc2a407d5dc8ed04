/*
 * Helpers that drive the main window in tests. They list enabled commands, read menu captions
 * through accessibility, and queue a file dialog answer on the fake desktop before triggering the
 * command that asks for it. They also click tree rows and headers.
 */
#include "mainwindowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

QStringList MainWindowFixture::enabledCommands() const
{
    QStringList names;
    // A menu's name is listed when the menu is enabled, and its enabled commands are listed either
    // way, in menu order.
    for (QAction *menu : window.menuBar()->actions()) {
        if (menu->isEnabled())
            names << menu->objectName();
        for (QAction *command : menu->menu()->actions())
            if (!command->isSeparator() && command->isEnabled())
                names << command->objectName();
    }
    return names;
}

QString MainWindowFixture::caption(QAction *command)
{
    // The caption is the name accessibility reports. It is empty when the parent is not a QMenu or
    // the command is not among its items.
    auto *menu = qobject_cast<QMenu *>(command->parent());
    QAccessibleInterface *list = menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
    for (int i = 0; list && i < list->childCount(); ++i)
        if (QAccessibleInterface *item = list->child(i); item && item->object() == command)
            return item->text(QAccessible::Name);
    return {};
}

void MainWindowFixture::saveTo(const QString &path)
{
    // The answer is queued first because the fake dialog takes it while the trigger runs.
    desktop.saveResults.enqueue(path);
    saveAction->trigger();
}

void MainWindowFixture::open(const QString &file)
{
    window.show();
    desktop.openResults.enqueue(file);
    openButton->click();
}

void MainWindowFixture::clickRow(QTreeView *view, int row)
{
    // Rows are 1-based; the click lands in the middle of column 2.
    const QRect cell = view->visualRect(view->model()->index(row - 1, 2));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

void MainWindowFixture::clickHeader(QTreeView *view, int section)
{
    QHeaderView *h = view->header();
    // This is the horizontal middle of the section at half the header's height.
    const QPoint at(h->sectionViewportPosition(section) + h->sectionSize(section) / 2,
                    h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, at);
}
