// Times the cutting layout of a 100-cabinet and a 1,000-cabinet job (made as
// tallycut_bench makes its jobs), reading included, and prints both times,
// their ratio, and the stock each uses. Ten times the parts should take no
// more than 15 times as long.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "reporter/bench/benchjob.h"
#include "reporter/core/cuttingjob.h"

namespace fs = std::filesystem;

namespace {

struct Run {
    double ms = 1e300;
    std::size_t parts = 0, sheets = 0, boards = 0;
};

Run Time(const std::vector<std::string>& listed, int runs)
{
    Run best;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const auto result = tallycut::LayOutCuttingJob(listed, tallycut::CuttingSettings{});
        const auto stop = std::chrono::steady_clock::now();
        if (const auto* refusal = std::get_if<orbeny::Refusal>(&result)) {
            std::fprintf(stderr, "refused: %s\n", refusal->text.c_str());
            std::exit(1);
        }
        best.ms = std::min(best.ms, std::chrono::duration<double, std::milli>(stop - start).count());
        best.parts = best.sheets = best.boards = 0;
        for (const tallycut::MaterialGroup& g : std::get<tallycut::CuttingJob>(result).groups) {
            best.parts += g.parts.size();
            (g.stock == tallycut::StockKind::Sheet ? best.sheets : best.boards) += g.layout.plans.size();
        }
    }
    return best;
}

}  // namespace

int main()
{
    const fs::path folder = benchjob::TemporaryFolder("cutting-bench");
    std::printf("%-10s %8s %8s %8s %12s\n", "cabinets", "parts", "sheets", "boards", "time");
    std::vector<Run> runs;
    for (int count : {100, 1000}) {
        const fs::path job = folder / std::to_string(count);
        fs::create_directory(job);
        const Run r = Time(benchjob::WriteJob(job, count), 3);
        std::printf("%-10d %8zu %8zu %8zu %9.1f ms\n", count, r.parts, r.sheets, r.boards, r.ms);
        runs.push_back(r);
    }
    std::printf("ratio (1,000 / 100 cabinets): %.1f\n", runs[1].ms / runs[0].ms);
    fs::remove_all(folder);
    return 0;
}
