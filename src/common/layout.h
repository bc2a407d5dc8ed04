#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Design values of the work area: left edges and sizes that no rule changes.
namespace WorkArea {
inline constexpr double fieldHeight = 15;
inline constexpr double lessonLeft = 5, lessonWidth = 20.25;
inline constexpr double markLeft = 30, markWidth = 12.75;
inline constexpr double englishLeft = 47.25, englishWidth = 189;
inline constexpr double otherLeft = 237, otherWidth = 230.25;
inline constexpr double fieldGap = otherLeft - englishLeft - englishWidth;
inline constexpr double buttonSize = 12.75;
inline constexpr double deleteLeft = 6, modifyLeft = 24, addLeft = 42;
inline constexpr double cleanLeft = 60, cleanWidth = 84.75;
} // namespace WorkArea

// Where the main window puts its controls for a client area of a given size.
// All values are in points (1 point = 4/3 pixel); the client area includes the
// toolbar along its top.
struct MainLayoutInput
{
    QSizeF client;             // W x H
    double toolbarHeight = 33; // 660 twips
    QSizeF picture;            // the background picture
    double titleWidth = 0;     // the list title sizes itself to its text
    double titleLeftLimit = 0; // controls left of the title end here (0: none)
    double countWidth = 66.75; // the row-count label, 1335 twips
    bool editorOpen = false;   // toolbar button 6 pressed
    double textFieldWidth = 0; // what the English and other fields need for a full text
};

struct MainLayout
{
    // Rules for the background, the title and the three lists; absent when
    // the window is too small for the lists (the rest is placed all the same).
    bool listsPlaced = false;
    QPointF background;
    QPointF title;
    double titleWidth = 0;        // the title's width, less than its text's when too narrow
    QRectF list;                  // the full list, also the critical list and the history
    double listHeight = 0;        // the full list's height (shorter while the editor is open)
    QList<double> listColumns;    // 4 widths
    QList<double> historyColumns; // 9 widths
    double countLeft = 0;

    // Always placed
    QPointF panel;          // top-left of every panel
    double workTop = 0;     // lesson, mark, English and other fields
    double buttonTop = 0;   // the five work-area buttons and the outcome label
    double helpLeft = 0;    // "?"
    double outcomeLeft = 0; // outcome label
    // The English and other fields: as wide as a full text needs (never
    // narrower than designed), sharing the room when the window is narrower.
    double englishWidth = 0;
    double otherLeft = 0;
    double otherWidth = 0;
};

MainLayout computeMainLayout(const MainLayoutInput &in);
