// Times the cutting layout of a 100-cabinet and a 1,000-cabinet job (made as
// tallycut_bench makes its jobs), reading included, and prints both times,
// their ratio, and the stock each uses. Ten times the parts should take no
// more than 15 times as long. Then the sheet layout alone of 2,400, 4,800
// and 9,600 parts of 2 x 2 in., whose time should grow no faster than the
// parts; and how long the larger job's layout takes to end once a stop is
// asked for, at moments through it.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "reporter/bench/benchjob.h"
#include "reporter/core/cuttingjob.h"
#include "reporter/core/sheetlayout.h"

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

// The best of `runs` layouts of each count of 2 x 2 parts, the counts taken
// in turn, so that each meets the memory and the machine as the others do.
std::vector<double> SmallPartsMs(const std::vector<std::size_t>& counts, int runs)
{
    std::vector<double> best(counts.size(), 1e300);
    for (int run = 0; run < runs; ++run)
        for (std::size_t c = 0; c < counts.size(); ++c) {
            const std::vector<cutting::Piece> pieces(counts[c], cutting::Piece{2, 2});
            const auto start = std::chrono::steady_clock::now();
            const cutting::Layout layout = cutting::LayOutSheets(pieces, cutting::SheetStock{});
            const auto stop = std::chrono::steady_clock::now();
            best[c] = std::min(best[c], std::chrono::duration<double, std::milli>(stop - start).count());
            if (!layout.unplaced.empty()) {
                std::fprintf(stderr, "small parts left unplaced\n");
                std::exit(1);
            }
        }
    return best;
}

// From a stop asked for `after` the layout of the pieces began to its end.
double StopMs(const std::vector<cutting::Piece>& pieces, const cutting::SheetStock& stock,
              std::chrono::milliseconds after)
{
    std::stop_source stop;
    std::chrono::steady_clock::time_point asked, ended;
    std::jthread layout([&] {
        cutting::LayOutSheets(pieces, stock, stop.get_token());
        ended = std::chrono::steady_clock::now();
    });
    std::this_thread::sleep_for(after);
    asked = std::chrono::steady_clock::now();
    stop.request_stop();
    layout.join();
    return std::max(0.0, std::chrono::duration<double, std::milli>(ended - asked).count());
}

}  // namespace

int main()
{
    const fs::path folder = benchjob::TemporaryFolder("cutting-bench");
    std::printf("%-10s %8s %8s %8s %12s\n", "cabinets", "parts", "sheets", "boards", "time");
    std::vector<Run> runs;
    std::vector<std::string> listed;
    for (int count : {100, 1000}) {
        const fs::path job = folder / std::to_string(count);
        fs::create_directory(job);
        listed = benchjob::WriteJob(job, count);
        const Run r = Time(listed, 3);
        std::printf("%-10d %8zu %8zu %8zu %9.1f ms\n", count, r.parts, r.sheets, r.boards, r.ms);
        runs.push_back(r);
    }
    std::printf("ratio (1,000 / 100 cabinets): %.1f\n", runs[1].ms / runs[0].ms);

    std::printf("\n%-10s %12s\n", "2 x 2 parts", "time");
    const std::vector<std::size_t> counts{2400, 4800, 9600};
    const std::vector<double> small = SmallPartsMs(counts, 10);
    for (std::size_t c = 0; c < counts.size(); ++c)
        std::printf("%-10zu %9.1f ms\n", counts[c], small[c]);

    // The larger job's largest group of sheets, stopped at moments through its layout.
    const auto job = std::get<tallycut::CuttingJob>(tallycut::LayOutCuttingJob(listed, tallycut::CuttingSettings{}));
    const tallycut::MaterialGroup* largest = nullptr;
    for (const tallycut::MaterialGroup& g : job.groups)
        if (g.stock == tallycut::StockKind::Sheet && (!largest || g.parts.size() > largest->parts.size()))
            largest = &g;
    std::vector<cutting::Piece> pieces;
    for (const tallycut::CuttingPart& part : largest->parts)
        pieces.push_back(cutting::Piece{part.width, part.length});
    double longest = 0;
    for (int after = 5; after <= 2560; after *= 2)
        longest = std::max(longest, StopMs(pieces, largest->sheet, std::chrono::milliseconds(after)));
    std::printf("\nthe layout of its largest group (%zu parts), stopped at moments through it, "
                "ended at most %.1f ms after the stop\n",
                pieces.size(), longest);
    fs::remove_all(folder);
    return 0;
}
