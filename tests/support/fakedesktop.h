#pragma once

#include "platform/desktop.h"
#include "speech/speech.h"

#include <QList>
#include <QQueue>

#include <functional>

// A scripted desktop for the tests: every box shown is recorded, and questions
// are answered from a queue (an empty queue answers OK or Yes). File dialogs
// answer from their own queues (empty: cancelled).
class FakeDesktop : public DesktopInterface
{
public:
    struct Box
    {
        QString text;
        QString title; // as shown: an empty title shows "Parolario"
        Buttons buttons;
        Icon icon;
    };
    struct Dialog
    {
        QString title;
        QString folder;
        QString proposedName;
        QStringList filters;
    };

    QList<Box> boxes;
    QQueue<Answer> answers;
    QList<Dialog> openDialogs, saveDialogs;
    QQueue<QString> openResults, saveResults;
    QStringList wavesPlayed;
    int beeps = 0;
    QList<QUrl> urlsOpened;
    bool urlsOpen = true; // false: no browser or desktop shell to open an address
    QDateTime clock = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53));
    QQueue<int> randoms; // empty: 0

    Answer message(const QString &text, const QString &title, Buttons buttons, Icon icon) override;
    QString openFileName(const QString &title, const QString &folder,
                         const QStringList &filters) override;
    QString saveFileName(const QString &title, const QString &folder, const QString &proposedName,
                         const QStringList &filters) override;
    void playWave(const QString &bareName) override { wavesPlayed.append(bareName); }
    void beep() override { ++beeps; }
    bool openUrl(const QUrl &url) override
    {
        urlsOpened.append(url);
        return urlsOpen;
    }
    QDateTime now() const override { return clock; }
    int randomBounded(int bound) override;

    QStringList texts() const;
};

// A speech engine that records what it was asked to say and fails on demand:
// `fail` makes every speak() fail, `available` = false stands for a machine
// with no engine or no audio output (isAvailable() says so; speaking fails).
// `whileSpeaking`, when set, runs inside each speak(), as the text is heard.
class FakeSpeech : public SpeechOutput
{
public:
    QStringList spoken;
    bool fail = false;
    bool available = true;
    std::function<void()> whileSpeaking;
    bool isAvailable() override { return available; }
    bool speak(const QString &text) override
    {
        if (whileSpeaking)
            whileSpeaking();
        spoken.append(text);
        return available && !fail;
    }
    QString errorText() const override
    {
        if (!available)
            return QStringLiteral("nessuna uscita audio disponibile");
        return fail ? QStringLiteral("guasto simulato") : QString();
    }
};
