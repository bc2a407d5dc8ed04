// Runs every benchmark and ends with the ratio of each operation to its floor:
// a benchmark "X_floor/args" is the floor of "X/args".
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0)
                continue;
            const std::string name = run.benchmark_name();
            const double n = double(run.iterations);
            m_seconds[name] = {run.real_accumulated_time / n, run.cpu_accumulated_time / n};
            m_order.push_back(name);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // On a busy machine the CPU ratio is the steadier one; the wall ratio
        // also counts waiting for the disk.
        std::printf("\n%-32s %12s %12s %8s %8s\n", "operation / floor", "operation", "floor",
                    "wall", "CPU");
        for (const std::string &name : m_order) {
            const auto cut = name.find("_floor");
            if (cut == std::string::npos)
                continue;
            const std::string operation = name.substr(0, cut) + name.substr(cut + 6);
            const auto found = m_seconds.find(operation);
            if (found == m_seconds.end())
                continue;
            const auto [wall, cpu] = found->second;
            const auto [floorWall, floorCpu] = m_seconds.at(name);
            std::printf("%-32s %10.3fms %10.3fms %7.2fx %7.2fx\n", operation.c_str(), wall * 1e3,
                        floorWall * 1e3, wall / floorWall, cpu / floorCpu);
        }
    }

private:
    std::map<std::string, std::pair<double, double>> m_seconds; // wall, CPU
    std::vector<std::string> m_order;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
