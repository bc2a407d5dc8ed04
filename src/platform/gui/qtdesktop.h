#pragma once

#include "platform/desktop.h"

#include <QPointer>
#include <QWidget>

// The desktop interface over Qt: QMessageBox, QFileDialog, Qt Multimedia,
// QDesktopServices, QDateTime and QRandomGenerator.
class QtDesktop : public DesktopInterface
{
public:
    // Message boxes and dialogs are owned by the active window, or by parent.
    explicit QtDesktop(QWidget *parent = nullptr);
    void setParentWidget(QWidget *parent) { m_parent = parent; }

    Answer message(const QString &text, const QString &title, Buttons buttons, Icon icon) override;
    QString openFileName(const QString &title, const QString &folder,
                         const QStringList &filters) override;
    QString saveFileName(const QString &title, const QString &folder, const QString &proposedName,
                         const QStringList &filters) override;
    void playWave(const QString &bareName) override;
    void beep() override;
    bool openUrl(const QUrl &url) override;
    QDateTime now() const override;
    int randomBounded(int bound) override;

    // Where a bare sound name is looked up (findSoundFile), from the working
    // directory and the program's folder.
    static QString resolveSound(const QString &bareName);

private:
    QWidget *owner() const;
    QPointer<QWidget> m_parent;
};
