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
#include <ctime>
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

// Milliseconds of processor time the program has used, in all its threads.
double processorMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// An action's wall time from the click until the program was idle again, and
// the processor time it used meanwhile (what it costs on an idle machine).
struct Sample
{
    double wall = 0;
    double processor = 0;
};

// Handles events until none has come for quietMs; returns the time from the
// start to the last event handled.
Sample untilIdle(const QElapsedTimer &clock, double processorAtStart, int quietMs = 60)
{
    Sample lastBusy{double(clock.nsecsElapsed()) / 1e6, processorMs() - processorAtStart};
    for (;;) {
        QCoreApplication::sendPostedEvents();
        const bool busy = QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents);
        const double now = double(clock.nsecsElapsed()) / 1e6;
        if (busy)
            lastBusy = {now, processorMs() - processorAtStart};
        else if (now - lastBusy.wall > quietMs)
            return lastBusy;
        else
            QThread::usleep(200);
    }
}

Sample timed(const std::function<void()> &action)
{
    QElapsedTimer quiet;
    quiet.start();
    untilIdle(quiet, 0, 0); // start from a quiet program
    QElapsedTimer clock;
    clock.start();
    const double processorAtStart = processorMs();
    action();
    return untilIdle(clock, processorAtStart);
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

    // With PAROLARIO_TIMING_SHOTS set to a folder, the editor and the test
    // window are saved there as pictures, to see what was timed.
    const QString shots = qEnvironmentVariable("PAROLARIO_TIMING_SHOTS");
    const auto shoot = [&](QWidget *w, const char *name) {
        if (!shots.isEmpty())
            w->grab().save(QDir(shots).filePath(QString::fromUtf8(name) + QStringLiteral(".png")));
    };
    std::map<QString, std::vector<Sample>> times;
    const QStringList order = {
        QStringLiteral("open the editor"),          QStringLiteral("header sort"),
        QStringLiteral("close the editor"),         QStringLiteral("open the options panel"),
        QStringLiteral("reopen the options panel"), QStringLiteral("open a test window"),
        QStringLiteral("present an entry (Vai!)"),  QStringLiteral("close the test window")};
    for (int round = 0; round < rounds; ++round) {
        times[order[0]].push_back(timed([&] { editAction->trigger(); }));
        if (round == 0)
            shoot(&window, "editor");
        times[order[1]].push_back(timed([&] {
            QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {},
                              QPoint(list->header()->sectionViewportPosition(2) + 10,
                                     list->header()->height() / 2));
        }));
        times[order[2]].push_back(timed([&] { editAction->trigger(); }));
        times[order[3]].push_back(timed([&] { lessonsAction->trigger(); }));
        timed([&] { find<QPushButton>(&window, "Command5")->click(); });
        times[order[4]].push_back(timed([&] { lessonsAction->trigger(); }));
        timed([&] { find<QPushButton>(&window, "Command5")->click(); });
        times[order[5]].push_back(timed([&] { testAction->trigger(); }));
        QWidget *quiz = window.quizWindow();
        if (!quiz)
            qFatal("no test window");
        auto *next = find<QPushButton>(quiz, "Command1");
        for (int i = 0; i < 5; ++i)
            // The button waits for an answer after the first entry; go on without one.
            times[order[6]].push_back(
                timed([&] { QMetaObject::invokeMethod(next, "clicked", Q_ARG(bool, false)); }));
        if (round == 0)
            shoot(quiz, "test");
        times[order[7]].push_back(timed([&] { find<QPushButton>(quiz, "Command3")->click(); }));
    }

    std::printf("%d rows, accessibility %s\n", window.table().count(),
                QAccessible::isActive() ? "on" : "off");
    std::printf("%-28s %9s %9s %9s   each: wall/processor (ms)\n", "action", "wall ms", "max ms",
                "cpu ms");
    for (const QString &name : order) {
        const std::vector<Sample> &t = times[name];
        std::vector<double> wall, processor;
        QString each;
        for (const Sample &v : t) {
            wall.push_back(v.wall);
            processor.push_back(v.processor);
            each += QStringLiteral("%1/%2 ").arg(v.wall, 0, 'f', 1).arg(v.processor, 0, 'f', 1);
        }
        std::sort(wall.begin(), wall.end());
        std::sort(processor.begin(), processor.end());
        std::printf("%-28s %9.1f %9.1f %9.1f   %s\n", qPrintable(name), wall[wall.size() / 2],
                    wall.back(), processor[processor.size() / 2], qPrintable(each));
    }
    std::fflush(stdout);
    return 0;
}
