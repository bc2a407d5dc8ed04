#include "benchdata.h"
#include "data/vocabularyfile.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// One file of 32767 entries, written once for all the benchmarks of this file.
const QTemporaryDir &benchDir()
{
    static const QTemporaryDir dir;
    return dir;
}

const QString &vocabularyPath()
{
    static const QString path = [] {
        const QString p = benchDir().filePath(QStringLiteral("bench.eng"));
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly) || f.write(generateVocabularyBytes()) < 0)
            qFatal("cannot write the benchmark vocabulary");
        return p;
    }();
    return path;
}

struct Fields
{
    QString lesson, mark, english, other;
};

} // namespace

static void BM_ReadVocabularyFile(benchmark::State &state)
{
    const QString &path = vocabularyPath();
    for (auto _ : state) {
        const ReadResult r = readVocabularyFile(path);
        if (!r.ok || r.contents.entries.size() != 32767 || !r.contents.rejected.isEmpty())
            state.SkipWithError("the generated vocabulary did not read whole");
        benchmark::DoNotOptimize(r.contents.entries.data());
    }
}
BENCHMARK(BM_ReadVocabularyFile)->Unit(benchmark::kMillisecond);

// The floor: the same file read, decoded, cut into lines at CR LF and into the
// four fixed fields, with nothing checked or normalised.
static void BM_BaselineReadLines(benchmark::State &state)
{
    const QString &path = vocabularyPath();
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot open");
        QStringDecoder decoder("windows-1252");
        const QString text = decoder.decode(file.readAll());
        std::vector<Fields> rows;
        for (const QStringView line : QStringTokenizer(text, u"\r\n")) {
            if (line.size() < 3 || line.startsWith(u"##") || line.startsWith(u"@@"))
                continue;
            rows.push_back({line.mid(0, 2).toString(), line.mid(3, 1).toString(),
                            line.mid(5, 50).toString(), line.mid(55, 50).toString()});
        }
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_BaselineReadLines)->Unit(benchmark::kMillisecond);

static void BM_WriteVocabularyFile(benchmark::State &state)
{
    const ReadResult read = readVocabularyFile(vocabularyPath());
    const QString target = benchDir().filePath(QStringLiteral("written.eng"));
    for (auto _ : state) {
        const WriteResult w = writeVocabularyFile(target, read.contents.entries, 1);
        if (!w.ok)
            state.SkipWithError("the vocabulary was not written");
    }
}
BENCHMARK(BM_WriteVocabularyFile)->Unit(benchmark::kMillisecond);
