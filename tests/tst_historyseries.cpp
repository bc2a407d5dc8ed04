/*
 * Tests how history-log records become chart data: reading dates and times under various locales,
 * filtering by lesson, sorting, and dropping and counting unreadable lines. It also covers
 * computing the answer rate, reducing many tests to a limited number of samples with their ranges,
 * and the Italian notes and tooltips shown with the chart. Input lines are split with
 * splitHistoryLine and passed to buildHistorySeries together with a HistoryFilter and a
 * HistoryDateReader. The resulting samples are flattened by describe() into one-line strings, so
 * whole series compare as string lists.
 */
#include "history/historyseries.h"

#include <QTest>

// The chart's data: log lines turned into dated samples, filtered and reduced.
class TestHistorySeries : public QObject
{
    Q_OBJECT

    static QList<HistoryRecord> records(const QStringList &lines)
    {
        // Splits each raw line exactly as the log reader would, so cases can be written as plain
        // log text.
        QList<HistoryRecord> out;
        for (const QString &line : lines)
            out.append(splitHistoryLine(line));
        return out;
    }

    static QString value(const std::optional<HistoryValue> &v, int decimals = 0)
    {
        // A missing value prints as "-".
        if (!v)
            return QStringLiteral("-");
        QString text = QString::number(v->value, 'f', decimals);
        // The range is added only when a sample's minimum and maximum differ, so a single test or
        // a constant value prints without brackets.
        if (v->min != v->max)
            text += QStringLiteral("[%1..%2]")
                        .arg(QString::number(v->min, 'f', decimals),
                             QString::number(v->max, 'f', decimals));
        return text;
    }

