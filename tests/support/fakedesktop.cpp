/*
 * Records every message box and file dialog the code under test shows, and answers from queues the
 * test fills beforehand.
 */
#include "fakedesktop.h"

DesktopInterface::Answer FakeDesktop::message(const QString &text, const QString &title,
                                              Buttons buttons, Icon icon)
{
    boxes.append({text, title.isEmpty() ? programTitle() : title, buttons, icon});
    if (!answers.isEmpty())
        return answers.dequeue();
    // With the queue empty, only YesNo boxes answer Yes and all others Ok, OkCancel included, so a
    // test that needs Cancel has to queue it.
    return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
}

QString FakeDesktop::openFileName(const QString &title, const QString &folder,
                                  const QStringList &filters)
{
    // An open dialog has no proposed name, so that field is recorded empty.
    openDialogs.append({title, folder, {}, filters});
    return openResults.isEmpty() ? QString() : openResults.dequeue();
}

QString FakeDesktop::saveFileName(const QString &title, const QString &folder,
                                  const QString &proposedName, const QStringList &filters)
{
    saveDialogs.append({title, folder, proposedName, filters});
    return saveResults.isEmpty() ? QString() : saveResults.dequeue();
}

int FakeDesktop::randomBounded(int bound)
{
    const int r = randoms.isEmpty() ? 0 : randoms.dequeue();
    // Queued values wrap: 7 with bound 5 gives 2. A bound of 0 or less still uses up a queued
    // value and gives 0.
    return bound > 0 ? r % bound : 0;
}

QStringList FakeDesktop::texts() const
{
    QStringList all;
    for (const Box &b : boxes)
        all.append(b.text);
    return all;
}
