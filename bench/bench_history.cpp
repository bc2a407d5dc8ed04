#include "benchdata.h"
#include "benchsizes.h"
#include "data/appstate.h"
#include "history/historylog.h"
#include "history/historyseries.h"
#include "history/historytable.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

namespace {

const QTemporaryDir &historyDir()
{
    static const QTemporaryDir dir;
    return dir;
}

// A log of `lines` generated lines, written once per size with Italian
// regional settings.
QString historyPath(int lines)
{
    static std::map<int, QString> paths;
    auto &path = paths[lines];
    if (path.isEmpty()) {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        path = historyDir().filePath(QStringLiteral("history%1.log").arg(lines));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(generateHistoryLogBytes(lines)) < 0)
            qFatal("cannot write the benchmark history");
    }
    return path;
}

void logSizes(benchmark::internal::Benchmark *b)
{
    tableSizes(b);
    b->Arg(100000);
}

} // namespace

// The records of the history: every line split into nine texts of its own
// (what the history view was filled from, one item per cell).
static void HistoryRecords(benchmark::State &state)
{
    const QString path = historyPath(int(state.range(0)));
    double held = 0;
    for (auto _ : state) {
        const double before = heapBytesInUse();
        const HistoryReadResult r = readHistoryFile(path);
        held = heapBytesInUse() - before;
        if (r.records.size() != state.range(0))
            state.SkipWithError("the generated log did not read whole");
        benchmark::DoNotOptimize(r.records.constData());
    }
    state.counters["MB held"] = held / 1e6;
}
BENCHMARK(HistoryRecords)->Apply(logSizes)->Unit(benchmark::kMicrosecond);

namespace {

// The floor: the log read, decoded and cut into lines.
void readLines(benchmark::State &state)
{
    const QString path = historyPath(int(state.range(0)));
    double held = 0;
    for (auto _ : state) {
        const double before = heapBytesInUse();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot open");
        QStringDecoder decoder("windows-1252");
        const QString text = decoder.decode(file.readAll());
        const QList<QStringView> lines = QStringView(text).split(u"\r\n", Qt::SkipEmptyParts);
        held = heapBytesInUse() - before;
        benchmark::DoNotOptimize(lines.constData());
    }
    state.counters["MB held"] = held / 1e6;
}

} // namespace

static void HistoryRecords_floor(benchmark::State &state)
{
    readLines(state);
}
BENCHMARK(HistoryRecords_floor)->Apply(logSizes)->Unit(benchmark::kMicrosecond);

// The table the history view shows: the text once and where each field starts.
static void HistoryTableLoad(benchmark::State &state)
{
    const QString path = historyPath(int(state.range(0)));
    double held = 0;
    for (auto _ : state) {
        const double before = heapBytesInUse();
        HistoryTable table;
        if (!table.load(path).isEmpty() || table.rowCount() != state.range(0))
            state.SkipWithError("the generated log did not read whole");
        held = heapBytesInUse() - before;
        benchmark::DoNotOptimize(table.rowCount());
    }
    state.counters["MB held"] = held / 1e6;
}
BENCHMARK(HistoryTableLoad)->Apply(logSizes)->Unit(benchmark::kMicrosecond);

static void HistoryTableLoad_floor(benchmark::State &state)
{
    readLines(state);
}
BENCHMARK(HistoryTableLoad_floor)->Apply(logSizes)->Unit(benchmark::kMicrosecond);

// What showing the history view costs: the vocabulary's log loaded into the
// view's model and the cells of one screenful asked for, as the list paints
// them. Its goal: at most twice reading the log (HistoryView_floor), in time
// and in memory held.
static void HistoryView(benchmark::State &state)
{
    AppState app;
    const QString log = historyPath(int(state.range(0)));
    app.currentFilePath = log.left(log.size() - 4) + QStringLiteral(".eng");
    double held = 0;
    for (auto _ : state) {
        const double before = heapBytesInUse();
        HistoryTable table;
        if (!table.load(app).isEmpty() || table.rowCount() != state.range(0))
            state.SkipWithError("the generated log did not read whole");
        for (int row = 0; row < std::min(table.rowCount(), 40); ++row) {
            for (int column = 0; column < HistoryTable::ColumnCount; ++column)
                benchmark::DoNotOptimize(table.data(table.index(row, column)));
        }
        held = heapBytesInUse() - before;
        benchmark::DoNotOptimize(table.rowCount());
    }
    state.counters["MB held"] = held / 1e6;
}
BENCHMARK(HistoryView)->Arg(100000)->Unit(benchmark::kMicrosecond);

static void HistoryView_floor(benchmark::State &state)
{
    readLines(state);
}
BENCHMARK(HistoryView_floor)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The chart's lines, made from the loaded model when the chart is shown, beside
// reading the same records from the file (HistoryRecords/100000): the chart
// costs no second reading of the log.
static void HistoryChartRecords(benchmark::State &state)
{
    HistoryTable table;
    if (!table.load(historyPath(int(state.range(0)))).isEmpty())
        state.SkipWithError("the generated log did not read whole");
    double held = 0;
    for (auto _ : state) {
        const double before = heapBytesInUse();
        const QList<HistoryRecord> records = table.records();
        held = heapBytesInUse() - before;
        if (records.size() != state.range(0))
            state.SkipWithError("the model lost lines");
        benchmark::DoNotOptimize(records.constData());
    }
    state.counters["MB held"] = held / 1e6;
}
BENCHMARK(HistoryChartRecords)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The chart's data from a 100,000-line log once read: every line dated, placed
// and gathered by day. Its goal: at most twice the time of reading the log
// (HistoryRecords/100000).
static void BM_HistorySeries(benchmark::State &state)
{
    const HistoryReadResult read = readHistoryFile(historyPath(100000));
    const HistoryFilter filter{state.range(0) == 0, QStringLiteral(" 3 7")};
    for (auto _ : state) {
        const HistorySeries series = buildHistorySeries(read.records, filter, HistoryDateReader());
        if (series.unreadableLines != 0 || series.tests == 0)
            state.SkipWithError("the generated log did not chart whole");
        benchmark::DoNotOptimize(series.samples.data());
    }
}
BENCHMARK(BM_HistorySeries)->Arg(0)->Arg(1)->ArgName("lessonFilter")->Unit(benchmark::kMillisecond);
