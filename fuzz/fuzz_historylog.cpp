// The history log reader fed arbitrary bytes, and the writer and reader in
// agreement: a line split into its fields joins back into the same line, and
// every line of nine fields the writer appends reads back as those fields,
// whole, or not at all when the disk fills up. The history table shows the
// same fields as the records. The chart's series from the lines read: every
// line placed or counted as undated, samples in time order, a reduction that
// keeps every test.

#include "../tests/support/fulldisk.h"
#include "fuzzcheck.h"
#include "history/historylog.h"
#include "history/historyseries.h"
#include "history/historytable.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// The fields of a record joined again: as many as the line had separators for.
QString joined(const HistoryRecord &record, qsizetype separators)
{
    QString line = record[0];
    for (qsizetype i = 1; i <= std::min<qsizetype>(separators, 8); ++i)
        line += u';' + record[size_t(i)];
    return line;
}

const QString &scratch(const char *name)
{
    static QTemporaryDir dir(scratchFolderTemplate());
    static QString paths[2] = {dir.filePath(QStringLiteral("read.log")),
                               dir.filePath(QStringLiteral("written.log"))};
    return paths[name[0] == 'w' ? 1 : 0];
}

void replaceFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                file.write(bytes) == bytes.size(),
            "the scratch log can be written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));

    // Reading: each line that is not empty becomes one record that joins back.
    replaceFile(scratch("read"), bytes);
    const HistoryReadResult read = readHistoryFile(scratch("read"));
    require(read.error.isEmpty(), "a readable log is read whole", read.error);
    QStringDecoder decoder("windows-1252");
    const QString text = decoder.decode(bytes);
    QStringList lines;
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.isEmpty())
            lines.append(line);
    }
    require(read.records.size() == lines.size(), "one record per line");
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const HistoryRecord &r = read.records[i];
        require(joined(r, lines[i].count(u';')) == lines[i], "a record joins back into its line",
                shown(lines[i]));
        for (size_t f = 0; f < 8; ++f)
            require(!r[f].contains(u';'), "only the last field can hold a \";\"", shown(lines[i]));
    }

    // The chart: each line is on it or counted as undated; a reduced chart
    // stays within its limit and its samples hold every test, in time order.
    static const HistoryDateReader italian(QLocale(QLocale::Italian, QLocale::Italy));
    static const HistoryDateReader american(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const HistoryDateReader *reader : {&italian, &american}) {
        for (const int maxSamples : {HistoryMaxSamples, 2}) {
            const HistorySeries series = buildHistorySeries(read.records, {}, *reader, maxSamples);
            require(series.tests + series.unreadableLines == read.records.size(),
                    "every line is drawn or counted as undated");
            require(series.samples.size() <= maxSamples, "a reduced chart stays within its limit");
            int tests = 0;
            for (qsizetype i = 0; i < series.samples.size(); ++i) {
                const HistorySample &s = series.samples[i];
                tests += s.tests;
                require(s.date.isValid() && s.time.isValid() && s.firstDate <= s.date,
                        "a sample is dated");
                if (i > 0) {
                    const HistorySample &p = series.samples[i - 1];
                    require(p.date < s.date || (p.date == s.date && p.time <= s.time),
                            "samples are in time order");
                }
            }
            require(tests == series.tests, "the samples hold every test");
        }
    }

    // The table the view shows holds the same fields, row by row.
    HistoryTable table;
    require(table.load(scratch("read")).isEmpty(), "the table reads the log whole");
    require(table.rowCount() == read.records.size(), "the table has one row per record");
    for (int r = 0; r < table.rowCount(); ++r)
        for (int f = 0; f < HistoryTable::ColumnCount; ++f)
            require(table.field(r, f) == read.records[r][size_t(f)],
                    "the table shows the fields of the record", shown(lines[r]));

    // Writing: nine fields without separators or line ends, taken from the
    // input, are appended and read back as the same nine fields.
    HistoryRecord fields;
    const QStringList parts = QString(text).replace(u'\r', u'|').replace(u'\n', u'|').split(u';');
    for (size_t f = 0; f < 9; ++f)
        fields[f] = qsizetype(f) < parts.size() ? parts[qsizetype(f)] : QString();
    QStringList written{QStringList(fields.begin(), fields.end()).join(u';')};
    if (written.first().size() > 1000)
        return 0;
    replaceFile(scratch("written"), QByteArray());
    QString reason;
    require(appendHistoryLine(scratch("written"), written, &reason), "a line can be appended",
            reason);
    require(appendHistoryLine(scratch("written"), written, &reason), "a second line is appended",
            reason);
    const HistoryReadResult back = readHistoryFile(scratch("written"));
    require(back.error.isEmpty() && back.records == QList<HistoryRecord>{fields, fields},
            "appended lines read back as their nine fields", shown(written.first()));

    // A third append on a disk that fills up at a byte taken from the input:
    // the log gets the whole line or stays as it was.
    QFile log(scratch("written"));
    require(log.open(QIODevice::ReadOnly), "the log can be read");
    const QByteArray before = log.readAll();
    log.close();
    const qint64 room = qint64(qHash(bytes) % size_t(written.first().size() + 4)) - 1;
    const bool appended =
        appendHistoryLine(scratch("written"), written, &reason, diskWithRoom(room, 64));
    require(appended || !reason.isEmpty(), "a failed append says why");
    require(log.open(QIODevice::ReadOnly), "the log can be read again");
    const QByteArray after = log.readAll();
    require(appended ? after.size() > before.size() && after.startsWith(before) : after == before,
            "an append writes the whole line or leaves the log as it was", shown(written.first()));
    return 0;
}
