/*
 * Builds HistoryChart from history lines parsed by splitHistoryLine and inspects its QChart:
 * series and axis names, point values, notes for undated lines and for reduction, the date axis
 * ticks, the tooltip, and the save flow. Window pairs a FakeDesktop with the chart so dialogs and
 * message boxes are recorded rather than shown. A test queues in saveResults the path a save
 * dialog returns; saveFailures clicks with nothing queued and treats that as a cancelled dialog.
 * initTestCase makes Italian the default locale, and dateLabelsFitTheWidth switches to C only
 * while building its chart.
 */
#include "fakedesktop.h"
#include "history/gui/historychart.h"

#include <QAbstractAxis>
#include <QChart>
#include <QCheckBox>
#include <QDateTimeAxis>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

// The history chart widget, offscreen: what it draws, its filter and notes,
// and saving it as a picture through the desktop's save dialog.
class TestHistoryChart : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // One record per line, in order, including a line whose date cannot be read.
    static QList<HistoryRecord> records(const QStringList &lines)
    {
        QList<HistoryRecord> out;
        for (const QString &line : lines)
            out.append(splitHistoryLine(line));
        return out;
    }

    // Four tests over two days, two of lessons 3 and 7, and one line without a date.
    static QList<HistoryRecord> fewTests()
    {
        // The third test runs past midnight, from 23:50 to 00:10, and its points are negative,
        // -15.
        return records({"03/10/2011;09:00:00;09:10:00;240;15; 3 7;10;1010;6",
                        "03/10/2011;09:00:00;09:20:00;240;14; TUTTE;20;1020;6",
                        "04/10/2011;23:50:00;00:10:00;240;13; 3 7;30;-15;6",
                        "05/10/2011;18:00:00;18:30:00;240;12; 3;40;1040;6",
                        "ieri;09:00:00;09:30:00;240;15; TUTTE;3;1003;6"});
    }

    // Members are built in declaration order, so desktop exists before chart takes it; swapping
    // the two would give chart a desktop not yet constructed.
    struct Window
    {
        FakeDesktop desktop;
        HistoryChart chart{desktop};
        Window()
        {
            // A fixed size keeps the layout the same on every run.
            chart.resize(900, 600);
            chart.show();
        }
        template <typename T> T *child(const char *name) const
        {
            return chart.findChild<T *>(QString::fromLatin1(name));
        }
        // Finds a series by its shown name; null when none has that name or it is not a
        // QLineSeries.
        QLineSeries *line(const QString &name) const
        {
            for (QAbstractSeries *s : chart.chart()->series()) {
                if (s->name() == name)
                    return qobject_cast<QLineSeries *>(s);
            }
            return nullptr;
        }
        QStringList seriesNames() const
        {
            QStringList names;
            for (QAbstractSeries *s : chart.chart()->series())
                names.append(s->name());
            return names;
        }
        QStringList axisTitles() const
        {
            QStringList titles;
            for (QAbstractAxis *a : chart.chart()->axes())
                titles.append(a->titleText());
            return titles;
        }
    };

    static QByteArray fileBytes(const QString &path)
    {
        QFile f(path);
        // An unopenable file reads as "<missing>", so a file that was never written fails a
        // comparison with empty bytes instead of passing it.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set once for all tests, so dates are formatted the Italian way unless a test changes it.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }

    void drawsSeriesFilterAndNotes()
    {
        Window w;
        w.chart.setRecords(fewTests());
        // The lessons are given with a leading space, as in the lesson field of the lines.
        w.chart.setCurrentLessons(QStringLiteral(" 3 7"));
        // Waits until the chart is shown and laid out before any check.
        QVERIFY(QTest::qWaitForWindowExposed(&w.chart));

        QCOMPARE(w.seriesNames(), (QStringList{"Punti", "Voci fatte", "Voci critiche"}));
        QCOMPARE(w.axisTitles(), (QStringList{"Data", "Punti", "Voci"}));
        // Four points from five records: the line dated "ieri" is left out and counted by the
        // label checked next.
        QCOMPARE(w.line(QStringLiteral("Punti"))->count(), 4);
        QCOMPARE(w.line(QStringLiteral("Punti"))->at(2).y(), -15.0);
        auto *unreadable = w.child<QLabel>("unreadableLabel");
        QVERIFY(unreadable->isVisible());
        QCOMPARE(unreadable->text(), QStringLiteral("1 riga senza data leggibile"));
        // With so few tests there is no reduction, so its note stays hidden.
        QVERIFY(!w.child<QLabel>("reductionLabel")->isVisible());

        // Only the tests of lessons 3 and 7; the undated line was of other lessons.
        auto *current = w.child<QRadioButton>("currentLessonsButton");
        QCOMPARE(current->text(), QStringLiteral("Lezioni scelte: 3 7"));
        QTest::mouseClick(current, Qt::LeftButton);
        // Only the first and third tests have exactly lessons " 3 7"; the one with " 3" alone and
        // the TUTTE ones drop out, and the second point left is the third test, with 30.
        QCOMPARE(w.line(QStringLiteral("Punti"))->count(), 2);
        QCOMPARE(w.line(QStringLiteral("Voci fatte"))->at(1).y(), 30.0);
        QVERIFY(!unreadable->isVisible());

        // The answers per minute come with their own axis.
        QTest::mouseClick(w.child<QCheckBox>("answersPerMinuteBox"), Qt::LeftButton);
        QCOMPARE(w.seriesNames(),
                 (QStringList{"Punti", "Voci fatte", "Voci critiche", "Voci al minuto"}));
        QCOMPARE(w.axisTitles(), (QStringList{"Data", "Punti", "Voci", "Voci al minuto"}));
        // The test runs from 23:50 to 00:10, so its time counts across midnight as 20 minutes.
        QCOMPARE(w.line(QStringLiteral("Voci al minuto"))->at(1).y(), 1.5); // 30 in 20 min

        QTest::mouseClick(w.child<QRadioButton>("allTestsButton"), Qt::LeftButton);
        QCOMPARE(w.line(QStringLiteral("Punti"))->count(), 4);

        // The tooltip tells the test nearest to the mouse.
        QLineSeries *points = w.line(QStringLiteral("Punti"));
        // The x values are milliseconds, so this puts the mouse one minute before the third test,
        // nearer to it than to any other.
        const QPointF nearThird(points->at(2).x() - 60 * 1000, 0);
        // The signal is emitted directly in place of moving the mouse over the series.
        Q_EMIT points->hovered(nearThird, true);
        QCOMPARE(QToolTip::text(), historySampleToolTip(w.chart.series().samples.at(2)));
    }

    void emptyLog()
    {
        Window w;
        w.chart.setRecords({});
        QVERIFY(QTest::qWaitForWindowExposed(&w.chart));
        QCOMPARE(w.line(QStringLiteral("Punti"))->count(), 0);
        auto *note = w.child<QLabel>("reductionLabel");
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("Nessuna prova da mostrare"));
        QVERIFY(!w.child<QLabel>("unreadableLabel")->isVisible());

        // An empty chart still saves.
        const QString path = m_dir.filePath(QStringLiteral("vuoto.png"));
        w.desktop.saveResults.enqueue(path);
        QTest::mouseClick(w.child<QPushButton>("saveChartButton"), Qt::LeftButton);
        // No message box means the save went through; the picture written must then load.
        QVERIFY(w.desktop.boxes.isEmpty());
        QVERIFY(!QImage(path).isNull());
    }

    // In a narrow chart with long date labels ("28 Dec 2028 23:58"), only as
    // many dates are placed under it as fit side by side.
    void dateLabelsFitTheWidth()
    {
        // The C locale gives long English date labels; the Italian default is restored right after
        // the chart is built and shown.
        QLocale::setDefault(QLocale::c());
        Window w;
        w.chart.setRecords(fewTests());
        w.chart.resize(420, 300);
        QVERIFY(QTest::qWaitForWindowExposed(&w.chart));
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        const auto *axis =
            qobject_cast<QDateTimeAxis *>(w.chart.chart()->axes(Qt::Horizontal).constFirst());
        QVERIFY(axis->format().endsWith(QStringLiteral("HH:mm")));
        // The width of one label, measured with the axis's own font and format, for a date and
        // time from the data.
        const int label = QFontMetrics(axis->labelsFont())
                              .horizontalAdvance(QLocale::c().toString(
                                  QDateTime(QDate(2011, 10, 5), QTime(18, 30)), axis->format()));
        // QTRY_VERIFY polls until the layout settles and the plot area is narrower than the
        // widget.
        QTRY_VERIFY(w.chart.chart()->plotArea().width() < 420);
        QVERIFY(axis->tickCount() >= 2);
        // Ticks minus one labels must fit side by side; with a plot 300 pixels wide and labels of
        // 110, three ticks fit (2 × 110 = 220) and four do not (3 × 110 = 330).
        QVERIFY((axis->tickCount() - 1) * label <= w.chart.chart()->plotArea().width());
    }

    void longLogIsReduced()
    {
        QStringList lines;
        // Fifty days of a hundred tests each, 5000 lines; end times step one minute from 09:00, so
        // a day's tests have distinct times.
        for (int day = 0; day < 50; ++day) {
            const QString date = QDate(2024, 1, 1).addDays(day).toString(u"dd/MM/yyyy");
            for (int test = 0; test < 100; ++test)
                lines.append(QStringLiteral("%1;08:00:00;%2;240;%3; TUTTE;%4;%5;3")
                                 .arg(date, QTime(9, 0).addSecs(test * 60).toString(u"HH:mm:ss"))
                                 .arg(60 - day)
                                 .arg(test + 1)
                                 .arg(1000 + test * 3));
        }
        Window w;
        w.chart.setRecords(records(lines));
        // One point per day for the fifty days.
        QCOMPARE(w.line(QStringLiteral("Punti"))->count(), 50);
        QVERIFY(w.seriesNames().contains(QStringLiteral("Punti: minimo e massimo")));
        auto *note = w.child<QLabel>("reductionLabel");
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("5000 prove: un punto per giorno, con il minimo e "
                                              "il massimo del giorno"));
    }

    void save_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("png") << "grafico.png"
                             << "grafico.png" << QByteArray("\x89PNG");
        QTest::newRow("svg") << "grafico.svg"
                             << "grafico.svg" << QByteArray("<?xml");
        QTest::newRow("svg in capitals") << "GRAFICO.SVG"
                                         << "GRAFICO.SVG" << QByteArray("<?xml");
        // A name with no extension is written as PNG with ".png" added.
        QTest::newRow("no extension: png") << "grafico"
                                           << "grafico.png" << QByteArray("\x89PNG");
    }
    void save()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QFETCH(QByteArray, start);
        QTemporaryDir dir;
        const QString target = dir.filePath(written);
        // A file already stands at the target, so the check below shows the save replaced it.
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("vecchio");
        old.close();

        Window w;
        w.chart.setRecords(fewTests());
        w.chart.setSaveFolder(dir.path());
        QVERIFY(QTest::qWaitForWindowExposed(&w.chart));
        w.desktop.saveResults.enqueue(dir.filePath(chosen));
        QTest::mouseClick(w.child<QPushButton>("saveChartButton"), Qt::LeftButton);

        QCOMPARE(w.desktop.texts(), QStringList());
        QCOMPARE(w.desktop.saveDialogs.size(), 1);
        const FakeDesktop::Dialog &dialog = w.desktop.saveDialogs.first();
        QCOMPARE(dialog.title, QStringLiteral("Salva grafico"));
        QCOMPARE(dialog.folder, dir.path());
        // The proposed name is grafico.png in every row, whatever name the dialog returns.
        QCOMPARE(dialog.proposedName, QStringLiteral("grafico.png"));
        QCOMPARE(dialog.filters, (QStringList{"Immagine PNG (*.png)", "Disegno SVG (*.svg)"}));
        const QByteArray bytes = fileBytes(target);
        QVERIFY2(bytes.startsWith(start), bytes.left(16).constData());
        if (start == "<?xml") {
            QVERIFY(bytes.contains("<svg"));
            QVERIFY(bytes.contains("Punti"));
        } else {
            const QImage image = QImage::fromData(bytes, "PNG");
            // The saved picture must be at least 360 by 240 pixels.
            QVERIFY(image.width() >= 360 && image.height() >= 240);
        }
    }

    void saveFailures()
    {
        Window w;
        w.chart.setRecords(fewTests());
        QVERIFY(QTest::qWaitForWindowExposed(&w.chart));
        auto *saveButton = w.child<QPushButton>("saveChartButton");

        // A cancelled dialog writes nothing and says nothing.
        QTest::mouseClick(saveButton, Qt::LeftButton);
        QCOMPARE(w.desktop.saveDialogs.size(), 1);
        QVERIFY(w.desktop.boxes.isEmpty());

        // A folder that cannot be written: here a file stands where the folder should be.
        const QString blocker = m_dir.filePath(QStringLiteral("non una cartella"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The target lies under a regular file, so it cannot be created.
        const QString target = blocker + QStringLiteral("/grafico.png");
        w.desktop.saveResults.enqueue(target);
        QTest::mouseClick(saveButton, Qt::LeftButton);
        QCOMPARE(w.desktop.boxes.size(), 1);
        const FakeDesktop::Box &box = w.desktop.boxes.first();
        // The message gives the native path, then ": ", then something more, which the check
        // requires to be present.
        const QString expected = QStringLiteral("Impossibile salvare il grafico: %1: ")
                                     .arg(QDir::toNativeSeparators(target));
        QVERIFY2(box.text.startsWith(expected) && box.text.size() > expected.size(),
                 qPrintable(box.text));
        QCOMPARE(box.icon, DesktopInterface::Icon::Critical);
        QCOMPARE(box.buttons, DesktopInterface::Buttons::Ok);
        // The blocking file is still empty: the failed save left it as it was.
        QCOMPARE(fileBytes(blocker), QByteArray());
    }
};

QTEST_MAIN(TestHistoryChart)
#include "tst_historychart.moc"
