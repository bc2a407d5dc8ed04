#pragma once

#include <QLabel>

// A caption that stands over a picture (the test windows' flags): its text is
// dark ink on a light plate just large enough for it, so it reads on every
// stripe of every flag and under any desktop palette. The label keeps its
// place and alignment; only the plate behind the text is added.
class CaptionLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CaptionLabel(const QString &text, QWidget *parent = nullptr);

    static QColor ink();
    static QColor plate();

    // Where the plate lies in the label: the text's extent by the label's
    // alignment, widened by a margin, inside the label. Empty without text.
    QRect plateRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
