#include "benchdata.h"
#include "history/historyseries.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// One log of 100,000 lines written with Italian regional settings, once for
// all the benchmarks of this file.
const QString &logPath()
{
    static const QTemporaryDir dir;
    static const QString path = [] {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        const QString p = dir.filePath(QStringLiteral("bench.log"));
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly) || f.write(generateHistoryLogBytes()) < 0)
            qFatal("cannot write the benchmark log");
        return p;
    }();
    return path;
}

} // namespace

static void BM_ReadHistoryFile(benchmark::State &state)
{
    const QString &path = logPath();
    for (auto _ : state) {
        const HistoryReadResult r = readHistoryFile(path);
        if (r.records.size() != 100000 || !r.error.isEmpty())
            state.SkipWithError("the generated log did not read whole");
        benchmark::DoNotOptimize(r.records.data());
    }
}
BENCHMARK(BM_ReadHistoryFile)->Unit(benchmark::kMillisecond);

// The chart's data from the same log once read: every line dated, placed and
// gathered by day. Its goal: at most twice the time of reading the log.
static void BM_HistorySeries(benchmark::State &state)
{
    const HistoryReadResult read = readHistoryFile(logPath());
    const HistoryFilter filter{state.range(0) == 0, QStringLiteral(" 3 7")};
    for (auto _ : state) {
        const HistorySeries series = buildHistorySeries(read.records, filter, HistoryDateReader());
        if (series.unreadableLines != 0 || series.tests == 0)
            state.SkipWithError("the generated log did not chart whole");
        benchmark::DoNotOptimize(series.samples.data());
    }
}
BENCHMARK(BM_HistorySeries)->Arg(0)->Arg(1)->ArgName("lessonFilter")->Unit(benchmark::kMillisecond);
