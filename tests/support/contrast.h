#pragma once

#include <QColor>

class QWidget;

// Relative luminance and contrast ratio as the accessibility guidelines
// define them: 1 to 21, and 4.5 is their minimum for normal text.
double contrast(QRgb a, QRgb b);
inline double contrast(const QColor &a, const QColor &b)
{
    return contrast(a.rgb(), b.rgb());
}
constexpr double readable = 4.5;

// How well the text of a control reads, measured on the pixels: the window is
// rendered as it is and with the control's ink made transparent; the glyphs
// are where the two differ, their ink is the glyph pixel that stands out most
// from what lies under it, and the result is the lowest contrast between that
// ink and any pixel under or around the glyphs. 0 when the text draws nothing.
double textContrast(QWidget *window, QWidget *control);

// Fusion with a dark palette, as a dark desktop gives it (dark true), or the
// application's palette as it was before the first call (dark false).
void useDarkPalette(bool dark);
