// Times the cutting layout of a 100-cabinet and a 1,000-cabinet job (made as
// tallycut_bench makes its jobs), reading included, and prints both times,
// their ratio, and the stock each uses. Ten times the parts should take no
// more than 15 times as long. Then the sheet layout alone of 2,400, 4,800
// and 9,600 parts of 2 x 2 in., whose time should grow no faster than the
// parts; and how long the larger job's layout takes to end once a stop is
// asked for, at moments through it.
//
// Then the packing of face-frame parts onto boards of 96 (kerf 1/8), group by
// group: groups of 50, 100, 200 and 400 parts, ten of each, of two kinds:
// the face frames of random kitchens (cabinets in three-inch steps), and
// random lengths (a third stiles of a few heights, the rest any sixteenth
// from 9 to 45). For each: how many groups had their count proven, and the
// mean and longest time a group. A group of 200 should take no more than
// 0.2 s.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "main/testsupport/savedcabinets.h"
#include "reporter/bench/benchjob.h"
#include "reporter/core/boardpacking.h"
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

constexpr double kKerf = 0.125;

// The face-frame lengths (1 1/2 wide) of random cabinets, `count` of them.
std::vector<double> KitchenFrames(std::mt19937& random, std::size_t count, const fs::path& folder)
{
    using namespace savedcabinets;
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    std::vector<double> lengths;
    std::vector<std::string> listed;
    while (lengths.size() < count) {
        lengths.clear();
        for (int i = 0; i < 20; ++i) {
            const float length = 3.0f * static_cast<float>(pick(4, 16));
            const float openings = length <= 21 ? 1.0f : length <= 36 ? 2.0f : 3.0f;
            orbeny::CabinetFileRecord r;
            switch (pick(0, 5)) {
            case 0:
            case 1: r = BaseCabinet("S", length, openings); break;
            case 2: r = BaseCabinet("BE", std::max(length, 39.0f), 1, 24); break;
            case 3: r = StackedDrawerCabinet(std::min(length, 24.0f), 3, 5.5f, 10); break;
            default: r = OverheadCabinet("S", length, openings, 30.0f + 6.0f * static_cast<float>(pick(0, 2))); break;
            }
            const fs::path file = folder / ("F" + std::to_string(listed.size()) + ".cbd");
            WriteCabinet(file, r);
            listed.push_back(file.string());
        }
        const auto result = tallycut::LayOutCuttingJob(listed, tallycut::CuttingSettings{});
        for (const tallycut::MaterialGroup& g : std::get<tallycut::CuttingJob>(result).groups)
            if (g.stock == tallycut::StockKind::Board && g.board.width == 1.5)
                for (const tallycut::CuttingPart& p : g.parts)
                    lengths.push_back(p.length);
    }
    for (const std::string& file : listed)
        fs::remove(file);
    std::shuffle(lengths.begin(), lengths.end(), random);
    lengths.resize(count);
    return lengths;
}

std::vector<double> RandomFrames(std::mt19937& random, std::size_t count)
{
    const double stiles[] = {26, 29, 29.9375, 30, 36, 42};
    std::uniform_int_distribution<int> sixteenths(9 * 16, 45 * 16);
    std::vector<double> lengths;
    for (std::size_t i = 0; i < count; ++i)
        lengths.push_back(random() % 3 == 0 ? stiles[random() % 6] : sixteenths(random) / 16.0);
    return lengths;
}

void TimeBoardGroups(const fs::path& folder)
{
    std::printf("\n%-12s %6s %8s %10s %10s\n", "face frames", "parts", "proven", "mean", "longest");
    std::mt19937 random(2026);
    for (bool kitchens : {true, false})
        for (std::size_t count : {50, 100, 200, 400}) {
            int proven = 0;
            double total = 0, longest = 0;
            const int groups = 10;
            for (int g = 0; g < groups; ++g) {
                std::vector<double> needs;
                for (double l : kitchens ? KitchenFrames(random, count, folder) : RandomFrames(random, count))
                    needs.push_back(l + kKerf);
                const auto start = std::chrono::steady_clock::now();
                const cutting::BinPacking packing = cutting::PackBins(needs, 96 + kKerf);
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                proven += packing.Proven() ? 1 : 0;
                total += ms;
                longest = std::max(longest, ms);
            }
            std::printf("%-12s %6zu %5d/%-2d %7.1f ms %7.1f ms\n", kitchens ? "kitchens" : "any length", count,
                        proven, groups, total / groups, longest);
        }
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
        pieces.push_back(tallycut::PieceOf(part));
    double longest = 0;
    for (int after = 5; after <= 2560; after *= 2)
        longest = std::max(longest, StopMs(pieces, largest->sheet, std::chrono::milliseconds(after)));
    std::printf("\nthe layout of its largest group (%zu parts), stopped at moments through it, "
                "ended at most %.1f ms after the stop\n",
                pieces.size(), longest);
    TimeBoardGroups(folder);
    fs::remove_all(folder);
    return 0;
}
