#include "app/layout.h"

#include <QTest>

class TestLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sizes_data()
    {
        QTest::addColumn<QSizeF>("client");
        QTest::addColumn<bool>("editor");
        QTest::addColumn<bool>("listsPlaced");
        QTest::addColumn<double>("listHeight");
        QTest::newRow("design size") << QSizeF(474, 260) << false << true << 200.0;
        QTest::newRow("design size, editor") << QSizeF(474, 260) << true << true << 170.0;
        QTest::newRow("large") << QSizeF(1000, 700) << false << true << 640.0;
        QTest::newRow("too low for the lists") << QSizeF(474, 50) << false << false << 0.0;
        QTest::newRow("too narrow for the columns") << QSizeF(30, 300) << false << false << 240.0;
        QTest::newRow("tiny") << QSizeF(1, 1) << true << false << 0.0;
    }
    void sizes()
    {
        QFETCH(QSizeF, client);
        QFETCH(bool, editor);
        QFETCH(bool, listsPlaced);
        QFETCH(double, listHeight);
        MainLayoutInput in;
        in.client = client;
        in.picture = QSizeF(270, 180);
        in.titleWidth = 150;
        in.editorOpen = editor;
        const MainLayout l = computeMainLayout(in);
        QCOMPARE(l.listsPlaced, listsPlaced);
        QCOMPARE(l.listHeight, listHeight);
        // The panels and the work area are placed whatever the size.
        QCOMPARE(l.panel, QPointF(0, 33));
        QCOMPARE(l.workTop, client.height() - 22);
        QCOMPARE(l.buttonTop, client.height() - 37);
        QCOMPARE(l.helpLeft, 60 + 84.75 + 5);
        QCOMPARE(l.outcomeLeft, l.helpLeft + 12.75 + 5);
        if (!listsPlaced)
            return;
        const double W = client.width();
        QCOMPARE(l.list, QRectF(5, 50, W - 15, client.height() - 60));
        QCOMPARE(l.background, QPointF((W - 270) / 2, (33 + client.height() - 180) / 2));
        QCOMPARE(l.title.x(), (W - 150) / 2);
        // The fourth column leaves out the third: the list scrolls sideways.
        QCOMPARE(l.listColumns, QList<double>({12, 10, (W - 15 - 25) * 2 / 5, W - 15 - 22}));
        QCOMPARE(l.historyColumns.size(), 9);
        QCOMPARE(l.historyColumns[0], (W - 15) / 9);
        QCOMPARE(l.historyColumns[4], (W - 15) / 21);
    }
};

QTEST_APPLESS_MAIN(TestLayout)
#include "tst_layout.moc"
