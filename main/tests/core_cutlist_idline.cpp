// The cabinet ID's line of the entered data, which the three cut-list
// printouts share: an ID too long for the list's 80 columns continues under
// its start, broken at a blank where it has one. Written out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/frame/core/cutlistprintout.h"
#include "printitems_testing.h"

namespace vlwin {
namespace {

using printtest::Lines;

// 31 characters from column 5: the ID starts at column 36, and 45 of its
// characters reach column 80.
const std::string kLabel = "Cabinet ID------------------:  ";

std::vector<std::string> IdLine(const std::string& id)
{
    orbeny::PrintItems p;
    AddIdLine(p, kLabel, id);
    return Lines(p.Take());
}

std::string Times(int count, char c) { return std::string(std::size_t(count), c); }

TEST(CutListIdLine, ContinuesUnderItsStartWithinTheListsColumns)
{
    const std::string label = "tab 5 [" + kLabel + "]";
    const std::string nine = "WORD WORD WORD WORD WORD WORD WORD WORD WORD";  // 44
    struct Case {
        const char* what;
        std::string id;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"short", "B1", {label + "[B1]"}},
        {"empty", "", {label + "[]"}},
        {"45 characters reach column 80", Times(45, 'X'), {label + "[" + Times(45, 'X') + "]"}},
        {"the 50 of the record, broken at the blank before the word that passes column 80",
         "KITCHEN SINK BASE 36 WIDE LEFT OF THE RANGE WALL 2",
         {label + "[KITCHEN SINK BASE 36 WIDE LEFT OF THE RANGE]", "tab 36 [WALL 2]"}},
        {"a word ending at column 80 stays on the line", Times(45, 'X') + " YZ",
         {label + "[" + Times(45, 'X') + "]", "tab 36 [YZ]"}},
        {"the blanks at the break are not printed", Times(40, 'A') + "     " + Times(10, 'B'),
         {label + "[" + Times(40, 'A') + "]", "tab 36 [" + Times(10, 'B') + "]"}},
        {"no blank: broken at column 80", "SINKBASE36-LEFTOFRANGE-NORTHWALL-KITCHEN-JOB2027K1",
         {label + "[SINKBASE36-LEFTOFRANGE-NORTHWALL-KITCHEN-JOB2]", "tab 36 [027K1]"}},
        {"a word longer than the room: broken at column 80", Times(46, 'X') + " YZ",
         {label + "[" + Times(45, 'X') + "]", "tab 36 [X YZ]"}},
        {"blanks before a long word only: broken at column 80", "   " + Times(47, 'X'),
         {label + "[   " + Times(42, 'X') + "]", "tab 36 [XXXXX]"}},
        {"blanks past column 80 make no line", Times(44, 'X') + "      ", {label + "[" + Times(44, 'X') + "]"}},
        {"as many lines as it takes", nine + " " + nine + " WORD WORD ",
         {label + "[" + nine + "]", "tab 36 [" + nine + "]", "tab 36 [WORD WORD ]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IdLine(c.id), c.lines);
    }
}

} // namespace
} // namespace vlwin
