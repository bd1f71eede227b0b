// Times vevora's PROCESS and both parts lists for jobs of 10, 100 and 1,000
// listed files (cabinets of every kind as vlwin325 saves them and additional
// doors, written into a temporary folder), and prints the times and how they
// grow.
// Run: cmake --build build --target vevora_bench && build/bin/vevora_bench

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include <unistd.h>

#include "common/core/cabinetrecord.h"
#include "main/testsupport/savedcabinets.h"
#include "paneldoors/core/cabinetlist.h"
#include "paneldoors/core/job.h"
#include "paneldoors/core/masterlist.h"
#include "paneldoors/core/panelrecords.h"
#include "paneldoors/tests/vevorarecords.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// File i of a job: a rotation of base, stacked-drawer, outside-corner and
// overhead cabinets as vlwin325 saves them, and additional doors, with sizes
// that vary so that the master tables grow with the job.
std::string WriteListedFile(const fs::path& dir, int i) {
    const float step = 0.125f * static_cast<float>(i % 211);
    const std::string id = "CAB" + std::to_string(i);
    if (i % 5 == 4) {
        vevora::AdditionalDoorRecord d;
        d.AdditionalDoorId = "D" + std::to_string(i % 10000000);
        d.AdditionalDoorCount = 2;
        d.AdditionalFrontCount = 1;
        d.AdditionalDoorWidth = 14 + step;
        d.AdditionalDoorHeight = 30;
        d.AdditionalFrontWidth = 14 + step;
        d.AdditionalFrontHeight = 6;
        const fs::path p = dir / (id + ".CDD");
        vevora::WriteAdditionalDoor(p, d);
        return p.string();
    }
    using namespace savedcabinets;
    orbeny::CabinetFileRecord r;
    switch (i % 5) {
    case 0: r = BaseCabinet("S", 30 + 2 * step, 2); break;
    case 1: r = StackedDrawerCabinet(12 + step, 3, 5.5f, 10); break;
    case 2: r = OutsideCornerCabinet(24, 12 + step, "L"); break;
    default: r = OverheadCabinet("S", 30 + 2 * step, 2, 24 + step); break;
    }
    const fs::path p = dir / (id + ".CBD");
    WriteCabinet(p, r);
    return p.string();
}

struct Times {
    double process = 0, cabinetList = 0, masterList = 0;
    double total() const { return process + cabinetList + masterList; }
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The best of several runs of each step.
Times Measure(const std::vector<std::string>& lines, int repeats) {
    const vevora::PanelDoorStandards standards = vevoratest::WorkedStandards("R", "S");
    const vevora::JobOptions options{true, true, true};
    Times best{1e300, 1e300, 1e300};
    std::size_t rows = 0;
    for (int r = 0; r < repeats; ++r) {
        const auto t0 = Clock::now();
        auto processed = vevora::ProcessJob(lines, standards, options);
        const auto t1 = Clock::now();
        const auto& job = std::get<vevora::ProcessedJob>(processed);
        const vevora::CabinetPartsList list = vevora::BuildCabinetPartsList(job);
        const auto t2 = Clock::now();
        const std::vector<std::string> master = vevora::BuildMasterPartsList(job);
        const auto t3 = Clock::now();
        rows += list.rows.size() + master.size();
        best.process = std::min(best.process, Ms(t1 - t0));
        best.cabinetList = std::min(best.cabinetList, Ms(t2 - t1));
        best.masterList = std::min(best.masterList, Ms(t3 - t2));
    }
    if (rows == 0) std::puts("no rows");
    return best;
}

}  // namespace

int main() {
    const fs::path dir = fs::temp_directory_path() / ("vevora_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::vector<std::string> lines;
    std::printf("%10s %12s %16s %14s %12s %8s %14s\n", "cabinets", "PROCESS ms", "per-cabinet ms",
                "master ms", "total ms", "ratio", "us / cabinet");
    Times previous;
    for (const int n : {10, 100, 1000}) {
        while (static_cast<int>(lines.size()) < n) lines.push_back(WriteListedFile(dir, static_cast<int>(lines.size())));
        const Times t = Measure(lines, 20);
        const double ratio = previous.total() > 0 ? t.total() / previous.total() : 0;
        std::printf("%10d %12.3f %16.3f %14.3f %12.3f %8s %14.2f\n", n, t.process, t.cabinetList, t.masterList,
                    t.total(), ratio > 0 ? (std::to_string(ratio).substr(0, 5) + "x").c_str() : "-",
                    1000 * t.total() / n);
        previous = t;
    }
    std::puts("ratio: total time against the job ten times smaller (10x means cost grows with the number of cabinets).");
    fs::remove_all(dir);
    return 0;
}
