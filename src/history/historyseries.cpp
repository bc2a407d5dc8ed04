/*
 * Turns history records into chart samples and their texts. HistoryDateReader reads the date and
 * time fields back with a list of candidate formats: the writing formats for the regional settings
 * and for Italian, plus their short forms. A pattern that compile() can tokenise is read by hand;
 * any other pattern is handed to QLocale, and the result is cached by pattern and text.
 * buildHistorySeries filters records by lessons, dates them through the reader and sorts them by
 * time. It then keeps one sample per test, or merges tests into buckets of days through
 * mergeSample. historySampleToolTip and the two note functions build the texts shown with the
 * chart.
 */
#include "historyseries.h"

#include <algorithm>

namespace {

// Two-digit years: 00-79 are this century, 80-99 the last one.
int fullYear(int twoDigits)
{
    // E.g. 11 gives 2011 and 95 gives 1995.
    return twoDigits < 80 ? 2000 + twoDigits : 1900 + twoDigits;
}

void addUnique(QStringList &patterns, const QString &pattern)
{
    // Empty patterns and repeats are dropped; the first occurrence keeps its place, so the order
    // of the calls is the order in which formats are tried.
    if (!pattern.isEmpty() && !patterns.contains(pattern))
        patterns.append(pattern);
}

std::optional<HistoryValue> numberField(const QString &field)
{
    bool ok = false;
    // The whole trimmed field must be an integer. Value, min and max start equal, so that merging
    // can later spread min and max apart.
    const qint64 n = QStringView(field).trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    const double v = double(n);
    return HistoryValue{v, v, v};
}

// Lesson fields compare without their blanks at the ends.
QStringView lessonsOf(const QString &field)
{
    return QStringView(field).trimmed();
}

struct DatedLine
{
    // The key is the Julian day times 86400 plus the seconds of the day, so comparing keys orders
    // lines by date, then by time.
    qint64 key; // seconds, for sorting
    // The index of the line in the records list.
    qsizetype record;
    QDate date;
    QTime time;
};

HistorySample sampleOf(const HistoryRecord &record, const DatedLine &line,
                       const HistoryDateReader &reader)
{
    HistorySample sample;
    sample.date = line.date;
    sample.time = line.time;
    // firstDate is set only here; mergeSample never changes it, so a merged sample keeps the date
    // of its first test.
    sample.firstDate = line.date;
    sample.lessons = lessonsOf(record[5]).toString();
    sample.critical = numberField(record[4]);
    sample.answers = numberField(record[6]);
    sample.points = numberField(record[7]);
    // The start time comes from field 1, and the end time is the line's already-read field 2.
    const QTime start = reader.time(record[1]);
    if (start.isValid() && sample.answers) {
        // E.g. start 23:50:00 and end 00:10:00: secsTo gives -85200, and adding one day gives
        // 1200. With 30 answers, that is 1.5 answers per minute.
        int seconds = start.secsTo(line.time);
        if (seconds < 0) // the test ran across midnight
            seconds += 24 * 60 * 60;
        // A zero duration gives no rate at all, rather than a division by zero.
        if (seconds > 0) {
            const double rate = sample.answers->value * 60.0 / seconds;
            sample.answersPerMinute = HistoryValue{rate, rate, rate};
        }
    }
    return sample;
}

void mergeValue(std::optional<HistoryValue> &into, const std::optional<HistoryValue> &next)
{
    if (!next)
        return;
    if (!into) {
        into = next;
        return;
    }
    // The value becomes the latest test's, while min and max span every merged test. E.g. 10 in
    // the range 5 to 10, merged with 3, gives 3 in the range 3 to 10.
    into->value = next->value;
    into->min = std::min(into->min, next->min);
    into->max = std::max(into->max, next->max);
}

// Gathers the next test into the sample of its stretch of days.
void mergeSample(HistorySample &into, const HistorySample &next)
{
    // Date and time become those of the last merged test. The lessons field is cleared as soon as
    // two tests differ, which the tooltip shows as "varie".
    into.date = next.date;
    into.time = next.time;
    into.tests += next.tests;
    if (into.lessons != next.lessons)
        into.lessons.clear();
    mergeValue(into.points, next.points);
    mergeValue(into.answers, next.answers);
    mergeValue(into.critical, next.critical);
    mergeValue(into.answersPerMinute, next.answersPerMinute);
}

QString valueText(const std::optional<HistoryValue> &v, int decimals = 0)
{
    // A missing value is shown as a dash.
    if (!v)
        return QStringLiteral("—");
    const QLocale locale;
    const auto number = [&](double n) {
        // With no decimals, the number is cut to an integer through qint64, without the locale's
        // separators.
        return decimals == 0 ? QString::number(qint64(n)) : locale.toString(n, 'f', decimals);
    };
    // When the whole range is a single number, only the value is shown.
    if (v->min == v->max)
        return number(v->value);
    return QStringLiteral("%1 (da %2 a %3)").arg(number(v->value), number(v->min), number(v->max));
}

} // namespace

