#include "benchdata.h"
#include "benchsizes.h"
#include "data/appstate.h"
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

// "Vai!" again and again in random order over a selection of every row of a
// table of `rows` entries, in one test session: the next entry, its own
// accepted answers and its synonyms.
void presentEntries(benchmark::State &state, int rows)
{
    VocabularyTable table;
    table.appendEntries(generatedEntries(rows));
    table.rebuildCriticalIndex();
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

} // namespace

static void PresentEntry(benchmark::State &state)
{
    presentEntries(state, int(state.range(0)));
}
BENCHMARK(PresentEntry)->Apply(tableSizes)->Unit(benchmark::kMicrosecond);

// The floor: the same in a table of 100 rows, whatever the size measured
// beside it; presenting an entry should not cost more in a larger table.
static void PresentEntry_floor(benchmark::State &state)
{
    presentEntries(state, 100);
}
BENCHMARK(PresentEntry_floor)->Apply(tableSizes)->Unit(benchmark::kMicrosecond);
