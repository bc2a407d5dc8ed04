#include "layout.h"

#include <algorithm>

MainLayout computeMainLayout(const MainLayoutInput &in)
{
    const double W = in.client.width();
    const double H = in.client.height();
    MainLayout out;

    // The panels and the work area are placed whatever the size: panels at
    // the left edge under the toolbar, the work area along the bottom.
    const auto placeTheRest = [&] {
        out.panel = QPointF(0, in.toolbarHeight);
        out.workTop = H - 22;
        out.buttonTop = out.workTop - 15;
        out.helpLeft = WorkArea::cleanLeft + WorkArea::cleanWidth + 5;
        out.outcomeLeft = out.helpLeft + WorkArea::buttonSize + 5;
        out.listHeight = std::max(0.0, in.editorOpen ? H - 90 : H - 60);
        // The two text fields end where the list ends, 10 points inside the
        // right edge, once they are as wide as a full text.
        const double wanted =
            std::max({in.textFieldWidth, WorkArea::englishWidth, WorkArea::otherWidth});
        const double room = (W - 10 - WorkArea::englishLeft - WorkArea::fieldGap) / 2;
        const double width = std::max(0.0, std::min(wanted, room));
        out.englishWidth = width;
        out.otherLeft = WorkArea::englishLeft + width + WorkArea::fieldGap;
        out.otherWidth = width;
    };

    out.background =
        QPointF((W - in.picture.width()) / 2, (in.toolbarHeight + H - in.picture.height()) / 2);
    out.title = QPointF((W - in.titleWidth) / 2, 35);
    out.titleWidth = in.titleWidth;
    const double listWidth = W - 15;
    const double listHeight = H - 60;
    if (listWidth < 0 || listHeight < 0) {
        placeTheRest();
        return out;
    }
    out.list = QRectF(5, out.title.y() + 15, listWidth, listHeight);
    const double c1 = 12, c2 = 10;
    const double c3 = (listWidth - 25) * 2 / 5;
    // The last column ends at the list's right edge.
    const double c4 = listWidth - c1 - c2 - c3;
    if (c3 < 0 || c4 < 0) {
        placeTheRest();
        return out;
    }
    out.listColumns = {c1, c2, c3, c4};
    out.countLeft = listWidth - in.countWidth;
    // A centred title that would run into the row count, or into the controls
    // at its left, moves aside; where the room between them is too small it
    // gets all of that room.
    const double gap = 5;
    const double leftEdge =
        std::max(out.list.left(), in.titleLeftLimit > 0 ? in.titleLeftLimit + gap : 0.0);
    const double rightEdge = out.countLeft - gap;
    const double left = std::max(leftEdge, std::min(out.title.x(), rightEdge - in.titleWidth));
    out.title.setX(left);
    out.titleWidth = std::clamp(rightEdge - left, 0.0, in.titleWidth);
    const double S = listWidth;
    out.historyColumns = {S / 9, S / 10, S / 10, S / 16, S / 21, S / 7, S / 9, S / 9, S / 9};
    out.listsPlaced = true;
    placeTheRest();
    return out;
}
