/*
 * Builds the borderless, always-on-top splash window: a picture filling it, a banner strip, and a
 * wrapped bold progress label near the top. The constructor centres the window and starts a
 * single-shot timer whose timeout is forwarded as timeUp; showReady later swaps the label's text.
 */
#include "splash.h"

#include "common/gui/units.h"

#include <QIcon>
#include <QLabel>

Splash::Splash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form0"));
    setWindowTitle(QStringLiteral("Parolario"));
    // 7875 x 6000 twips.
    setFixedSize(525, 400);

    auto *picture = new QLabel(this); // the picture over the whole window
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(QIcon(QStringLiteral(":/main/splash.svg")).pixmap(525, 402));
    picture->setScaledContents(true);
    picture->setGeometry(0, 0, 525, 402);
    picture->setAccessibleName(QStringLiteral("Parolario"));

    auto *banner = new QLabel(this); // a strip in the lower half
    banner->setObjectName(QStringLiteral("Image2"));
    banner->setPixmap(QIcon(QStringLiteral(":/main/splash-banner.svg")).pixmap(401, 43));
    banner->setScaledContents(true);
    banner->setGeometry(64, 216, 401, 43);

    m_progress = new QLabel(QStringLiteral("Attendere ancora pochi secondi ..."), this);
    m_progress->setObjectName(QStringLiteral("Progresso"));
    m_progress->setGeometry(208, 16, 113, 57);
    m_progress->setAlignment(Qt::AlignCenter);
    m_progress->setWordWrap(true);
    m_progress->setAttribute(Qt::WA_TranslucentBackground);
    // A dark red, which reads on the light sky of the picture.
    m_progress->setStyleSheet(QStringLiteral("color: #B00000; background: transparent;"));
    QFont bold = m_progress->font();
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    m_progress->setFont(bold);

    // Runs after the size is fixed, since centring uses the window's width and height: on a 1920 x
    // 1080 screen at the origin it moves to (697, 340).
    centerOnScreen(this);
    m_timer.setSingleShot(true);
    m_timer.setInterval(DelayMs);
    connect(&m_timer, &QTimer::timeout, this, &Splash::timeUp);
    m_timer.start();
}

QString Splash::progressText() const
{
    return m_progress->text();
}

void Splash::showReady()
{
    m_progress->setText(QStringLiteral("... pronto ..."));
    // Paints at once rather than waiting for the event loop, so the new text shows even while
    // other work blocks that loop.
    repaint();
}
