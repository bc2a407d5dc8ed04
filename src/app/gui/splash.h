#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

// The splash window: borderless and centred; after three
// seconds it asks for the main window and closes once that is shown.
class Splash : public QWidget
{
    Q_OBJECT
public:
    static constexpr int DelayMs = 3000;

    explicit Splash(QWidget *parent = nullptr);
    QString progressText() const;
    // "... pronto ..." at once, while the main window is being built.
    void showReady();

Q_SIGNALS:
    void timeUp();

private:
    QLabel *m_progress = nullptr; // Progresso
    QTimer m_timer;
};
