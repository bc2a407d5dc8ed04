#include "data/vocabularytable.h"

#include <benchmark/benchmark.h>

static void BM_SortByEnglish(benchmark::State &state)
{
    QList<VocabularyEntry> rows;
    for (int i = 0; i < VocabularyTable::MaxRows; ++i)
        rows.append({QStringLiteral("%1").arg(i % 20 + 1, 2, 10, QLatin1Char('0')),
                     QStringLiteral(" "), QStringLiteral("word%1").arg((i * 7919) % 32767),
                     QStringLiteral("parola")});
    for (auto _ : state) {
        VocabularyTable t;
        t.appendEntries(rows);
        t.sortRows(VocabularyTable::EnglishColumn, Qt::AscendingOrder);
        benchmark::DoNotOptimize(t.entry(1));
    }
}
BENCHMARK(BM_SortByEnglish)->Unit(benchmark::kMillisecond);