    // "2011-10-03 09:40:31 p=946 a=18 c=15 r=0.64", with "n=3 from=... l=..." for a
    // sample that gathers several tests.
    static QString describe(const HistorySample &s)
    {
        // The date and end time come first and appear in every sample.
        QString text = QStringLiteral("%1 %2").arg(s.date.toString(Qt::ISODate),
                                                   s.time.toString(QStringLiteral("HH:mm:ss")));
        // The extra fields appear only for samples that gather more than one test; an empty
        // lessons field means the gathered tests had differing lessons.
        if (s.tests != 1)
            text += QStringLiteral(" n=%1 from=%2 l=%3")
                        .arg(s.tests)
                        .arg(s.firstDate.toString(Qt::ISODate), s.lessons);
        // The rate is printed with two decimals: 18 answers from 09:12:05 to 09:40:31 (28.43
        // minutes) gives 0.63.
        return text + QStringLiteral(" p=%1 a=%2 c=%3 r=%4")
                          .arg(value(s.points), value(s.answers), value(s.critical),
                               value(s.answersPerMinute, 2));
    }
    static QStringList describe(const HistorySeries &series)
    {
        QStringList out;
        for (const HistorySample &s : series.samples)
            out.append(describe(s));
        return out;
    }

private Q_SLOTS:
    // Sets the default locale read by QLocale() in the series, reduction and tooltip cases.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void dates_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("date"); // ISO; empty: unreadable
        QTest::newRow("four-digit year") << "it_IT"
                                         << "03/10/2011"
                                         << "2011-10-03";
        QTest::newRow("two-digit year") << "it_IT"
                                        << "03/10/11"
                                        << "2011-10-03";
        QTest::newRow("two-digit year of the last century") << "it_IT"
                                                            << "03/10/95"
                                                            << "1995-10-03";
        QTest::newRow("one-digit day and month") << "it_IT"
                                                 << "3/1/2011"
                                                 << "2011-01-03";
        QTest::newRow("blanks around") << "it_IT"
                                       << " 03/10/2011 "
                                       << "2011-10-03";
        QTest::newRow("no such day") << "it_IT"
                                     << "31/02/2011"
                                     << "";
        QTest::newRow("three-digit year") << "it_IT"
                                          << "03/10/011"
                                          << "";
        QTest::newRow("trailing text") << "it_IT"
                                       << "03/10/2011x"
                                       << "";
        QTest::newRow("empty") << "it_IT"
                               << ""
                               << "";
        QTest::newRow("words") << "it_IT"
                               << "ieri"
                               << "";
        QTest::newRow("month first") << "en_US"
                                     << "10/3/11"
                                     << "2011-10-03";
        QTest::newRow("dots") << "de_DE"
                              << "03.10.2011"
                              << "2011-10-03";
        QTest::newRow("month name") << "C"
                                    << "3 Oct 2011"
                                    << "2011-10-03";
        // A log written under Italian settings still reads elsewhere.
        QTest::newRow("Italian line, other settings") << "C"
                                                      << "03/10/2011"
                                                      << "2011-10-03";
        QTest::newRow("Italian day past 12, month-first settings") << "en_US"
                                                                   << "25/10/2011"
                                                                   << "2011-10-25";
    }
    void dates()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QString, date);
        // Each row builds its own reader for the locale given in that row.
        const HistoryDateReader reader{QLocale(locale)};
        QCOMPARE(reader.date(text).toString(Qt::ISODate), date);
    }

    void times_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("time"); // HH:mm:ss; empty: unreadable
        QTest::newRow("hours minutes seconds") << "it_IT"
                                               << "09:40:31"
                                               << "09:40:31";
        QTest::newRow("one-digit hour") << "it_IT"
                                        << "9:40:31"
                                        << "09:40:31";
        QTest::newRow("no seconds") << "it_IT"
                                    << "09:40"
                                    << "09:40:00";
        QTest::newRow("last second of the day") << "it_IT"
                                                << "23:59:59"
                                                << "23:59:59";
        QTest::newRow("hour 24") << "it_IT"
                                 << "24:00:00"
                                 << "";
        QTest::newRow("trailing text") << "it_IT"
                                       << "09:40:31 ore"
                                       << "";
        QTest::newRow("empty") << "it_IT"
                               << ""
                               << "";
        QTest::newRow("afternoon") << "en_US"
                                   << "9:40:31 PM"
                                   << "21:40:31";
        QTest::newRow("after midnight") << "en_US"
                                        << "12:05:00 AM"
                                        << "00:05:00";
        QTest::newRow("noon") << "en_US"
                              << "12:05:00 PM"
                              << "12:05:00";
        QTest::newRow("hour 13 with PM") << "en_US"
                                         << "13:05:00 PM"
                                         << "";
    }
    void times()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QString, time);
        const HistoryDateReader reader{QLocale(locale)};
        const QTime read = reader.time(text);
        // An invalid time becomes an empty string, matching the empty cells of unreadable rows.
        QCOMPARE(read.isValid() ? read.toString(QStringLiteral("HH:mm:ss")) : QString(), time);
    }

    void series_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("lessons"); // empty: "Tutte le prove"
        QTest::addColumn<QStringList>("samples");
        QTest::addColumn<QString>("unreadableNote");

        QTest::newRow("log order")
            << QStringList{"03/10/2011;09:12:05;09:40:31;240;15; 3 7;18;946;6",
                           "04/10/2011;18:00:00;18:30:00;240;14; TUTTE;30;1100;4"}
            << ""
            << QStringList{"2011-10-03 09:40:31 p=946 a=18 c=15 r=0.63",
                           "2011-10-04 18:30:00 p=1100 a=30 c=14 r=1.00"}
            << "";
        QTest::newRow("sorted by date and end time")
            << QStringList{"04/10/2011;18:00:00;18:30:00;240;14; 3;30;1100;4",
                           "03/10/2011;09:00:00;09:50:00;240;15; 3;50;950;6",
                           "03/10/2011;09:00:00;09:10:00;240;15; 3;10;990;6"}
            << ""
            << QStringList{"2011-10-03 09:10:00 p=990 a=10 c=15 r=1.00",
                           "2011-10-03 09:50:00 p=950 a=50 c=15 r=1.00",
                           "2011-10-04 18:30:00 p=1100 a=30 c=14 r=1.00"}
            << "";
        // Written at 00:10 on the 4th for a vocabulary opened at 23:50 the day before.
        QTest::newRow("across midnight")
            << QStringList{"04/10/2011;23:50:00;00:10:00;240;15; TUTTE;20;1040;6"} << ""
            << QStringList{"2011-10-04 00:10:00 p=1040 a=20 c=15 r=1.00"} << "";
        QTest::newRow("start equals end: no rate")
            << QStringList{"03/10/2011;09:00:00;09:00:00;240;15; TUTTE;5;1010;6"} << ""
            << QStringList{"2011-10-03 09:00:00 p=1010 a=5 c=15 r=-"} << "";
        QTest::newRow("unreadable start: no rate, still drawn")
            << QStringList{"03/10/2011;presto;09:00:00;240;15; TUTTE;5;1010;6"} << ""
            << QStringList{"2011-10-03 09:00:00 p=1010 a=5 c=15 r=-"} << "";
        QTest::newRow("negative points")
            << QStringList{"03/10/2011;09:00:00;09:30:00;240;15; TUTTE;3;-120;6"} << ""
            << QStringList{"2011-10-03 09:30:00 p=-120 a=3 c=15 r=0.10"} << "";
        QTest::newRow("empty and unreadable numbers")
            << QStringList{"03/10/2011;09:00:00;09:30:00;;; TUTTE;;;",
                           "03/10/2011;09:00:00;09:40:00;2x0;1 5; TUTTE;molte;9 4 6;"}
            << ""
            << QStringList{"2011-10-03 09:30:00 p=- a=- c=- r=-",
                           "2011-10-03 09:40:00 p=- a=- c=- r=-"}
            << "";
        QTest::newRow("line of three fields")
            << QStringList{"03/10/2011;09:00:00;09:30:00"} << ""
            << QStringList{"2011-10-03 09:30:00 p=- a=- c=- r=-"} << "";
        QTest::newRow("one unreadable line")
            << QStringList{"ieri;09:00:00;09:30:00;240;15; TUTTE;3;1003;6"} << "" << QStringList{}
            << "1 riga senza data leggibile";
        QTest::newRow("unreadable date or end time left out and counted")
            << QStringList{"ieri;09:00:00;09:30:00;240;15; TUTTE;3;1003;6",
                           "03/10/2011;09:00:00;09.30;240;15; TUTTE;3;1003;6",
                           "03/10/2011;09:00:00;09:30:00;240;15; TUTTE;3;1003;6", ""}
            << "" << QStringList{"2011-10-03 09:30:00 p=1003 a=3 c=15 r=0.10"}
            << "3 righe senza data leggibile";
        const QStringList mixedLessons{"03/10/2011;09:00:00;09:10:00;240;15; 3 7;10;1010;6",
                                       "03/10/2011;09:00:00;09:20:00;240;15; 3;20;1020;6",
                                       "03/10/2011;09:00:00;09:30:00;240;15; TUTTE;30;1030;6",
                                       "03/10/2011;09:00:00;09:40:00;240;15;3 7 ;40;1040;6",
                                       "31/31/2011;09:00:00;09:50:00;240;15; 3;50;1050;6"};
        QTest::newRow("all tests") << mixedLessons << ""
                                   << QStringList{"2011-10-03 09:10:00 p=1010 a=10 c=15 r=1.00",
                                                  "2011-10-03 09:20:00 p=1020 a=20 c=15 r=1.00",
                                                  "2011-10-03 09:30:00 p=1030 a=30 c=15 r=1.00",
                                                  "2011-10-03 09:40:00 p=1040 a=40 c=15 r=1.00"}
                                   << "1 riga senza data leggibile";
        // The unreadable line belongs to lesson 3 alone: not counted under 3 and 7.
        QTest::newRow("lessons 3 and 7 only")
            << mixedLessons << " 3 7"
            << QStringList{"2011-10-03 09:10:00 p=1010 a=10 c=15 r=1.00",
                           "2011-10-03 09:40:00 p=1040 a=40 c=15 r=1.00"}
            << "";
        QTest::newRow("lesson 3 only")
            << mixedLessons << " 3" << QStringList{"2011-10-03 09:20:00 p=1020 a=20 c=15 r=1.00"}
            << "1 riga senza data leggibile";
        QTest::newRow("no lesson chosen singly: the TUTTE tests")
            << mixedLessons << " TUTTE"
            << QStringList{"2011-10-03 09:30:00 p=1030 a=30 c=15 r=1.00"} << "";
        QTest::newRow("empty log") << QStringList{} << "" << QStringList{} << "";
    }
    void series()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, lessons);
        QFETCH(QStringList, samples);
        QFETCH(QString, unreadableNote);
        // The first filter member is true when no lessons are given, so an empty cell selects
        // every test.
        const HistoryFilter filter{lessons.isEmpty(), lessons};
        const HistorySeries series =
            buildHistorySeries(records(lines), filter, HistoryDateReader(QLocale()));
        QCOMPARE(describe(series), samples);
        // In these cases there is no reduction, so the number of tests equals the number of
        // samples.
        QCOMPARE(series.tests, samples.size());
        QCOMPARE(historyUnreadableNote(series.unreadableLines), unreadableNote);
        // With the default sample limit none of these cases is reduced, so the reduction note
        // stays empty.
        QCOMPARE(historyReductionNote(series), QString());
    }

    void reduction_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("maxSamples");
        QTest::addColumn<QStringList>("samples");
        QTest::addColumn<QString>("note");
        const QStringList twoDays{"03/10/2011;09:00:00;09:10:00;240;15; 3;10;1000;6",
                                  "03/10/2011;09:00:00;09:20:00;240;14; 3;20;1150;6",
                                  "03/10/2011;09:00:00;09:30:00;240;13; 3;30;1100;6",
                                  "04/10/2011;18:00:00;18:10:00;240;12; 3;5;-20;6",
                                  "04/10/2011;18:00:00;18:20:00;240;12; 7;;990;6"};
        QTest::newRow("within the limit: one per test")
            << twoDays << 5
            << QStringList{"2011-10-03 09:10:00 p=1000 a=10 c=15 r=1.00",
                           "2011-10-03 09:20:00 p=1150 a=20 c=14 r=1.00",
                           "2011-10-03 09:30:00 p=1100 a=30 c=13 r=1.00",
                           "2011-10-04 18:10:00 p=-20 a=5 c=12 r=0.50",
                           "2011-10-04 18:20:00 p=990 a=- c=12 r=-"}
            << "";
        // A test without a value leaves the day's value at the last one that has it.
        QTest::newRow("one per day, with the day's range")
            << twoDays << 4
            << QStringList{"2011-10-03 09:30:00 n=3 from=2011-10-03 l=3 p=1100[1000..1150] "
                           "a=30[10..30] c=13[13..15] r=1.00",
                           "2011-10-04 18:20:00 n=2 from=2011-10-04 l= p=990[-20..990] a=5 c=12 "
                           "r=0.50"}
            << "5 prove: un punto per giorno, con il minimo e il massimo del giorno";
        // Five days over at most two samples: three days each, counted from the first.
        const QStringList fiveDays{"03/10/2011;09:00:00;09:10:00;240;15; 3;10;1010;6",
                                   "07/10/2011;09:00:00;09:10:00;240;11; 3;50;1050;6",
                                   "05/10/2011;09:00:00;09:10:00;240;13; 3;30;1030;6",
                                   "06/10/2011;09:00:00;09:10:00;240;12; 3;40;1040;6",
                                   "04/10/2011;09:00:00;09:10:00;240;14; 3;20;1020;6"};
        QTest::newRow("several days per sample")
            << fiveDays << 2
            << QStringList{"2011-10-05 09:10:00 n=3 from=2011-10-03 l=3 p=1030[1010..1030] "
                           "a=30[10..30] c=13[13..15] r=3.00[1.00..3.00]",
                           "2011-10-07 09:10:00 n=2 from=2011-10-06 l=3 p=1050[1040..1050] "
                           "a=50[40..50] c=11[11..12] r=5.00[4.00..5.00]"}
            << "5 prove: un punto ogni 3 giorni, con il minimo e il massimo del periodo";
    }
    void reduction()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, maxSamples);
        QFETCH(QStringList, samples);
        QFETCH(QString, note);
        const HistorySeries series =
            buildHistorySeries(records(lines), {}, HistoryDateReader(QLocale()), maxSamples);
        QCOMPARE(describe(series), samples);
        // tests counts every input line, even when samples were merged.
        QCOMPARE(series.tests, lines.size());
        QCOMPARE(historyReductionNote(series), note);
    }

    void toolTip_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("one test")
            << QStringList{"03/10/11;09:12:05;09:40:31;240;15; 3 7;18;946;6"}
            << "Prova del 03/10/2011 alle 09:40:31\nLezioni: 3 7\nVoci fatte: 18\nPunti: 946\n"
               "Voci critiche: 15\nVoci al minuto: 0,6";
        QTest::newRow("empty fields") << QStringList{"03/10/2011;;09:40:31"}
                                      << "Prova del 03/10/2011 alle 09:40:31\nLezioni: —\n"
                                         "Voci fatte: —\nPunti: —\nVoci critiche: —";
        QTest::newRow("a day of tests")
            << QStringList{"03/10/2011;09:00:00;09:10:00;240;15; 3;10;1000;6",
                           "03/10/2011;09:00:00;09:20:00;240;14; 7;20;1150;6"}
            << "03/10/2011: 2 prove\nLezioni: varie\nVoci fatte: 20 (da 10 a 20)\n"
               "Punti: 1150 (da 1000 a 1150)\nVoci critiche: 14 (da 14 a 15)\nVoci al minuto: 1,0";
        QTest::newRow("days of tests")
            << QStringList{"03/10/2011;09:00:00;09:10:00;240;15; 3;10;1000;6",
                           "04/10/2011;09:00:00;09:20:00;240;15; 3;20;1000;6"}
            << "Dal 03/10/2011 al 04/10/2011: 2 prove\nLezioni: 3\nVoci fatte: 20 (da 10 a 20)\n"
               "Punti: 1000\nVoci critiche: 15\nVoci al minuto: 1,0";
    }
    void toolTip()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, toolTip);
        const HistorySeries series =
            buildHistorySeries(records(lines), {}, HistoryDateReader(QLocale()), 1);
        QCOMPARE(series.samples.size(), 1);
        QCOMPARE(historySampleToolTip(series.samples.first()), toolTip);
    }

    // The sample log beside the sample vocabulary: weeks of tests, every line dated,
    // the critical entries falling as the student learns.
    void sampleLog()
    {
        const HistoryReadResult read =
            readHistoryFile(QStringLiteral(PAROLARIO_SOURCE_DIR "/examples/inglese-base.log"));
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        const HistorySeries series =
            buildHistorySeries(read.records, {}, HistoryDateReader(QLocale()));
        QCOMPARE(series.unreadableLines, 0);
        QCOMPARE(series.tests, read.records.size());
        // The example log is expected to fit under the default limit with daysPerSample at zero.
        QCOMPARE(series.daysPerSample, 0);
        const HistorySample &first = series.samples.first(), &last = series.samples.last();
        // Expects the dated samples to span at least three weeks.
        QVERIFY(first.date.daysTo(last.date) >= 21);
        QVERIFY(first.critical->value > last.critical->value);
    }
};

QTEST_GUILESS_MAIN(TestHistorySeries)
#include "tst_historyseries.moc"
