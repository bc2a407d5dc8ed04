// Importing 32767 entries from CSV and from KVTML, to compare with
// BM_ReadVocabularyFile reading the same words from a vocabulary file (the
// goal: within three times its time).
#include "benchdata.h"
#include "data/vocabularyfile.h"
#include "exchange/exchange.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The generated vocabulary exported once in `extension`; empty if that failed.
QString exportedVocabulary(const QString &extension)
{
    static const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.") + extension);
    const VocabularyFileContents contents = parseVocabularyBytes(generateVocabularyBytes());
    return exportVocabulary(path, contents.entries, 1).isEmpty() ? path : QString();
}

void importFile(benchmark::State &state, const QString &path)
{
    if (path.isEmpty())
        state.SkipWithError("the vocabulary could not be exported");
    for (auto _ : state) {
        const ImportResult result = applyImportRules(readSourceFile(path), 0, 1);
        if (result.entries.size() != 32767 || !result.refused.isEmpty())
            state.SkipWithError("the exported vocabulary did not import whole");
        benchmark::DoNotOptimize(result.entries.data());
    }
}

} // namespace

static void BM_ImportCsv(benchmark::State &state)
{
    static const QString path = exportedVocabulary(QStringLiteral("csv"));
    importFile(state, path);
}
BENCHMARK(BM_ImportCsv)->Unit(benchmark::kMillisecond);

static void BM_ImportKvtml(benchmark::State &state)
{
    static const QString path = exportedVocabulary(QStringLiteral("kvtml"));
    importFile(state, path);
}
BENCHMARK(BM_ImportKvtml)->Unit(benchmark::kMillisecond);
