/*
 * Implements DesktopInterface with Qt widgets and services: modal message boxes and file dialogs
 * over the window in front, a wave sound played to its end inside a local event loop, and the
 * system beep, browser, clock and global random generator. Every dialog and sound call blocks
 * until it is over, so callers get their answer as a plain return value.
 */
#include "qtdesktop.h"

#include "platform/soundfiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAudioDevice>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSoundEffect>
#include <QTimer>

QtDesktop::QtDesktop(QWidget *parent) : m_parent(parent) {}

QWidget *QtDesktop::owner() const
{
    // Dialogs go over whatever window is active, and fall back to the window given at
    // construction.
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return m_parent;
}

DesktopInterface::Answer QtDesktop::message(const QString &text, const QString &title,
                                            Buttons buttons, Icon icon)
{
    QMessageBox box(owner());
    box.setWindowTitle(title.isEmpty() ? programTitle() : title);
    box.setText(text);
    switch (icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    QAbstractButton *yes = nullptr, *no = nullptr, *cancel = nullptr;
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        cancel = box.button(QMessageBox::Cancel);
        box.setEscapeButton(cancel);
        break;
    case Buttons::YesNo: {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        yes = box.button(QMessageBox::Yes);
        no = box.button(QMessageBox::No);
        // A question with Yes and No wants one of them: Escape or the close
        // box must not answer No by accident (No may end without saving).
        auto *none = box.addButton(QString(), QMessageBox::ActionRole);
        none->hide();
        box.setEscapeButton(none);
        break;
    }
    }
    // For Yes/No, Escape or the close box press the hidden button, which matches neither, so the
    // box opens again until Yes or No is chosen.
    for (;;) {
        box.exec();
        QAbstractButton *clicked = box.clickedButton();
        if (buttons == Buttons::Ok)
            return Answer::Ok;
        // Closing an Ok/Cancel box without a button counts as Cancel.
        if (buttons == Buttons::OkCancel)
            return clicked == cancel || clicked == nullptr ? Answer::Cancel : Answer::Ok;
        if (clicked == yes)
            return Answer::Yes;
        if (clicked == no)
            return Answer::No;
    }
}

QString QtDesktop::openFileName(const QString &title, const QString &folder,
                                const QStringList &filters)
{
    QFileDialog dialog(owner(), title, folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(filters);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // The path comes back with the platform's separators, as in saveFileName.
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

QString QtDesktop::saveFileName(const QString &title, const QString &folder,
                                const QString &proposedName, const QStringList &filters)
{
    QFileDialog dialog(owner(), title, folder);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    // The dialog never asks before overwriting, as DesktopInterface::saveFileName states.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!proposedName.isEmpty())
        dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

QString QtDesktop::resolveSound(const QString &bareName)
{
    // Hands the bare name to findSoundFile, together with the current folder and the program's
    // folder to search.
    return findSoundFile(bareName, QDir::currentPath(), QCoreApplication::applicationDirPath());
}

void QtDesktop::playWave(const QString &bareName)
{
    // With no audio output QSoundEffect still "plays" silently for seconds:
    // skip it so a wrong letter never stalls the window.
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;
    const QString path = resolveSound(bareName);
    if (path.isEmpty())
        return;
    QSoundEffect effect;
    // The built-in copy is a resource, which QSoundEffect reads through a qrc URL.
    const bool builtIn = path.startsWith(u':');
    // A resource path such as ":/x.wav" becomes the URL "qrc:/x.wav" once "qrc" is put in front.
    effect.setSource(builtIn ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path));
    // The loop ends when playback stops, when the effect fails to load, or when the bound timer
    // fires, whichever comes first.
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
        if (!effect.isPlaying())
            loop.quit();
    });
    // Loading may finish after this point, so the effect starts as soon as its status turns Ready.
    QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
        if (effect.status() == QSoundEffect::Error)
            loop.quit();
        else if (effect.status() == QSoundEffect::Ready && !effect.isPlaying())
            effect.play();
    });
    // Ten seconds at most, so a sound that never reports its end cannot hold the window any
    // longer.
    bound.start(10000);
    // An effect that is already Ready gets no statusChanged to start it, so it is started here.
    if (effect.status() == QSoundEffect::Ready)
        effect.play();
    // Synchronous: the window does not react to the user while the sound lasts.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtDesktop::beep()
{
    QApplication::beep();
}

bool QtDesktop::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

QDateTime QtDesktop::now() const
{
    return QDateTime::currentDateTime();
}

int QtDesktop::randomBounded(int bound)
{
    // bounded expects a positive bound, which matches the interface's precondition bound > 0.
    return int(QRandomGenerator::global()->bounded(bound));
}
