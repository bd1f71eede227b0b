#pragma once
// Fixtures shared by vevora's core tests: the standards of the worked
// examples and additional doors (vevorarecords.h), a folder per test and list
// lines placed by column.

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
#include "common/testsupport/core/testtext.h"
#include "paneldoors/core/job.h"
#include "paneldoors/core/panelrecords.h"
#include "paneldoors/tests/vevorarecords.h"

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
    *os << ", corner " << s.leftDoorWidth << " / " << s.rightDoorWidth << ", " << s.cornerDoorCount
        << " door(s) a face}";
}

}  // namespace vevora

namespace vevoratest {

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

using testtext::Blanks;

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
