/*
 * Measures, for the tests, how well a control's text reads on the rendered pixels, using relative
 * luminance and contrast ratio. It also switches the application between a dark palette and the
 * palette it had at first.
 */
#include "contrast.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

static double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        // This undoes the sRGB gamma: 0 maps to 0 and 255 to 1.0.
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // Pure white weighs 0.2126 + 0.7152 + 0.0722 = 1.0.
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    // White on black gives (1 + 0.05) / (0 + 0.05) = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

QImage render(QWidget *window)
{
    // Both renders share one format, so pixel() values compare exactly.
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The window rendered with the control's ink made transparent: through the
// palette, or, for a text that a style sheet colours, through the control's
// own sheet, which outranks its parents' sheets. A sheet of its own changes
// how some controls draw, so it is used only when the palette does nothing.
QImage renderWithoutInk(QWidget *window, QWidget *control, bool bySheet)
{
    const QPalette own = control->palette();
    const QString ownSheet = control->styleSheet();
    if (bySheet) {
        const QString selector = u'#' + control->objectName();
        // A sheet without braces is bare declarations. It is wrapped under the selector so that
        // the added rule can follow it: "color: red" becomes "#name { color: red } #name { color:
        // transparent; }".
        const QString kept = ownSheet.contains(u'{') || ownSheet.isEmpty()
                                 ? ownSheet
                                 : QStringLiteral("%1 { %2 }").arg(selector, ownSheet);
        control->setStyleSheet(kept + QStringLiteral(" %1 { color: transparent; }").arg(selector));
    }
    QPalette noInk = control->palette();
    // All three groups are set, so the ink vanishes whatever state the control is drawn in.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        noInk.setColor(group, control->foregroundRole(), Qt::transparent);
    control->setPalette(noInk);
    const QImage blank = render(window);
    if (bySheet)
        control->setStyleSheet(ownSheet);
    control->setPalette(own);
    return blank;
}

} // namespace

double textContrast(QWidget *window, QWidget *control)
{
    const QImage shown = render(window);
    const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
    // The palette is tried first; the sheet is tried only when the palette left every pixel
    // unchanged.
    for (const bool bySheet : {false, true}) {
        const QImage blank = renderWithoutInk(window, control, bySheet);
        QRect glyphs;
        QRgb ink = 0;
        double strongest = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb with = shown.pixel(x, y), without = blank.pixel(x, y);
                if (with == without)
                    continue;
                // The union of changed pixels is the bounding box of the glyphs.
                glyphs |= QRect(x, y, 1, 1);
                // Antialiased edges differ less from the background, so the ink is the changed
                // pixel that contrasts most with its own blank pixel.
                if (const double c = contrast(with, without); c > strongest) {
                    strongest = c;
                    ink = with;
                }
            }
        if (glyphs.isEmpty())
            continue;
        // The box grows by one pixel on each side, clipped to the control, so the background just
        // around the glyphs counts too.
        glyphs = glyphs.adjusted(-1, -1, 1, 1) & area;
        // 21 is the highest ratio possible, so any pixel lowers it.
        double worst = 21;
        for (int y = glyphs.top(); y <= glyphs.bottom(); ++y)
            for (int x = glyphs.left(); x <= glyphs.right(); ++x)
                worst = std::min(worst, contrast(ink, blank.pixel(x, y)));
        return worst;
    }
    return 0;
}

void useDarkPalette(bool dark)
{
    // The static palette is captured on the first call, whichever way that call goes.
    static const QPalette light = QApplication::palette();
    if (!dark) {
        QApplication::setPalette(light);
        return;
    }
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
    p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
    p.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(p);
}
