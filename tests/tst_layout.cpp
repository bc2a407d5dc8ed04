/*
 * Checks computeMainLayout, which turns a MainLayoutInput into a MainLayout, against positions and
 * widths worked out by hand. Each test is a Qt data-driven pair: the _data slot adds columns and
 * named rows, and the test slot fetches one row at a time, builds an input and compares fields of
 * the result. layoutFor fixes the picture and title width, so the rows in the first two tests
 * differ only in client size and editor state. The title and text-field tests build their own
 * inputs so they can vary the left limit and the width a full text needs.
 */
#include "common/layout.h"

#include <QTest>

// The main window's layout for a few client sizes, in points. The expected
// values are written out, worked by hand from the design rules.
class TestLayout : public QObject
{
    Q_OBJECT

    static MainLayout layoutFor(const QSizeF &client, bool editor)
    {
        MainLayoutInput in;
        in.client = client;
        // A 270 by 180 picture. In the lists rows the background's left is (width − 270) / 2, for
        // example (474 − 270) / 2 = 102.
        in.picture = QSizeF(270, 180);
        in.titleWidth = 150;
        in.editorOpen = editor;
        return computeMainLayout(in);
    }

private Q_SLOTS:
    void alwaysPlaced_data()
    {
        QTest::addColumn<QSizeF>("client");
        QTest::addColumn<bool>("editor");
        QTest::addColumn<bool>("listsPlaced");
        QTest::addColumn<double>("listHeight");
        QTest::addColumn<double>("workTop");
        QTest::addColumn<double>("buttonTop");
        // In every row workTop is the client height less 22 and buttonTop is 15 above it: 260
        // gives 238 and 223. Even a height of 1 gives −21 and −36, so neither value is held at
        // zero.
        QTest::newRow("design size")
            << QSizeF(474, 260) << false << true << 200.0 << 238.0 << 223.0;
        // The open editor takes 30 points off the list height, 200 down to 170.
        QTest::newRow("design size, editor")
            << QSizeF(474, 260) << true << true << 170.0 << 238.0 << 223.0;
        QTest::newRow("large") << QSizeF(1000, 700) << false << true << 640.0 << 678.0 << 663.0;
        // When the lists fit, listHeight is the height less 60 (260 → 200, 700 → 640). At 50 that
        // would be negative, so the lists are not placed and the height is 0.
        QTest::newRow("too low for the lists")
            << QSizeF(474, 50) << false << false << 0.0 << 28.0 << 13.0;
        // Width alone can leave the lists unplaced, yet their height is still worked out: 300 − 60
        // = 240.
        QTest::newRow("too narrow for the columns")
            << QSizeF(30, 300) << false << false << 240.0 << 278.0 << 263.0;
        // A height of 1 with the editor open gives a list height of 0, while the work area lies
        // above the client's top.
        QTest::newRow("tiny") << QSizeF(1, 1) << true << false << 0.0 << -21.0 << -36.0;
    }
    void alwaysPlaced()
    {
        QFETCH(QSizeF, client);
        QFETCH(bool, editor);
        QFETCH(bool, listsPlaced);
        QFETCH(double, listHeight);
        QFETCH(double, workTop);
        QFETCH(double, buttonTop);
        const MainLayout l = layoutFor(client, editor);
        QCOMPARE(l.listsPlaced, listsPlaced);
        // QCOMPARE on two doubles uses Qt's fuzzy comparison, so the expected values need not
        // match to the last bit.
        QCOMPARE(l.listHeight, listHeight);
        // The panels and the work area are placed whatever the size.
        QCOMPARE(l.panel, QPointF(0, 33));
        QCOMPARE(l.workTop, workTop);
        QCOMPARE(l.buttonTop, buttonTop);
        // Fixed offsets, the same for every client size in the rows.
        QCOMPARE(l.helpLeft, 149.75);
        QCOMPARE(l.outcomeLeft, 167.5);
    }