HistoryDateReader::HistoryDateReader(const QLocale &locale) : m_locale(locale)
{
    // The Italian formats let a log written under Italian settings be read under any other
    // settings. Under Italian settings they repeat the regional formats and are dropped.
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    QStringList dates, times;
    addUnique(dates, historyDateFormat(locale));
    addUnique(dates, locale.dateFormat(QLocale::ShortFormat));
    addUnique(dates, historyDateFormat(italian));
    addUnique(times, historyTimeFormat(locale));
    addUnique(times, historyTimeFormat(italian));
    addUnique(times, locale.timeFormat(QLocale::ShortFormat));
    addUnique(times, italian.timeFormat(QLocale::ShortFormat));
    // Patterns are compiled once here, so date() and time() only walk tokens or consult their
    // caches.
    for (const QString &pattern : dates)
        m_dateFormats.push_back(compile(pattern));
    for (const QString &pattern : times)
        m_timeFormats.push_back(compile(pattern));
}

// Turns a QLocale-style pattern into literal and field tokens. A pattern with a text field returns
// no tokens at all, which tells date() and time() to use QLocale instead. Text fields are names of
// months or days, runs of three or more letters, years of other lengths than two or four,
// milliseconds and time zones.
HistoryDateReader::Format HistoryDateReader::compile(const QString &pattern)
{
    Format format{pattern, {}};
    auto literal = [&](QChar c) {
        if (format.tokens.empty() || format.tokens.back().kind != Token::Literal)
            format.tokens.push_back({Token::Literal, {}});
        format.tokens.back().literal.append(c);
    };
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        // Outside quotes, '' gives one literal quote. Otherwise the characters up to the next
        // quote become literal text, and both quotes are skipped.
        if (c == u'\'') { // quoted text; '' is a quote
            qsizetype end = i + 1;
            if (end < pattern.size() && pattern[end] == u'\'') {
                literal(c);
                i = end + 1;
                continue;
            }
            while (end < pattern.size() && pattern[end] != u'\'')
                literal(pattern[end++]);
            i = end + 1;
            continue;
        }
        // The run counts repeats of the same letter, e.g. "dd" gives 2 and "yyyy" gives 4.
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        Token::Kind kind = Token::Literal;
        bool numeric = run <= 2;
        switch (c.unicode()) {
        case u'd':
            kind = Token::Day;
            break;
        case u'M':
            kind = Token::Month;
            break;
        case u'y':
            kind = Token::Year;
            numeric = run == 2 || run == 4;
            break;
        case u'H':
            kind = Token::Hour24;
            break;
        case u'h':
            kind = Token::Hour12;
            break;
        case u'm':
            kind = Token::Minute;
            break;
        case u's':
            kind = Token::Second;
            break;
        case u'a':
        case u'A':
            kind = Token::AmPm;
            // "a" or "A" followed by p or P takes two characters, otherwise one; a longer run of
            // letters is read as further markers.
            run = (i + 1 < pattern.size() && (pattern[i + 1] == u'p' || pattern[i + 1] == u'P'))
                      ? 2
                      : 1;
            numeric = true;
            break;
        case u'z':
        case u't':
            numeric = false;
            break;
        default:
            // Other characters, such as "/" or ":", become literals, and adjacent ones join into a
            // single literal token.
            literal(c);
            ++i;
            continue;
        }
        if (!numeric) // names of months or days, milliseconds, time zones
            return Format{pattern, {}};
        format.tokens.push_back({kind, {}});
        i += run;
    }
    return format;
}

