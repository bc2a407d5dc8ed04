#include "benchdata.h"
#include "data/appstate.h"
#include "data/vocabularyfile.h"
#include "data/vocabularytable.h"
#include "platform/desktop.h"
#include "quiz/quizsession.h"

#include <benchmark/benchmark.h>

namespace {

// Answers every box with OK and draws from a fixed sequence.
class QuietDesktop : public DesktopInterface
{
public:
    Answer message(const QString &, const QString &, Buttons, Icon) override { return Answer::Ok; }
    QString openFileName(const QString &, const QString &, const QStringList &) override
    {
        return {};
    }
    QString saveFileName(const QString &, const QString &, const QString &,
                         const QStringList &) override
    {
        return {};
    }
    void playWave(const QString &) override {}
    void beep() override {}
    bool openUrl(const QUrl &) override { return false; }
    QDateTime now() const override { return {}; }
    int randomBounded(int bound) override
    {
        m_seed = m_seed * 1103515245u + 12345u;
        return int((m_seed >> 8) % unsigned(bound));
    }

private:
    unsigned m_seed = 7;
};

// The generated vocabulary of 32767 entries, read once.
VocabularyTable &benchTable()
{
    static VocabularyTable *table = [] {
        auto *t = new VocabularyTable;
        t->appendEntries(parseVocabularyBytes(generateVocabularyBytes()).entries);
        t->rebuildCriticalIndex();
        return t;
    }();
    return *table;
}

} // namespace

// One "Vai!" in random order over a selection of every row: the next entry,
// its own accepted answers and the synonym search over the whole table.
static void BM_PresentEntry(benchmark::State &state)
{
    VocabularyTable &table = benchTable();
    if (table.count() != VocabularyTable::MaxRows)
        state.SkipWithError("the generated vocabulary did not read whole");
    AppState s;
    for (int i = 1; i <= table.count(); ++i)
        s.selection.append(i);
    s.orderMode = OrderMode::Random;
    QuietDesktop desktop;
    QuizSession session(TestDirection::FromEnglish, s, table, desktop);
    qsizetype accepted = 0;
    for (auto _ : state) {
        s.pendingRow = 0;
        session.nextEntry();
        session.presentEntry();
        accepted += session.acceptedAnswers().size();
    }
    benchmark::DoNotOptimize(accepted);
    state.counters["accepted/entry"] = double(accepted) / double(state.iterations());
}
BENCHMARK(BM_PresentEntry)->Unit(benchmark::kMicrosecond);

// The floor: one plain pass over the table comparing each row's question text
// with a key.
static void BM_BaselineScanQuestions(benchmark::State &state)
{
    const VocabularyTable &table = benchTable();
    const QList<VocabularyEntry> &rows = table.entries();
    const QString key = rows.at(rows.size() / 2).english;
    for (auto _ : state) {
        int equal = 0;
        for (const VocabularyEntry &e : rows)
            equal += e.english == key;
        benchmark::DoNotOptimize(equal);
    }
}
BENCHMARK(BM_BaselineScanQuestions)->Unit(benchmark::kMicrosecond);