    void lists_data()
    {
        QTest::addColumn<QSizeF>("client");
        QTest::addColumn<QRectF>("list");
        QTest::addColumn<QPointF>("background");
        QTest::addColumn<double>("titleLeft");
        QTest::addColumn<QList<double>>("columns");
        QTest::addColumn<QList<double>>("historyColumns");
        // The list starts at (5, 50) and is 15 narrower and 60 lower than the client: 474 − 15 =
        // 459 and 260 − 60 = 200. The title is centred for a width of 150: (474 − 150) / 2 = 162.
        // The background's top is (260 − 180) / 2 + 16.5 = 56.5. The four list columns add up to
        // 12 + 10 + 173.6 + 263.4 = 459.
        QTest::newRow("design size")
            << QSizeF(474, 260) << QRectF(5, 50, 459, 200) << QPointF(102, 56.5) << 162.0
            << QList<double>{12, 10, 173.6, 263.4}
            << QList<double>{51, 45.9, 45.9, 28.6875, 21.857142857142858, 65.57142857142857,
                             51, 51,   51};
        // The history columns scale with the list width: 51 × 985 / 459 ≈ 109.444. The list
        // columns again add up to the list width: 12 + 10 + 384 + 579 = 985.
        QTest::newRow("large") << QSizeF(1000, 700) << QRectF(5, 50, 985, 640)
                               << QPointF(365, 276.5) << 425.0 << QList<double>{12, 10, 384, 579}
                               << QList<double>{109.44444444444444,
                                                98.5,
                                                98.5,
                                                61.5625,
                                                46.904761904761905,
                                                140.71428571428572,
                                                109.44444444444444,
                                                109.44444444444444,
                                                109.44444444444444};
    }
    void lists()
    {
        QFETCH(QSizeF, client);
        QFETCH(QRectF, list);
        QFETCH(QPointF, background);
        QFETCH(double, titleLeft);
        QFETCH(QList<double>, columns);
        QFETCH(QList<double>, historyColumns);
        const MainLayout l = layoutFor(client, false);
        QVERIFY(l.listsPlaced);
        QCOMPARE(l.list, list);
        QCOMPARE(l.background, background);
        QCOMPARE(l.title, QPointF(titleLeft, 35));
        // The four columns together end at the list's right edge: no sideways scrolling.
        QCOMPARE(l.listColumns, columns);
        QCOMPARE(l.historyColumns, historyColumns);
    }

    // The centred title moves aside rather than run into the row count or the
    // controls at its left; with too little room between them it gets that room.
    void titleClearsItsNeighbours_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("leftLimit");
        QTest::addColumn<double>("titleLeft");
        QTest::addColumn<double>("titleWidth");
        QTest::newRow("room to centre") << 474.0 << 0.0 << 162.0 << 150.0;
        QTest::newRow("room to centre past a switch") << 474.0 << 120.0 << 162.0 << 150.0;
        // The count at 208.25, 5 points between.
        QTest::newRow("narrow") << 290.0 << 0.0 << 53.25 << 150.0;
        // The left edge can't go below the limit plus 5, which is 65, so the width shrinks to
        // 203.25 − 65 = 138.25.
        QTest::newRow("narrow, a switch up to 60") << 290.0 << 60.0 << 65.0 << 138.25;
        // At width 200 the count sits at 118.25, so the title must end at 113.25. Its left stays
        // at 0 + 5, which leaves a width of 108.25.
        QTest::newRow("too narrow") << 200.0 << 0.0 << 5.0 << 108.25;
        // A left edge at 155 is already past 113.25, so the width is 0 rather than negative.
        QTest::newRow("no room at all") << 200.0 << 150.0 << 155.0 << 0.0;
    }
    void titleClearsItsNeighbours()
    {
        QFETCH(double, width);
        QFETCH(double, leftLimit);
        QFETCH(double, titleLeft);
        QFETCH(double, titleWidth);
        // Only the client, the title width and the left limit are set; every other input keeps its
        // MainLayoutInput default.
        MainLayoutInput in;
        in.client = QSizeF(width, 260);
        in.titleWidth = 150;
        in.titleLeftLimit = leftLimit;
        const MainLayout l = computeMainLayout(in);
        QCOMPARE(l.title, QPointF(titleLeft, 35));
        QCOMPARE(l.titleWidth, titleWidth);
    }

    // The English and other fields get what a full text needs when there is
    // room, and share the room up to the list's right edge when there is not.
    void textFields_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("textWidth");
        QTest::addColumn<double>("fieldWidth");
        // At 474, two fields of 208 with the second starting at 48 + 208 = 256 end at 464. That is
        // exactly the 10 points inside the edge that the check below allows.
        QTest::newRow("design size, design widths") << 474.0 << 0.0 << 208.0;
        QTest::newRow("wide, full text") << 1000.0 << 300.0 << 300.0;
        QTest::newRow("wide, narrow font keeps the design width") << 1000.0 << 100.0 << 230.25;
        QTest::newRow("design size, full text shares") << 474.0 << 300.0 << 208.0;
        // 48 + 2 × width must fit within 20 − 10 = 10, which no positive width does, so both
        // fields get 0.
        QTest::newRow("tiny") << 20.0 << 300.0 << 0.0;
    }
    void textFields()
    {
        QFETCH(double, width);
        QFETCH(double, textWidth);
        QFETCH(double, fieldWidth);
        MainLayoutInput in;
        in.client = QSizeF(width, 260);
        in.textFieldWidth = textWidth;
        const MainLayout l = computeMainLayout(in);
        QCOMPARE(l.englishWidth, fieldWidth);
        QCOMPARE(l.otherWidth, fieldWidth);
        QCOMPARE(l.otherLeft, 48 + fieldWidth);
        // With a zero width the bound can't hold, since otherLeft alone is 48, so the check is
        // made only for a positive width.
        if (fieldWidth > 0)
            QVERIFY(l.otherLeft + l.otherWidth <= width - 10);
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating a QApplication, which is enough because the
// layout is computed from numbers alone.
QTEST_APPLESS_MAIN(TestLayout)
#include "tst_layout.moc"