// Walks the text along the tokens. A literal must match exactly, and a marker matches the locale's
// am or pm text, or AM or PM, in any case. A number takes the digits present, up to its limit.
// Fails unless the whole text is used.
bool HistoryDateReader::readFields(const Format &format, QStringView text, Fields &fields) const
{
    qsizetype pos = 0;
    for (const Token &token : format.tokens) {
        if (token.kind == Token::Literal) {
            if (!text.mid(pos).startsWith(token.literal))
                return false;
            pos += token.literal.size();
            continue;
        }
        if (token.kind == Token::AmPm) {
            const QStringView rest = text.mid(pos);
            const QString texts[] = {m_locale.amText(), m_locale.pmText(), QStringLiteral("AM"),
                                     QStringLiteral("PM")};
            int found = -1;
            for (int t = 0; t < 4 && found < 0; ++t) {
                if (!texts[t].isEmpty() && rest.startsWith(texts[t], Qt::CaseInsensitive))
                    found = t;
            }
            if (found < 0)
                return false;
            // Indexes 0 and 2 are am texts, and 1 and 3 are pm texts, so found % 2 gives 0 for am
            // and 1 for pm.
            fields.amPm = found % 2;
            pos += texts[found].size();
            continue;
        }
        // Numbers take one or two digits, years two or four.
        const qsizetype maxDigits = token.kind == Token::Year ? 4 : 2;
        int value = 0;
        qsizetype digits = 0;
        // The digits are taken greedily: with "d/M/yyyy", "3/10/2011" gives day 3, since "/" stops
        // the run, while a day token followed directly by more digits takes two.
        while (digits < maxDigits && pos < text.size() && text[pos].isDigit()) {
            value = value * 10 + text[pos].digitValue();
            ++pos;
            ++digits;
        }
        if (digits == 0)
            return false;
        switch (token.kind) {
        case Token::Day:
            fields.day = value;
            break;
        case Token::Month:
            fields.month = value;
            break;
        case Token::Year:
            // A year of one or three digits fails this format.
            if (digits != 2 && digits != 4)
                return false;
            fields.year = digits == 2 ? fullYear(value) : value;
            break;
        case Token::Hour24:
        case Token::Hour12:
            fields.hour = value;
            break;
        case Token::Minute:
            fields.minute = value;
            break;
        case Token::Second:
            fields.second = value;
            break;
        default:
            break;
        }
    }
    if (pos != text.size())
        return false;
    // With a marker and an hour both read, the hour must be 1 to 12. Then 12 AM gives 0, 12 PM
    // gives 12 and 3 PM gives 15.
    if (fields.amPm >= 0 && fields.hour >= 0) {
        if (fields.hour < 1 || fields.hour > 12)
            return false;
        fields.hour = fields.hour % 12 + (fields.amPm == 1 ? 12 : 0);
    }
    return true;
}

QDate HistoryDateReader::date(QStringView text) const
{
    text = text.trimmed();
    // Formats are tried in the constructor's order, and the first one that gives a valid date
    // wins.
    for (const Format &format : m_dateFormats) {
        if (format.tokens.empty()) {
            // The key joins pattern and text with a newline. Invalid results are cached too, so a
            // failing text is not parsed again for this pattern.
            const QString key = format.pattern + u'\n' + text.toString();
            auto cached = m_dateCache.constFind(key);
            if (cached == m_dateCache.constEnd()) {
                QDate d = m_locale.toDate(text.toString(), format.pattern);
                // Without yyyy, a year read as 1900 to 1979 is moved one century on, to agree with
                // fullYear. E.g. "11" read as 1911 becomes 2011.
                if (d.isValid() && !format.pattern.contains(u"yyyy") && d.year() >= 1900 &&
                    d.year() < 1980)
                    d = d.addYears(100);
                cached = m_dateCache.insert(key, d);
            }
            if (cached->isValid())
                return *cached;
            continue;
        }
        Fields fields;
        if (readFields(format, text, fields)) {
            // An impossible date such as 31/02 is invalid here, and the next format is tried.
            const QDate d(fields.year, fields.month, fields.day);
            if (d.isValid())
                return d;
        }
    }
    return {};
}

QTime HistoryDateReader::time(QStringView text) const
{
    text = text.trimmed();
    for (const Format &format : m_timeFormats) {
        if (format.tokens.empty()) {
            const QString key = format.pattern + u'\n' + text.toString();
            auto cached = m_timeCache.constFind(key);
            if (cached == m_timeCache.constEnd())
                cached = m_timeCache.insert(key, m_locale.toTime(text.toString(), format.pattern));
            if (cached->isValid())
                return *cached;
            continue;
        }
        Fields fields;
        if (readFields(format, text, fields)) {
            const QTime t(fields.hour, fields.minute, fields.second);
            if (t.isValid())
                return t;
        }
    }
    return {};
}

