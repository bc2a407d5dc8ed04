#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

// Design places are given in twips (1/1440 inch, 15 to a pixel) and, on the
// main window, in points (20 twips, 4/3 of a pixel).
inline int tw(int twips)
{
    return twips / 15;
}
inline QRect twips(int left, int top, int width, int height)
{
    return {tw(left), tw(top), tw(width), tw(height)};
}
inline int pt(double points)
{
    return qRound(points * 4.0 / 3.0);
}

// Moves a window to the middle of the screen.
inline void centerOnScreen(QWidget *window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        window->move(area.x() + (area.width() - window->width()) / 2,
                     area.y() + (area.height() - window->height()) / 2);
    }
}
