// Times what a person feels in the running program: each action on a
// vocabulary of 32767 entries, from the click until the program is idle again
// (the screen updated, every posted event and accessibility notice handled).
// Run it under a display; scripts/window-timing runs it under Xvfb with the
// accessibility bridge on and off.
#include "app/gui/mainwindow.h"
#include "benchdata.h"
#include "platform/gui/qtdesktop.h"
#include "quiz/gui/quizwindow.h"
#include "speech/speech.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {
// The real desktop, except that the open dialog gives the generated file and
// every question is answered with its first button.
class TimingDesktop : public QtDesktop
{
public:
    QString file;
    Answer message(const QString &, const QString &, Buttons buttons, Icon) override
    {
        return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
    QString openFileName(const QString &, const QString &, const QStringList &) override
    {
        return file;
    }
    void playWave(const QString &) override {}
    void beep() override {}
};

class SilentSpeech : public SpeechOutput
{
public:
    bool isAvailable() override { return false; }
    bool speak(const QString &) override { return false; }
    QString errorText() const override { return {}; }
};

// Handles events until none has come for quietMs; returns the milliseconds
// from start to the last event handled.
double untilIdle(const QElapsedTimer &clock, int quietMs = 60)
{
    double lastBusy = double(clock.nsecsElapsed()) / 1e6;
    for (;;) {
        QCoreApplication::sendPostedEvents();
        const bool busy = QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents);
        const double now = double(clock.nsecsElapsed()) / 1e6;
        if (busy)
            lastBusy = now;
        else if (now - lastBusy > quietMs)
            return lastBusy;
        else
            QThread::usleep(200);
    }
}

double timed(const std::function<void()> &action)
{
    untilIdle(QElapsedTimer(), 0); // start from a quiet program
    QElapsedTimer clock;
    clock.start();
    action();
    return untilIdle(clock);
}

template <class T> T *find(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QString::fromUtf8(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
}
} // namespace

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(parolario);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = QCoreApplication::arguments();
    const int rows = args.size() > 1 ? args[1].toInt() : 32767;
    const int rounds = args.size() > 2 ? args[2].toInt() : 3;

    QTemporaryDir folder;
    QDir::setCurrent(folder.path()); // the history log goes here
    TimingDesktop desktop;
    desktop.file = folder.filePath(QStringLiteral("timing.eng"));
    {
        QFile out(desktop.file);
        if (!out.open(QIODevice::WriteOnly) || out.write(generateVocabularyBytes(rows)) < 0)
            qFatal("cannot write %s", qPrintable(desktop.file));
    }
    SilentSpeech speech;
    MainWindow window(desktop, speech);
    desktop.setParentWidget(&window);
    window.resize(1000, 700);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window did not show");
    timed([&] { find<QAction>(&window, "menuApri")->trigger(); });
    if (window.table().count() != std::min(rows, 32767))
        qFatal("the vocabulary did not open");

    auto *editAction = find<QAction>(&window, "menuAggiorna");
    auto *lessonsAction = find<QAction>(&window, "menuLezioni");
    auto *testAction = find<QAction>(&window, "menuToMine");
    auto *list = find<QTreeView>(&window, "ListaVoci");

    std::map<QString, std::vector<double>> times;
    const QStringList order = {
        QStringLiteral("open the editor"),      QStringLiteral("header sort"),
        QStringLiteral("close the editor"),     QStringLiteral("open the options panel"),
        QStringLiteral("open a test window"),   QStringLiteral("present an entry (Vai!)"),
        QStringLiteral("close the test window")};
    for (int round = 0; round < rounds; ++round) {
        times[order[0]].push_back(timed([&] { editAction->trigger(); }));
        times[order[1]].push_back(timed([&] {
            QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {},
                              QPoint(list->header()->sectionViewportPosition(2) + 10,
                                     list->header()->height() / 2));
        }));
        times[order[2]].push_back(timed([&] { editAction->trigger(); }));
        times[order[3]].push_back(timed([&] { lessonsAction->trigger(); }));
        timed([&] { find<QPushButton>(&window, "Command5")->click(); });
        times[order[4]].push_back(timed([&] { testAction->trigger(); }));
        QWidget *quiz = window.quizWindow();
        if (!quiz)
            qFatal("no test window");
        auto *next = find<QPushButton>(quiz, "Command1");
        for (int i = 0; i < 5; ++i)
            // The button waits for an answer after the first entry; go on without one.
            times[order[5]].push_back(
                timed([&] { QMetaObject::invokeMethod(next, "clicked", Q_ARG(bool, false)); }));
        times[order[6]].push_back(timed([&] { find<QPushButton>(quiz, "Command3")->click(); }));
    }

    std::printf("%d rows, accessibility %s\n", window.table().count(),
                QAccessible::isActive() ? "on" : "off");
    std::printf("%-28s %10s %10s   each (ms)\n", "action", "median ms", "max ms");
    for (const QString &name : order) {
        std::vector<double> t = times[name];
        std::vector<double> sorted = t;
        std::sort(sorted.begin(), sorted.end());
        QString each;
        for (double v : t)
            each += QString::number(v, 'f', 1) + u' ';
        std::printf("%-28s %10.1f %10.1f   %s\n", qPrintable(name), sorted[sorted.size() / 2],
                    sorted.back(), qPrintable(each));
    }
    std::fflush(stdout);
    return 0;
}