HistorySeries buildHistorySeries(const QList<HistoryRecord> &records, const HistoryFilter &filter,
                                 const HistoryDateReader &reader, int maxSamples)
{
    HistorySeries series;
    // Lesson fields are compared trimmed, so " 3 7" in a record matches a filter of "3 7".
    const QStringView wanted = lessonsOf(filter.lessons);
    std::vector<DatedLine> lines;
    lines.reserve(size_t(records.size()));
    for (qsizetype i = 0; i < records.size(); ++i) {
        const HistoryRecord &record = records[i];
        if (!filter.allTests && lessonsOf(record[5]) != wanted)
            continue;
        // The date of a test is field 0 and its time is the end time in field 2, the same moment
        // the line was written.
        const QDate date = reader.date(record[0]);
        const QTime time = reader.time(record[2]);
        if (!date.isValid() || !time.isValid()) {
            // Lines whose date or time cannot be read are counted for historyUnreadableNote, then
            // left out.
            ++series.unreadableLines;
            continue;
        }
        lines.push_back(
            {date.toJulianDay() * 86400 + time.msecsSinceStartOfDay() / 1000, i, date, time});
    }
    const auto byTime = [](const DatedLine &a, const DatedLine &b) { return a.key < b.key; };
    // A log written in time order is already sorted and skips the sort. stable_sort keeps file
    // order for equal keys.
    if (!std::is_sorted(lines.begin(), lines.end(), byTime))
        std::stable_sort(lines.begin(), lines.end(), byTime);
    series.tests = int(lines.size());

    // At least one sample is allowed, so the divisions below stay defined.
    maxSamples = std::max(1, maxSamples);
    if (series.tests <= maxSamples) {
        series.samples.reserve(qsizetype(lines.size()));
        for (const DatedLine &line : lines)
            series.samples.append(sampleOf(records[line.record], line, reader));
        return series;
    }

    // Too many tests to draw one by one: one sample per day, or per as many
    // days as keep the samples within maxSamples.
    const qint64 firstDay = lines.front().date.toJulianDay();
    const qint64 lastDay = lines.back().date.toJulianDay();
    // This counts the distinct dates among the sorted lines, which decides whether one sample per
    // day fits.
    qint64 days = 1;
    for (size_t i = 1; i < lines.size(); ++i)
        days += lines[i].date != lines[i - 1].date;
    // If the distinct days fit, each sample is one day. Otherwise the calendar span, empty days
    // included, is divided so that at most maxSamples buckets remain. E.g. days 0 to 99 with
    // maxSamples 10 give 10 days per sample, and day 99 falls in bucket 9.
    const qint64 span = days <= maxSamples ? 1 : (lastDay - firstDay + maxSamples) / maxSamples;
    series.daysPerSample = int(span);
    qint64 bucket = -1;
    for (const DatedLine &line : lines) {
        const HistorySample sample = sampleOf(records[line.record], line, reader);
        // Lines are sorted, so bucket numbers only grow, and a change of bucket always starts a
        // new sample.
        const qint64 lineBucket = (line.date.toJulianDay() - firstDay) / span;
        if (lineBucket != bucket) {
            // The first test of a bucket starts its sample, which keeps that test's date as
            // firstDate.
            series.samples.append(sample);
            bucket = lineBucket;
        } else {
            mergeSample(series.samples.last(), sample);
        }
    }
    return series;
}

QString historySampleToolTip(const HistorySample &sample)
{
    QString heading;
    // The heading names the single test, a single day, or the range of days from firstDate to
    // date.
    if (sample.tests == 1)
        heading = QStringLiteral("Prova del %1 alle %2")
                      .arg(historyDateText(sample.date), historyTimeText(sample.time));
    else if (sample.firstDate == sample.date)
        heading =
            QStringLiteral("%1: %2 prove").arg(historyDateText(sample.date)).arg(sample.tests);
    else
        heading = QStringLiteral("Dal %1 al %2: %3 prove")
                      .arg(historyDateText(sample.firstDate), historyDateText(sample.date))
                      .arg(sample.tests);
    QStringList lines{heading,
                      QStringLiteral("Lezioni: %1")
                          .arg(!sample.lessons.isEmpty() ? sample.lessons
                               : sample.tests > 1        ? QStringLiteral("varie")
                                                         : QStringLiteral("—")),
                      QStringLiteral("Voci fatte: %1").arg(valueText(sample.answers)),
                      QStringLiteral("Punti: %1").arg(valueText(sample.points)),
                      QStringLiteral("Voci critiche: %1").arg(valueText(sample.critical))};
    // The rate line appears only when at least one merged test had a start time and a positive
    // duration.
    if (sample.answersPerMinute)
        lines.append(
            QStringLiteral("Voci al minuto: %1").arg(valueText(sample.answersPerMinute, 1)));
    return lines.join(u'\n');
}

QString historyReductionNote(const HistorySeries &series)
{
    // buildHistorySeries sets daysPerSample only when it merges tests, so 0 gives no note.
    if (series.daysPerSample == 0)
        return {};
    if (series.daysPerSample == 1)
        return QStringLiteral(
                   "%1 prove: un punto per giorno, con il minimo e il massimo del giorno")
            .arg(series.tests);
    return QStringLiteral(
               "%1 prove: un punto ogni %2 giorni, con il minimo e il massimo del periodo")
        .arg(series.tests)
        .arg(series.daysPerSample);
}

QString historyUnreadableNote(int lines)
{
    // Zero or negative counts give an empty text.
    if (lines <= 0)
        return {};
    if (lines == 1)
        return QStringLiteral("1 riga senza data leggibile");
    return QStringLiteral("%1 righe senza data leggibile").arg(lines);
}
