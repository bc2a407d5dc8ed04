#include "captionlabel.h"

#include <QPainter>

namespace {
// Blank space left and right of the text on its plate, in pixels.
constexpr int plateMargin = 5;
constexpr qreal plateRadius = 3;
} // namespace

CaptionLabel::CaptionLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    // Both colours are the label's own: a dark desktop palette changes neither.
    QPalette pal = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::WindowText, ink());
    setPalette(pal);
    // Text aligned to an edge keeps the margin of its plate from it.
    setIndent(plateMargin);
}

QColor CaptionLabel::ink()
{
    return QColor(0x14, 0x1e, 0x3c); // a deep navy, near black
}

QColor CaptionLabel::plate()
{
    // A warm white that lets a trace of the flag show through.
    return QColor(0xff, 0xfd, 0xf0, 0xe6);
}

QRect CaptionLabel::plateRect() const
{
    if (text().isEmpty())
        return {};
    QRect area = contentsRect();
    if (alignment() & Qt::AlignLeft)
        area.setLeft(area.left() + indent());
    if (alignment() & Qt::AlignRight)
        area.setRight(area.right() - indent());
    const QRect textRect = fontMetrics().boundingRect(area, int(alignment()), text());
    return QRect(textRect.left() - plateMargin, 0, textRect.width() + 2 * plateMargin, height())
        .intersected(rect());
}

void CaptionLabel::paintEvent(QPaintEvent *event)
{
    const QRect plateArea = plateRect();
    if (!plateArea.isEmpty()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(plate());
        painter.drawRoundedRect(QRectF(plateArea), plateRadius, plateRadius);
    }
    QLabel::paintEvent(event);
}
