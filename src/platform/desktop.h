#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

// Everything that waits on the person or the machine: message boxes, the file
// dialogs, sounds, the web browser, the clock and random numbers. The program
// uses the Qt implementation; the tests use a scripted fake.
class DesktopInterface
{
public:
    enum class Buttons { Ok, OkCancel, YesNo };
    enum class Icon { None, Critical, Question, Information };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~DesktopInterface() = default;

    // A modal message box. An empty title shows the program's name, "Parolario".
    virtual Answer message(const QString &text, const QString &title = {},
                           Buttons buttons = Buttons::Ok, Icon icon = Icon::None) = 0;

    // File dialogs; each returns the chosen full path, or an empty text when cancelled.
    // filters are name filters such as "Files eng (*.eng)".
    virtual QString openFileName(const QString &title, const QString &folder,
                                 const QStringList &filters) = 0;
    // Asks nothing before replacing an existing file.
    virtual QString saveFileName(const QString &title, const QString &folder,
                                 const QString &proposedName, const QStringList &filters) = 0;

    // Plays a wave file by its bare name and returns when it has ended; silent
    // when there is no audio device or no such file.
    virtual void playWave(const QString &bareName) = 0;
    virtual void beep() = 0;
    // Hands an address to the desktop's browser; false when there is none to take it.
    virtual bool openUrl(const QUrl &url) = 0;

    virtual QDateTime now() const = 0;
    // A uniformly drawn whole number in 0..bound-1; bound > 0.
    virtual int randomBounded(int bound) = 0;

    static QString programTitle() { return QStringLiteral("Parolario"); }
};
