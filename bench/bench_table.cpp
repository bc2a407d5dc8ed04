#include "benchdata.h"
#include "benchsizes.h"
#include "data/vocabularytable.h"
#include "editor/columnsort.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

// Rebuilding the critical index of a table of range(0) rows; range(1) = 1
// makes every row critical, else every seventh is.
static void CriticalIndex(benchmark::State &state)
{
    VocabularyTable table;
    table.appendEntries(generatedEntries(int(state.range(0)), state.range(1) != 0));
    for (auto _ : state) {
        table.rebuildCriticalIndex();
        benchmark::DoNotOptimize(table.criticalIndex().constData());
    }
    state.counters["keys"] = double(table.criticalIndex().size());
}
BENCHMARK(CriticalIndex)->ArgsProduct({{1000, 8000, 32767}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The floor: a plain sort of the same keys, listed in row order.
static void CriticalIndex_floor(benchmark::State &state)
{
    const QList<VocabularyEntry> rows = generatedEntries(int(state.range(0)), state.range(1) != 0);
    QStringList keys;
    for (int i = 1; i <= rows.size(); ++i)
        if (rows.at(i - 1).isCritical())
            keys.append(rowKey(i));
    for (auto _ : state) {
        QStringList sorted = keys;
        std::sort(sorted.begin(), sorted.end());
        benchmark::DoNotOptimize(sorted.constData());
    }
}
BENCHMARK(CriticalIndex_floor)
    ->ArgsProduct({{1000, 8000, 32767}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// A click on the header "INGLESE" of a freshly filled list.
static void HeaderSort(benchmark::State &state)
{
    const QList<VocabularyEntry> rows = generatedEntries(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto table = std::make_unique<VocabularyTable>();
        table->appendEntries(rows);
        state.ResumeTiming();
        sortByHeaderClick(*table, VocabularyTable::EnglishColumn);
        benchmark::DoNotOptimize(table->entry(1));
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(HeaderSort)->Apply(tableSizes)->Unit(benchmark::kMicrosecond);

// The floor: a stable sort of the same rows by the plain text of the column.
static void HeaderSort_floor(benchmark::State &state)
{
    const QList<VocabularyEntry> rows = generatedEntries(int(state.range(0)));
    for (auto _ : state) {
        QList<VocabularyEntry> sorted = rows;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const VocabularyEntry &a, const VocabularyEntry &b) {
                             return a.english < b.english;
                         });
        benchmark::DoNotOptimize(sorted.constData());
    }
}
BENCHMARK(HeaderSort_floor)->Apply(tableSizes)->Unit(benchmark::kMicrosecond);
