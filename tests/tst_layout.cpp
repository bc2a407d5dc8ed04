#include "app/layout.h"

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
        QTest::newRow("design size")
            << QSizeF(474, 260) << false << true << 200.0 << 238.0 << 223.0;
        QTest::newRow("design size, editor")
            << QSizeF(474, 260) << true << true << 170.0 << 238.0 << 223.0;
        QTest::newRow("large") << QSizeF(1000, 700) << false << true << 640.0 << 678.0 << 663.0;
        QTest::newRow("too low for the lists")
            << QSizeF(474, 50) << false << false << 0.0 << 28.0 << 13.0;
        QTest::newRow("too narrow for the columns")
            << QSizeF(30, 300) << false << false << 240.0 << 278.0 << 263.0;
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
        QCOMPARE(l.listHeight, listHeight);
        // The panels and the work area are placed whatever the size.
        QCOMPARE(l.panel, QPointF(0, 33));
        QCOMPARE(l.workTop, workTop);
        QCOMPARE(l.buttonTop, buttonTop);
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
        QTest::newRow("design size")
            << QSizeF(474, 260) << QRectF(5, 50, 459, 200) << QPointF(102, 56.5) << 162.0
            << QList<double>{12, 10, 173.6, 437}
            << QList<double>{51, 45.9, 45.9, 28.6875, 21.857142857142858, 65.57142857142857,
                             51, 51,   51};
        QTest::newRow("large") << QSizeF(1000, 700) << QRectF(5, 50, 985, 640)
                               << QPointF(365, 276.5) << 425.0 << QList<double>{12, 10, 384, 963}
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
        // The fourth column leaves out the third: the list scrolls sideways.
        QCOMPARE(l.listColumns, columns);
        QCOMPARE(l.historyColumns, historyColumns);
    }
};

QTEST_APPLESS_MAIN(TestLayout)
#include "tst_layout.moc"
