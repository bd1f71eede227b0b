// Our sheet layouts against maxrects-packer, a general-purpose 2D packing
// library (npm), run by node on random kitchens: the same parts of each
// material, the kerf as the spacing between parts, the sheet less its trim,
// no turning (the grain is kept). The library need not cut through; ours
// must, and still uses no more sheets in any material and fewer over all the
// kitchens. The table shows both beside the area lower bound.
//
// Debian's libnest2d was tried first: its no-fit-polygon placer throws on
// rectangles ("Error while merging geometries!") and its bottom-left placer
// reports one bin for parts that fill several.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "main/testsupport/savedcabinets.h"
#include "reporter/core/cuttingjob.h"

namespace fs = std::filesystem;
using namespace tallycut;

namespace {

// A kitchen of 10 to 40 cabinets as a shop draws them: base cabinets in
// three-inch steps with a few corners and blind ends, drawer stacks, wall
// cabinets 30 to 42 high and short ones over the refrigerator.
std::vector<orbeny::CabinetFileRecord> Kitchen(std::mt19937& random)
{
    using namespace savedcabinets;
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const int count = pick(10, 40);
    std::vector<orbeny::CabinetFileRecord> cabinets;
    for (int i = 0; i < count; ++i) {
        const int kind = pick(0, 99);
        const float length = 3.0f * static_cast<float>(pick(4, 16));  // 12 to 48
        const float openings = length <= 21 ? 1.0f : length <= 36 ? 2.0f : 3.0f;
        if (kind < 40)
            cabinets.push_back(BaseCabinet("S", length, openings));
        else if (kind < 45)
            cabinets.push_back(BaseCabinet("C", std::max(length, 36.0f), 2));
        else if (kind < 50)
            cabinets.push_back(BaseCabinet("BE", std::max(length, 39.0f), 1, 24));
        else if (kind < 60)
            cabinets.push_back(StackedDrawerCabinet(std::min(length, 24.0f), 3, 5.5f, pick(0, 1) ? 10.0f : 0.0f));
        else if (kind < 90)
            cabinets.push_back(OverheadCabinet("S", length, openings, 30.0f + 6.0f * static_cast<float>(pick(0, 2))));
        else if (kind < 95)
            cabinets.push_back(OverheadCabinet("S", std::max(length, 30.0f), 2, 15));
        else
            cabinets.push_back(OverheadCabinet("BE", std::max(length, 36.0f), 1, 30, 12));
    }
    return cabinets;
}

// The sheets maxrects-packer uses for each group, in 64ths of an inch (every
// size here is a multiple of 1/64). It keeps parts a spacing apart and lets
// them touch the bin's edge, as the saw does with the kerf and the trim.
std::vector<std::size_t> LibrarySheets(const std::vector<const MaterialGroup*>& groups, const fs::path& folder)
{
    const auto units = [](double inches) { return std::to_string(std::llround(inches * 64)); };
    std::string json = "[";
    for (const MaterialGroup* group : groups) {
        const cutting::SheetStock& s = group->sheet;
        json += (json.size() > 1 ? "," : "") + std::string("{\"width\":") + units(s.width - 2 * s.trim) +
                ",\"length\":" + units(s.length - 2 * s.trim) + ",\"spacing\":" + units(s.kerf) + ",\"parts\":[";
        // Each part as its grain lies: across, then along the sheet's length.
        for (std::size_t i = 0; i < group->parts.size(); ++i) {
            const cutting::Piece piece = PieceOf(group->parts[i]);
            json += (i ? ",[" : "[") + units(piece.width) + "," + units(piece.length) + "]";
        }
        json += "]}";
    }
    json += "]";
    const fs::path input = folder / "groups.json";
    std::FILE* file = std::fopen(input.c_str(), "w");
    EXPECT_NE(file, nullptr);
    if (!file)
        return {};
    std::fputs(json.c_str(), file);
    std::fclose(file);

    const char* source = std::getenv("ORBENY_TEST_DATA");
    EXPECT_NE(source, nullptr) << "ORBENY_TEST_DATA names the source folder";
    const std::string command = "node '" + (fs::path(source ? source : ".") / "reporter/tests/packing/maxrects.mjs").string() +
                                "' < '" + input.string() + "'";
    std::FILE* out = ::popen(command.c_str(), "r");
    std::vector<std::size_t> sheets;
    unsigned long n = 0;
    while (out && std::fscanf(out, "%lu", &n) == 1)
        sheets.push_back(n);
    EXPECT_EQ(out ? ::pclose(out) : -1, 0)
        << command << "\n(scripts/setup.sh installs node and the library into reporter/tests/packing)";
    EXPECT_EQ(sheets.size(), groups.size());
    sheets.resize(groups.size());
    return sheets;
}

std::size_t AreaBound(const MaterialGroup& group)
{
    double area = 0;
    for (const CuttingPart& p : group.parts)
        area += static_cast<double>(p.width) * p.length;
    const cutting::SheetStock& s = group.sheet;
    return static_cast<std::size_t>(std::ceil(area / ((s.width - 2 * s.trim) * (s.length - 2 * s.trim)) - 1e-9));
}

TEST(ComparePackingLibrary, FewerSheetsThanMaxrectsPacker)
{
    const fs::path folder = fs::temp_directory_path() / ("tallycut-compare-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::mt19937 random(41);
    std::size_t oursTotal = 0, libraryTotal = 0, boundTotal = 0;
    std::printf("%-8s %-9s %-10s %6s %6s %8s %6s\n", "kitchen", "cabinets", "thickness", "parts", "ours",
                "library", "bound");
    for (int kitchen = 1; kitchen <= 12; ++kitchen) {
        std::vector<std::string> listed;
        const std::vector<orbeny::CabinetFileRecord> cabinets = Kitchen(random);
        for (std::size_t i = 0; i < cabinets.size(); ++i) {
            const fs::path file = folder / ("K" + std::to_string(kitchen) + "-" + std::to_string(i) + ".cbd");
            savedcabinets::WriteCabinet(file, cabinets[i]);
            listed.push_back(file.string());
        }
        const auto result = LayOutCuttingJob(listed, CuttingSettings{});
        ASSERT_TRUE(std::holds_alternative<CuttingJob>(result));
        std::vector<const MaterialGroup*> groups;
        for (const MaterialGroup& group : std::get<CuttingJob>(result).groups)
            if (group.stock == StockKind::Sheet)
                groups.push_back(&group);
        const std::vector<std::size_t> library = LibrarySheets(groups, folder);
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const MaterialGroup& group = *groups[g];
            ASSERT_TRUE(group.layout.unplaced.empty());
            const std::size_t ours = group.layout.plans.size();
            const std::size_t bound = AreaBound(group);
            std::printf("%-8d %-9zu %-10g %6zu %6zu %8zu %6zu\n", kitchen, cabinets.size(), group.thickness,
                        group.parts.size(), ours, library[g], bound);
            EXPECT_LE(ours, library[g]) << "kitchen " << kitchen << ", thickness " << group.thickness;
            oursTotal += ours;
            libraryTotal += library[g];
            boundTotal += bound;
        }
    }
    std::printf("%-8s %-9s %-10s %6s %6zu %8zu %6zu\n", "all", "", "", "", oursTotal, libraryTotal, boundTotal);
    EXPECT_LT(oursTotal, libraryTotal);
    fs::remove_all(folder);
}

}  // namespace
