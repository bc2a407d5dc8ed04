#pragma once

#include "history/historylog.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTime>

#include <optional>
#include <vector>

// Reads the date and time fields of the history log with the regional formats
// that wrote them (historyDateFormat, historyTimeFormat), with the year in two
// or four digits and one or two digits for day, month, hours, minutes and
// seconds. Lines written under Italian settings on another machine read as
// well: "dd/MM/yyyy" and "HH:mm:ss" are tried last.
class HistoryDateReader
{
public:
    explicit HistoryDateReader(const QLocale &locale = QLocale());

    // An invalid date or time when the text fits none of the formats. A
    // two-digit year yy is 20yy below 80 and 19yy from 80 on.
    QDate date(QStringView text) const;
    QTime time(QStringView text) const;

private:
    struct Token
    {
        enum Kind { Literal, Day, Month, Year, Hour24, Hour12, Minute, Second, AmPm };
        Kind kind;
        QString literal;
    };
    // A format made of numbers and separators is read here; any other (month
    // names, for instance) is left to QLocale, each distinct text once.
    struct Format
    {
        QString pattern;
        std::vector<Token> tokens; // empty: read through QLocale
    };
    static Format compile(const QString &pattern);

    struct Fields
    {
        int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = 0;
        int amPm = -1; // 0 am, 1 pm
    };
    bool readFields(const Format &format, QStringView text, Fields &fields) const;

    QLocale m_locale;
    std::vector<Format> m_dateFormats, m_timeFormats;
    mutable QHash<QString, QDate> m_dateCache;
    mutable QHash<QString, QTime> m_timeCache;
};

// One value of a series at one point of the chart, with the lowest and the
// highest value of the tests it stands for (all three equal for a single test).
struct HistoryValue
{
    double value = 0, min = 0, max = 0;
};

// One point of the chart: one test, or, when the log is reduced, the tests of
// one stretch of days; then the values are those of its last test.
struct HistorySample
{
    QDate date; // end of the (last) test
    QTime time;
    QDate firstDate; // the day of its first test
    int tests = 1;
    QString lessons; // the lesson field without its blanks; empty when the tests differ
    std::optional<HistoryValue> points;           // "Risult.Prova"
    std::optional<HistoryValue> answers;          // "Voci Prova"
    std::optional<HistoryValue> critical;         // "'Cs'": critical entries of the vocabulary
    std::optional<HistoryValue> answersPerMinute; // "Voci Prova" over the time from start to end
};

struct HistoryFilter
{
    bool allTests = true;
    QString
        lessons; // with allTests false: the lesson field to keep, as historyLessonField gives it
};

struct HistorySeries
{
    QList<HistorySample> samples; // oldest first
    int tests = 0;                // tests on the chart, before any reduction
    int unreadableLines = 0;      // lines kept by the filter whose date or end time cannot be read
    int daysPerSample = 0;        // 0: one sample per test; otherwise days gathered per sample
};

// Above this many tests the chart gathers them by day.
constexpr int HistoryMaxSamples = 1500;

// Turns log lines into the series of the chart: the lines kept by the filter,
// placed at their date and end time and sorted by it. The answers per minute
// count a test across midnight (end before start) as ending the day after, and
// are left out when the start cannot be read or the time is zero. Empty or
// unreadable numbers leave that value out. With more than maxSamples tests,
// one sample per day (or per as many days as keep it within maxSamples).
HistorySeries buildHistorySeries(const QList<HistoryRecord> &records, const HistoryFilter &filter,
                                 const HistoryDateReader &reader,
                                 int maxSamples = HistoryMaxSamples);

// The tooltip of a point: its date, lessons, answers, points and critical count.
QString historySampleToolTip(const HistorySample &sample);
// The note under a reduced chart; empty when every test has its own point.
QString historyReductionNote(const HistorySeries &series);
// "2 righe senza data leggibile"; empty for 0.
QString historyUnreadableNote(int lines);
