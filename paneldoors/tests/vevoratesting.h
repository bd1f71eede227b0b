#pragma once
// Fixtures shared by vevora's core tests: the standards of the worked
// examples, saved cabinets as vlwin325's saves write them, a folder per test
// and list lines placed by column.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <unistd.h>

#include "common/core/cabinetrecord.h"
#include "common/core/programfolder.h"
#include "paneldoors/core/job.h"
#include "paneldoors/core/panelrecords.h"

namespace vevora {

inline void PrintTo(const PartGroup& g, std::ostream* os) {
    *os << "{" << g.StileQty << ", " << g.StileLength << ", " << g.CenterStileQty << ", "
        << g.CenterStileLength << ", " << g.TopRailQty << ", " << g.BottomRailQty << ", " << g.RailLength
        << ", " << g.CenterRailQty << ", " << g.CenterRailLength << ", " << g.PanelQty << ", "
        << g.PanelWidth << ", " << g.PanelHeight << "}";
}

inline void PrintTo(const CabinetSizes& s, std::ostream* os) {
    *os << "{doors " << s.doorCount << " of " << s.doorWidth << " x " << s.doorHeight << ", front width "
        << s.frontWidth << ", fronts";
    for (const FrontGroupSize& f : s.fronts) *os << " " << f.count << " of " << f.height;
    *os << ", corner " << s.leftDoorWidth << " / " << s.rightDoorWidth << "}";
}

}  // namespace vevora

namespace vevoratest {

// Door standards of the worked examples: stile 2 1/4, top rail 2 1/4, bottom
// rail 2 1/2, centre stile 2, centre rail 2 1/2, at most 24 wide and 30 high
// without centre members; fronts: stile and rails 2 1/4, centre members
// 2 1/2, at most 12 by 10; cutter depth 3/8, panel clearance 1/8.
inline vevora::PanelDoorStandards WorkedStandards(const char* doorLetter = "R", const char* frontLetter = "R") {
    vevora::PanelDoorStandards s;
    s.DoorStileWidth = 2.25f;
    s.DoorTopRailWidth = 2.25f;
    s.DoorBottomRailWidth = 2.5f;
    s.DoorCenterStileWidth = 2;
    s.DoorCenterRailWidth = 2.5f;
    s.DoorConstruction = doorLetter;
    s.FrontStileWidth = 2.25f;
    s.FrontTopRailWidth = 2.25f;
    s.FrontBottomRailWidth = 2.25f;
    s.FrontCenterStileWidth = 2.5f;
    s.FrontCenterRailWidth = 2.5f;
    s.FrontConstruction = frontLetter;
    s.CutterDepth = 0.375f;
    s.PanelClearance = 0.125f;
    s.DoorMaxWidth = 24;
    s.DoorMaxHeight = 30;
    s.FrontMaxWidth = 12;
    s.FrontMaxHeight = 10;
    return s;
}

// The members vevora reads, as the saves fill them. A base save writes the
// number of openings, the drawer opening height, the door and drawer-front
// sizes; for an outside corner NUMOPENS (member 12) holds the right side
// depth and the two door widths are members 63 and 64.
inline orbeny::CabinetFileRecord BaseCabinet(std::string_view id, std::string_view type, float openings,
                                             float doorWidth, float doorHeight, float drawerOpening,
                                             float drawerFront) {
    orbeny::CabinetFileRecord r;
    r.JobName = "SMITH";
    r.CabinetId = id;
    r.CabinetOrientation = "B";
    r.CabinetType = orbeny::StoredTypeCode(type);
    r.DataSource = "S";
    r.OpeningCount = openings;
    r.DrawerOpeningHeight = drawerOpening;
    r.DoorWidth = doorWidth;
    r.DoorHeight = doorHeight;
    r.DrawerFrontHeight = drawerFront;
    return r;
}

inline orbeny::CabinetFileRecord OutsideCorner(std::string_view id, float leftWidth, float rightWidth,
                                               float doorHeight, float drawerOpening, float drawerFront) {
    orbeny::CabinetFileRecord r = BaseCabinet(id, "OC", 24, 0, doorHeight, drawerOpening, drawerFront);
    r.OcLeftDoorWidth = leftWidth;
    r.OcRightDoorWidth = rightWidth;
    return r;
}

// A stacked-drawer save: members 12 and 54 both hold the number of drawers
// below the top one (the bottom drawer included), 53 the bottom drawer's
// height, 58 the front width, 60 to 62 the three front heights.
inline orbeny::CabinetFileRecord StackedDrawer(std::string_view id, float frontWidth, float topDrawer,
                                               float topFront, float remaining, float remainingFront,
                                               float bottomDrawer, float bottomFront) {
    orbeny::CabinetFileRecord r = BaseCabinet(id, "SD", remaining, frontWidth, 0, topDrawer, topFront);
    r.RemainingDrawerCount = remaining;
    r.BottomDrawerHeight = bottomDrawer;
    r.RemainingDrawerFrontHeight = remainingFront;
    r.BottomDrawerFrontHeight = bottomFront;
    return r;
}

// An overhead save keeps the base standards' drawer opening height (member
// 19) and their zero drawer-front height.
inline orbeny::CabinetFileRecord Overhead(std::string_view id, std::string_view type, float openings,
                                          float doorWidth, float doorHeight) {
    orbeny::CabinetFileRecord r = BaseCabinet(id, type, openings, doorWidth, doorHeight, 5, 0);
    r.CabinetOrientation = "O";
    return r;
}

inline vevora::AdditionalDoorRecord AdditionalDoor(std::string_view id, std::int16_t doors, float doorWidth,
                                                   float doorHeight, std::int16_t fronts, float frontHeight,
                                                   float frontWidth) {
    vevora::AdditionalDoorRecord d;
    d.AdditionalDoorId = id;
    d.AdditionalDoorCount = doors;
    d.AdditionalDoorWidth = doorWidth;
    d.AdditionalDoorHeight = doorHeight;
    d.AdditionalFrontCount = fronts;
    d.AdditionalFrontHeight = frontHeight;
    d.AdditionalFrontWidth = frontWidth;
    return d;
}

// Tests that write files: ctest gives each test program a program folder of
// its own; run by hand, the program takes one in the temporary folder rather
// than the user's.
class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("ORBENY_ROOT");
        if (!root || !*root) {
            const auto temp = std::filesystem::temp_directory_path() / ("vevora-core-tests-" + std::to_string(::getpid()));
            ::setenv("ORBENY_ROOT", temp.c_str(), 1);
        }
    }
};

