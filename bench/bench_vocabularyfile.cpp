/*
 * Times reading and saving a generated vocabulary file at each table size, each beside a floor
 * that does only the bare file work. main's reporter pairs every "X_floor/args" with "X/args" to
 * print their ratio. Generated files are written once per size into one temporary folder and their
 * paths cached, so the timed loops only read or overwrite files that already exist.
 */
#include "benchdata.h"
#include "benchsizes.h"
#include "data/vocabularyfile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <vector>

namespace {

const QTemporaryDir &benchDir()
{
    // Static, so the folder and every path cached inside it stay valid until the program ends.
    static const QTemporaryDir dir;
    return dir;
}

// A file of `entries` generated entries, written once per size.
QString vocabularyPath(int entries)
{
    static std::map<int, QString> paths;
    // operator[] inserts an empty string on first use, so an empty path means this size has not
    // been written yet.
    auto &path = paths[entries];
    if (path.isEmpty()) {
        path = benchDir().filePath(QStringLiteral("bench%1.eng").arg(entries));
        QFile f(path);
        // A failed write stops the program rather than letting a missing or short file be timed.
        if (!f.open(QIODevice::WriteOnly) || f.write(generateVocabularyBytes(entries)) < 0)
            qFatal("cannot write the benchmark vocabulary");
    }
    return path;
}

struct Fields
{
    QString lesson, mark, english, other;
};

} // namespace

static void ReadVocabulary(benchmark::State &state)
{
    const int n = int(state.range(0));
    const QString path = vocabularyPath(n);
    for (auto _ : state) {
        const ReadResult r = readVocabularyFile(path);
        // The reader must return exactly n entries and refuse none; otherwise the timing would be
        // of a partial read.
        if (!r.ok || r.contents.entries.size() != n || !r.contents.rejected.isEmpty())
            state.SkipWithError("the generated vocabulary did not read whole");
        benchmark::DoNotOptimize(r.contents.entries.data());
    }
}
BENCHMARK(ReadVocabulary)->Apply(tableSizes)->Unit(benchmark::kMicrosecond);

// The floor: the same file read, decoded, cut into lines at CR LF and into the
// four fixed fields, with nothing checked or normalised.
static void ReadVocabulary_floor(benchmark::State &state)
{
    const QString path = vocabularyPath(int(state.range(0)));
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot open");
        QStringDecoder decoder("windows-1252");
        const QString text = decoder.decode(file.readAll());
        std::vector<Fields> rows;
        for (const QStringView line : QStringTokenizer(text, u"\r\n")) {
            // Skips short lines as well as the "@@" language line and the "##" header line that
            // the generator writes.
            if (line.size() < 3 || line.startsWith(u"##") || line.startsWith(u"@@"))
                continue;
            // Fixed columns: lesson at 0 (2 wide), mark at 3, English at 5 and the other text at
            // 55 (each 50 wide). For example, "01 c house 0…" gives lesson "01" and mark "c".
            rows.push_back({line.mid(0, 2).toString(), line.mid(3, 1).toString(),
                            line.mid(5, 50).trimmed().toString(),
                            line.mid(55, 50).trimmed().toString()});
        }
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(ReadVocabulary_floor)->Apply(tableSizes)->Unit(benchmark::kMicrosecond);

static void SaveVocabulary(benchmark::State &state)
{
    const int n = int(state.range(0));
    // The file is read once, outside the loop, so that only writing is timed.
    const ReadResult read = readVocabularyFile(vocabularyPath(n));
    const QString target = benchDir().filePath(QStringLiteral("written%1.eng").arg(n));
    for (auto _ : state) {
        const WriteResult w = writeVocabularyFile(target, read.contents.entries, 1);
        if (!w.ok)
            state.SkipWithError("the vocabulary was not written");
    }
}
BENCHMARK(SaveVocabulary)->Apply(tableSizes)->Unit(benchmark::kMicrosecond);

// The floor: the same bytes, already made, replacing the file the same way
// (a temporary file synced to disk, then renamed).
static void SaveVocabulary_floor(benchmark::State &state)
{
    const int n = int(state.range(0));
    const QByteArray bytes = generateVocabularyBytes(n);
    const QString target = benchDir().filePath(QStringLiteral("floor%1.eng").arg(n));
    for (auto _ : state) {
        QSaveFile file(target);
        // commit() does the sync and the rename; a write shorter than the bytes also counts as a
        // failure.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            state.SkipWithError("the bytes were not written");
    }
}
BENCHMARK(SaveVocabulary_floor)->Apply(tableSizes)->Unit(benchmark::kMicrosecond);
