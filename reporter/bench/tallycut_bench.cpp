// Times PRODUCE CUTLIST for each of the four list kinds on jobs of 10, 100
// and 1,000 saved cabinets written into a temporary folder, and prints the
// times with their growth from one job size to the next. The cost should
// grow no faster than the number of cabinets (a ratio near 10 per step).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "reporter/bench/benchjob.h"
#include "reporter/core/producecutlist.h"

namespace fs = std::filesystem;
using tallycut::ListKind;

namespace {

// The best of a few runs, in milliseconds.
double TimeMs(const std::vector<std::string>& listed, ListKind kind)
{
    double best = 1e300;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const tallycut::ProduceResult result = tallycut::ProduceCutList(listed, kind);
        const auto stop = std::chrono::steady_clock::now();
        if (!std::holds_alternative<std::vector<std::string>>(result)) {
            std::fprintf(stderr, "refused: %s\n", std::get<tallycut::Refusal>(result).text.c_str());
            std::exit(1);
        }
        best = std::min(best, std::chrono::duration<double, std::milli>(stop - start).count());
    }
    return best;
}

}  // namespace

int main()
{
    const fs::path folder = benchjob::TemporaryFolder("tallycut-bench");

    const std::vector<std::pair<ListKind, const char*>> kinds{{ListKind::FaceFrames, "face frames"},
                                                              {ListKind::DoorsAndFronts, "doors/fronts"},
                                                              {ListKind::CabinetBoxes, "cabinet boxes"},
                                                              {ListKind::DrawerBoxes, "drawer boxes"}};
    std::printf("%-10s", "cabinets");
    for (const auto& [kind, name] : kinds)
        std::printf("%16s", name);
    std::printf("%16s\n", "all four");

    std::vector<double> previous;
    for (int count : {10, 100, 1000}) {
        const fs::path job = folder / std::to_string(count);
        fs::create_directory(job);
        const std::vector<std::string> listed = benchjob::WriteJob(job, count);
        std::vector<double> times;
        for (const auto& [kind, name] : kinds)
            times.push_back(TimeMs(listed, kind));
        double total = 0;
        for (double t : times)
            total += t;
        times.push_back(total);

        std::printf("%-10d", count);
        for (double t : times)
            std::printf("%13.3f ms", t);
        std::printf("\n");
        if (!previous.empty()) {
            std::printf("%-10s", "  ratio");
            for (std::size_t i = 0; i < times.size(); ++i)
                std::printf("%16.1f", times[i] / previous[i]);
            std::printf("   (cabinets x10)\n");
        }
        previous = times;
    }
    fs::remove_all(folder);
    return 0;
}