// A folder of its own under the test's program folder, emptied first.
class JobFolderTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = orbeny::ProgramFolder::Root() / "jobs" / (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }

    std::string Save(const std::string& name, const orbeny::CabinetFileRecord& r) const {
        EXPECT_TRUE(orbeny::WriteCabinetRecord(dir_ / name, r).ok);
        return (dir_ / name).string();
    }
    std::string Save(const std::string& name, const vevora::AdditionalDoorRecord& d) const {
        EXPECT_TRUE(vevora::WriteAdditionalDoor(dir_ / name, d).ok);
        return (dir_ / name).string();
    }

    std::filesystem::path dir_;
};

inline std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// A line with each text starting at its column (counted from 1), blanks
// before; columns must grow.
inline std::string At(std::initializer_list<std::pair<std::size_t, std::string_view>> cells) {
    std::string line;
    for (const auto& [column, text] : cells) {
        EXPECT_LT(line.size(), column) << "texts overlap at column " << column;
        line.resize(column - 1, ' ');
        line += text;
    }
    return line;
}

// A per-cabinet row: the quantity text from column 10 (a one-digit count has
// its digit in column 11), the first size from 16, the X in 32, the second
// size from 38, the name from 52.
inline std::string Wide(std::string_view q, std::string_view a, std::string_view b, std::string_view name) {
    return At({{10, q}, {16, a}, {32, "X"}, {38, b}, {52, name}});
}

// A master-list row: X in column 30, second size from 34, name from 48.
inline std::string Narrow(std::string_view q, std::string_view a, std::string_view b, std::string_view name) {
    return At({{10, q}, {16, a}, {30, "X"}, {34, b}, {48, name}});
}

// The title row of an entry: 6 blanks and the name with its padding.
inline std::string Title(std::string_view name, std::size_t width) {
    return Blanks(6) + std::string(name) + Blanks(width - name.size());
}

// The job of a run that must not be refused.
inline vevora::ProcessedJob Processed(std::variant<vevora::ProcessedJob, vevora::Refusal> r) {
    if (const auto* refusal = std::get_if<vevora::Refusal>(&r)) {
        ADD_FAILURE() << refusal->text;
        return {};
    }
    return std::get<vevora::ProcessedJob>(std::move(r));
}

}  // namespace vevoratest
