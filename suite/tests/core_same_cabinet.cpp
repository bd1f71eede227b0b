// The same cabinets through the three programs. Each cabinet is entered in
// vlwin325 (its cut list) and saved there (the record its save writes); the
// saved file is then listed alone in Tallycut (its four master lists) and in
// vevora (its parts list). Every part that two programs both list must come
// out with the same sizes and count for that cabinet; a part one program
// lists and the other leaves out is a difference too.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "common/core/cabinetrecord.h"
#include "main/base/core/basecutlist.h"
#include "main/frame/core/singles.h"
#include "main/overhead/core/overheadcutlist.h"
#include "main/stackeddrawer/core/sdcutlist.h"
#include "main/testsupport/savedcabinets.h"
#include "paneldoors/core/cabinetlist.h"
#include "paneldoors/core/job.h"
#include "paneldoors/tests/vevoratesting.h"
#include "reporter/core/producecutlist.h"
#include "reporter/tests/listlines.h"

namespace fs = std::filesystem;

namespace {

// ---- the names of the rows --------------------------------------------------

// What each program calls a part, to one name for all three.
const std::map<std::string, std::string> kVlwinParts = {
    {"Ends", "end"}, {"Left End", "end"}, {"Right End", "end"},
    {"Partition(s)", "partition"},
    {"Short Partition(s)", "short partition"}, {"Short Partition", "short partition"},
    {"Runner Supports", "short partition"},
    {"Floor", "floor"},
    {"Kick", "kick"}, {"Left Kick", "kick"}, {"Right Kick", "kick"},
    {"Bottom Brace", "bottom brace"},
    {"Nailer", "nailer"}, {"Back Braces", "nailer"}, {"Upper Nailer", "nailer"}, {"Lower Nailer", "nailer"},
    {"Back", "back"},
    {"Top and Bottom", "top and bottom"},
    {"Top Supports", "top support"},
    {"Stiles", "stile"}, {"Stile", "stile"},
    {"Center Stile(s)", "center stile"},
    {"Corner Stile", "corner stile"},
    {"Blind Corner Stile", "blind-end stile"}, {"Blind Stile", "blind-end stile"},
    {"Apron", "apron"}, {"Left Apron", "apron"}, {"Right Apron", "apron"},
    {"Top Rail", "top rail"},
    {"Bottom Rail", "bottom rail"}, {"Left Bottom Rail", "bottom rail"}, {"Right Bottom Rail", "bottom rail"},
    {"Bottom Rail(s)", "bottom rail"},
    {"Rail(s)", "rail"}, {"Left Rail", "rail"}, {"Right Rail", "rail"},
    {"Drawer Sides", "drawer side"},
    {"Drawer Ends", "drawer end"},
    {"Drawer Bottom(s)", "drawer bottom"}, {"Drawer Bottom", "drawer bottom"},
    {"Door(s)", "door"}, {"Left Door", "door"}, {"Right Door", "door"},
    {"Drawer Front(s)", "drawer front"}, {"Drawer Front", "drawer front"},
    {"Left Drawer Front", "drawer front"}, {"Right Drawer Front", "drawer front"},
    {"Left False Front", "drawer front"}, {"Right False Front", "drawer front"},
};

const std::map<std::pair<tallycut::ListKind, std::string>, std::string> kTallycutParts = {
    {{tallycut::ListKind::CabinetBoxes, "Ends"}, "end"},
    {{tallycut::ListKind::CabinetBoxes, "Partitions"}, "partition"},
    {{tallycut::ListKind::CabinetBoxes, "Short Partitions"}, "short partition"},
    {{tallycut::ListKind::CabinetBoxes, "Floors"}, "floor"},
    {{tallycut::ListKind::CabinetBoxes, "Kicks"}, "kick"},
    {{tallycut::ListKind::CabinetBoxes, "Bottom Braces"}, "bottom brace"},
    {{tallycut::ListKind::CabinetBoxes, "Nailers"}, "nailer"},
    {{tallycut::ListKind::CabinetBoxes, "Backs"}, "back"},
    {{tallycut::ListKind::CabinetBoxes, "Tops & Bottoms"}, "top and bottom"},
    {{tallycut::ListKind::CabinetBoxes, "Top Supports"}, "top support"},
    {{tallycut::ListKind::FaceFrames, "Stiles"}, "stile"},
    {{tallycut::ListKind::FaceFrames, "Center Stiles"}, "center stile"},
    {{tallycut::ListKind::FaceFrames, "Corner Stiles"}, "corner stile"},
    {{tallycut::ListKind::FaceFrames, "Blind-end Stiles"}, "blind-end stile"},
    {{tallycut::ListKind::FaceFrames, "Aprons"}, "apron"},
    {{tallycut::ListKind::FaceFrames, "Top Rails"}, "top rail"},
    {{tallycut::ListKind::FaceFrames, "Bottom Rails"}, "bottom rail"},
    {{tallycut::ListKind::FaceFrames, "Rails"}, "rail"},
    {{tallycut::ListKind::DrawerBoxes, "Sides"}, "drawer side"},
    {{tallycut::ListKind::DrawerBoxes, "Ends"}, "drawer end"},
    {{tallycut::ListKind::DrawerBoxes, "Bottoms"}, "drawer bottom"},
    {{tallycut::ListKind::DoorsAndFronts, "Doors"}, "door"},
    {{tallycut::ListKind::DoorsAndFronts, "Drawer Fronts"}, "drawer front"},
};

const std::map<std::string, std::string> kVevoraParts = {
    {"DOORS", "door"}, {"DOOR", "door"}, {"FRONTS", "drawer front"},
};

// ---- reading a list ------------------------------------------------------------

// A part's two sizes in 64ths, the smaller first: the programs write some
// pairs (an outside corner's floor) in the other order.
using Sizes = std::pair<long, long>;
// Every part of one name in one cabinet: its count for each pair of sizes.
using Counts = std::map<Sizes, double>;
using Parts = std::map<std::string, Counts>;

bool IsNumber(const std::string& token)
{
    return !token.empty() && token.find_first_not_of("-0123456789/") == std::string::npos;
}

// An inch text (" 23 1/4 ", "-1 3/4 ") in 64ths.
long Sixtyfourths(const std::vector<std::string>& tokens)
{
    double inches = 0;
    for (const std::string& t : tokens) {
        const std::size_t slash = t.find('/');
        inches += slash == std::string::npos ? std::stod(t) : std::stod(t.substr(0, slash)) / std::stod(t.substr(slash + 1));
    }
    return std::lround(inches * 64);
}

// The rows of a list as (name, count, sizes); lines with no single "X"
// between two sizes (titles, empty lines, Tallycut's whole drawer boxes) are
// no part rows. Every row's quantity cell starts in column 10: a blank cell
// is a count of 0, which lists nothing.
struct Row {
    std::string name;
    double count;
    Sizes sizes;
};

std::vector<Row> ReadRows(const std::vector<std::string>& lines)
{
    std::vector<Row> rows;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::vector<std::string> tokens;
        for (std::string t; in >> t;)
            tokens.push_back(t);
        if (std::count(tokens.begin(), tokens.end(), "X") != 1)
            continue;
        const bool blankCount = line.size() < 15 || line.substr(9, 6).find_first_not_of(' ') == std::string::npos;
        std::size_t next = 0;
        const double count = blankCount ? 0 : std::stod(tokens[next++]);
        std::vector<std::string> first, second;
        while (tokens[next] != "X")
            first.push_back(tokens[next++]);
        ++next;
        while (next < tokens.size() && IsNumber(tokens[next]))
            second.push_back(tokens[next++]);
        std::string name;
        for (; next < tokens.size(); ++next)
            name += (name.empty() ? "" : " ") + tokens[next];
        const long a = Sixtyfourths(first), b = Sixtyfourths(second);
        if (count != 0)
            rows.push_back({name, count, {std::min(a, b), std::max(a, b)}});
    }
    return rows;
}

std::string Describe(const Counts& counts)
{
    std::ostringstream out;
    for (const auto& [sizes, count] : counts)
        out << " " << count << " of " << sizes.first / 64.0 << " x " << sizes.second / 64.0 << ";";
    return counts.empty() ? " none" : out.str();
}

// ---- the shop ------------------------------------------------------------------
// Its standards files are savedcabinets' Template() ("BSSTNDRD.DAT", the
// record every save starts from) and OverheadStandards() ("OHSTNDRD.DAT").

// The construction standards as ACCEPT takes them from the two files.
vlwin::ConstructionStandards Standards(orbeny::Orientation orientation, orbeny::CabinetType type)
{
    return savedcabinets::Accepted(orientation, type).standards();
}

// ---- a cabinet in vlwin325 --------------------------------------------------------

struct Entered {
    std::vector<std::string> cutList;   // vlwin325's list
    orbeny::CabinetFileRecord saved;    // what its save writes
};

template <class List, class Result>
std::vector<std::string> ListedLines(const Result& result)
{
    if (const auto* refused = std::get_if<vlwin::CutListRefusal>(&result)) {
        ADD_FAILURE() << "vlwin325 refused the cut list: " << refused->refusal.text;
        return {};
    }
    return std::get<List>(result).lines;
}

// A base cabinet 30 long, 34 1/2 high, 24 deep, two openings, from the
// standards; `change` alters the boxes and the values they keep.
Entered Base(const std::string& type, const std::function<void(vlwin::BaseCutListInput&)>& change = {})
{
    vlwin::BaseCutListInput in;
    in.CabinetType = orbeny::ParseCabinetType(type);
    in.standards() = Standards(orbeny::Orientation::Base, in.CabinetType);
    in.DataSource = orbeny::DataSource::Standards;
    in.JobName = "SMITH KITCHEN";
    vlwin::BaseBoxTexts& b = in.boxes;
    b.CABID = "K1";
    b.CABLGTH = " 30";
    b.CABHGT = " 34.5";
    b.CABDPTH = " 24";
    b.NUMOPENS = " 2";
    b.SWIDTH = " 1.5";
    b.CSWIDTH = " 2";
    b.APRONHGT = " 1.5";
    b.BRHGT = " 1.5";
    b.KICKHGT = " 4";
    b.DOHGT = " 5.5";
    b.BMATTHCK = " .75";
    b.DOOROVLY = " .5";
    b.CCDPTH = orbeny::IsBlindEnd(in.CabinetType) ? " 24" : " 0";
    if (change)
        change(in);
    // Leaving these boxes keeps their numbers program-wide.
    in.ApronHeight = vlwin::BoxSingle(b.APRONHGT);
    in.DrawerOpeningHeight = vlwin::BoxSingle(b.DOHGT);
    in.BoxMaterialThickness = vlwin::BoxSingle(b.BMATTHCK);
    if (in.CabinetType == orbeny::CabinetType::OutsideCorner)
        in.DrawerPosition = orbeny::ParseSide(b.CABLGTH);

    Entered e;
    vlwin::BaseWorkValues work;
    e.cutList = ListedLines<vlwin::BaseCutList>(vlwin::ProduceBaseCutList(in, work).outcome);

    vlwin::BaseSaveInput save;
    save.standards() = in.standards();
    save.boxes = b;
    save.CabinetType = in.CabinetType;
    save.CabinetOrientation = orbeny::Orientation::Base;
    save.DataSource = in.DataSource;
    save.DrawerPosition = in.DrawerPosition;
    e.saved = savedcabinets::SaveBase(save, work.values());
    return e;
}

// An outside corner 24 deep on the left and 18 on the right.
Entered OutsideCorner(const char* drawerSide, const std::function<void(vlwin::BaseCutListInput&)>& change = {})
{
    return Base("OC", [&](vlwin::BaseCutListInput& in) {
        in.boxes.CABLGTH = drawerSide;
        in.boxes.NUMOPENS = " 18";
        if (change)
            change(in);
    });
}

// A stacked-drawer cabinet 18 long with three drawers below the top drawer,
// its stiles wider than the box material. (With stiles no wider, vlwin325
// and Tallycut disagree about the runner supports and nailers of a cabinet
// without a top drawer, a difference these cabinets leave aside.)
Entered Stacked(const char* topDrawer, const char* bottomDrawer)
{
    vlwin::StackedDrawerCutListInput in;
    in.standards() = Standards(orbeny::Orientation::Base, orbeny::CabinetType::StackedDrawer);
    in.DataSource = orbeny::DataSource::Standards;
    in.JobName = "SMITH KITCHEN";
    vlwin::StackedDrawerBoxTexts& b = in.boxes;
    b.CABID = "SD1";
    b.CABLGTH = " 18";
    b.CABHGT = " 34.5";
    b.CABDPTH = " 24";
    b.DOHGT = topDrawer;
    b.NUMOPENS = " 3";
    b.BDH = bottomDrawer;
    b.SWIDTH = " 1.5";
    b.APRONHGT = " 1.5";
    b.CSWIDTH = " 1.5";
    b.BRHGT = " 1.5";
    b.KICKHGT = " 4";
    b.BMATTHCK = " .75";
    b.DOOROVLY = " .5";
    in.ApronHeight = vlwin::BoxSingle(b.APRONHGT);
    in.DrawerOpeningHeight = vlwin::BoxSingle(b.DOHGT);
    in.BoxMaterialThickness = vlwin::BoxSingle(b.BMATTHCK);

    Entered e;
    vlwin::WorkValues work;
    e.cutList = ListedLines<vlwin::StackedDrawerCutList>(vlwin::ProduceStackedDrawerCutList(in, work));

    vlwin::StackedDrawerSaveInput save;
    save.standards() = in.standards();
    save.boxes = b;
    save.CabinetOrientation = orbeny::Orientation::Base;
    save.CabinetType = orbeny::CabinetType::StackedDrawer;
    save.DataSource = in.DataSource;
    e.saved = savedcabinets::SaveStackedDrawer(save, work);
    return e;
}

// A wall cabinet 40 long, 30 high, 12 deep, two openings.
Entered Overhead(const std::string& type, const std::function<void(vlwin::OverheadInput&)>& change = {})
{
    vlwin::OverheadInput in;
    in.CabinetOrientation = orbeny::Orientation::Overhead;
    in.CabinetType = orbeny::ParseCabinetType(type);
    in.DataSource = orbeny::DataSource::Standards;
    in.JobName = "SMITH KITCHEN";
    vlwin::OverheadBoxTexts& b = in.boxes;
    b.CABID = "W1";
    b.CABLGTH = " 40";
    b.CABHGT = " 30";
    b.CABDPTH = " 12";
    b.NUMOPENS = " 2";
    b.SWIDTH = " 1.5";
    b.CSWIDTH = " 2";
    b.TRHGT = " 2";
    b.BRHGT = " 1.5";
    b.BMATTHCK = " .75";
    b.DOOROVLY = " .5";
    b.CCDPTH = type == "BE" ? " 12" : "";
    if (change)
        change(in);
    vlwin::ConstructionStandards standards = Standards(in.CabinetOrientation, in.CabinetType);
    standards.BoxMaterialThickness = vlwin::BoxSingle(b.BMATTHCK);
    if (type == "BE")
        standards.OverheadCornerDepth = vlwin::BoxSingle(b.CCDPTH);

    Entered e;
    vlwin::WorkValues work;
    e.cutList = ListedLines<vlwin::OverheadCutList>(vlwin::ProduceOverheadCutList(in, standards, work));

    e.saved = savedcabinets::SaveOverhead(in, standards, work);
    return e;
}

// ---- the cabinets -------------------------------------------------------------------

struct Case {
    const char* name;
    std::function<Entered()> enter;
    // Tallycut counts the short partitions of these types by a rule of its
    // own, which stays: only their sizes are compared.
    bool ownShortPartitionCount = false;
};

const Case kCases[] = {
    {"base S", [] { return Base("S"); }},
    {"base SS", [] { return Base("SS"); }, true},
    {"base SC", [] { return Base("SC"); }, true},
    {"base C", [] { return Base("C"); }, true},
    {"base BE", [] { return Base("BE", [](auto& in) { in.boxes.CABLGTH = " 42.5"; }); }},
    {"base CBE", [] { return Base("CBE", [](auto& in) { in.boxes.CABLGTH = " 50.5"; }); }, true},
    {"base S, four openings", [] { return Base("S", [](auto& in) { in.boxes.CABLGTH = " 60"; in.boxes.NUMOPENS = " 4"; }); }},
    {"base S, no drawers", [] { return Base("S", [](auto& in) { in.boxes.DOHGT = " 0"; }); }},
    {"base S, no drawer boxes", [] { return Base("S", [](auto& in) { in.DrawerMaterialThickness = 0; }); }},
    {"base S, no back", [] { return Base("S", [](auto& in) { in.BackThickness = 0; }); }},
    {"base S, door overlay 0", [] { return Base("S", [](auto& in) { in.boxes.DOOROVLY = " 0"; }); }},
    {"base BE, door overlay 0", [] {
         return Base("BE", [](auto& in) { in.boxes.CABLGTH = " 42.5"; in.boxes.DOOROVLY = " 0"; }); }},
    // One opening: with more, vlwin325's frames-only list has a bottom rail
    // in each opening where Tallycut has one across the frame, a difference
    // these cabinets leave aside.
    {"base S, frames only", [] {
         return Base("S", [](auto& in) { in.boxes.NUMOPENS = " 1"; in.boxes.BMATTHCK = " 0"; }); }},
    {"base S, frames only, no drawers", [] {
         return Base("S", [](auto& in) {
             in.boxes.NUMOPENS = " 1";
             in.boxes.BMATTHCK = " 0";
             in.boxes.DOHGT = " 0";
         });
     }},
    {"outside corner, drawer left", [] { return OutsideCorner("L"); }},
    {"outside corner, drawer right", [] { return OutsideCorner("R"); }},
    {"outside corner, equal sides", [] { return OutsideCorner("R", [](auto& in) { in.boxes.NUMOPENS = " 24"; }); }},
    {"outside corner, no drawer", [] { return OutsideCorner("L", [](auto& in) { in.boxes.DOHGT = " 0"; }); }},
    {"outside corner, door overlay 0", [] { return OutsideCorner("R", [](auto& in) { in.boxes.DOOROVLY = " 0"; }); }},
    {"outside corner, frames only", [] { return OutsideCorner("L", [](auto& in) { in.boxes.BMATTHCK = " 0"; }); }},
    {"stacked drawer, top and bottom drawers", [] { return Stacked(" 6", " 8"); }},
    {"stacked drawer, top drawer only", [] { return Stacked(" 6", ""); }},
    {"stacked drawer, bottom drawer only", [] { return Stacked(" 0", " 8"); }},
    {"stacked drawer, neither", [] { return Stacked(" 0", " 0"); }},
    {"overhead S", [] { return Overhead("S"); }},
    {"overhead SS", [] { return Overhead("SS"); }},
    {"overhead SC", [] { return Overhead("SC"); }},
    {"overhead C", [] { return Overhead("C"); }},
    {"overhead BE", [] { return Overhead("BE"); }},
    {"overhead S, door overlay 0", [] { return Overhead("S", [](auto& in) { in.boxes.DOOROVLY = " 0"; }); }},
    {"overhead S, frames only", [] { return Overhead("S", [](auto& in) { in.boxes.BMATTHCK = " 0"; }); }},
};

// ---- the three programs -----------------------------------------------------------

// A program's rows added under their part names (the key of a row's name in
// `names`); a row without a part name fails the test.
template <class Names, class Key>
void AddRows(Parts& parts, const char* program, const std::vector<std::string>& lines, const Names& names, Key key)
{
    for (const Row& row : ReadRows(lines)) {
        const auto part = names.find(key(row.name));
        if (part == names.end())
            ADD_FAILURE() << program << " lists a row without a part name: " << row.name;
        else
            parts[part->second][row.sizes] += row.count;
    }
}

std::string AsItStands(const std::string& name) { return name; }

Parts VlwinParts(const std::vector<std::string>& lines)
{
    Parts parts;
    AddRows(parts, "vlwin325", lines, kVlwinParts, AsItStands);
    return parts;
}

Parts TallycutParts(const std::string& file)
{
    Parts parts;
    for (tallycut::ListKind kind : {tallycut::ListKind::CabinetBoxes, tallycut::ListKind::FaceFrames,
                                    tallycut::ListKind::DrawerBoxes, tallycut::ListKind::DoorsAndFronts}) {
        const tallycut::ProduceResult result = tallycut::ProduceCutList({file}, kind);
        if (const auto* refused = std::get_if<tallycut::Refusal>(&result)) {
            ADD_FAILURE() << "Tallycut refused the cabinet: " << refused->text;
            return parts;
        }
        AddRows(parts, "Tallycut", std::get<std::vector<std::string>>(result), kTallycutParts,
                [&](const std::string& name) { return std::pair{kind, name}; });
    }
    return parts;
}

Parts VevoraParts(const std::string& file)
{
    Parts parts;
    // Standards of 0: slab doors and fronts, listed by their sizes.
    const auto result = vevora::ProcessJob({file}, vevora::PanelDoorStandards{}, vevora::JobOptions{});
    if (const auto* refused = std::get_if<vevora::Refusal>(&result)) {
        ADD_FAILURE() << "vevora refused the cabinet: " << refused->text;
        return parts;
    }
    AddRows(parts, "vevora", vevora::BuildCabinetPartsList(std::get<vevora::ProcessedJob>(result)).rows,
            kVevoraParts, AsItStands);
    return parts;
}

// The part names a program has at all.
template <class Map>
std::set<std::string> Vocabulary(const Map& names)
{
    std::set<std::string> parts;
    for (const auto& [name, part] : names)
        parts.insert(part);
    return parts;
}

struct Program {
    const char* name;
    std::set<std::string> vocabulary;
    Parts parts;
};

void ExpectSameParts(const Case& c, const Program& a, const Program& b)
{
    for (const std::string& part : a.vocabulary) {
        if (!b.vocabulary.count(part))
            continue;
        const auto find = [&](const Program& p) {
            const auto it = p.parts.find(part);
            return it == p.parts.end() ? Counts{} : it->second;
        };
        Counts inA = find(a), inB = find(b);
        if (c.ownShortPartitionCount && part == "short partition") {
            for (auto& [sizes, count] : inA)
                count = 1;
            for (auto& [sizes, count] : inB)
                count = 1;
        }
        EXPECT_EQ(inA, inB) << c.name << ", " << part << ":\n  " << a.name << Describe(inA) << "\n  " << b.name
                            << Describe(inB);
    }
}

class SameCabinet : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() / ("orbeny-same-cabinet-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

TEST_F(SameCabinet, EveryPartTwoProgramsListHasTheSameSizesAndCount)
{
    for (const Case& c : kCases) {
        const Entered entered = c.enter();
        ASSERT_FALSE(entered.cutList.empty()) << c.name;
        const fs::path file = folder_ / "CABINET.cbd";
        ASSERT_TRUE(orbeny::WriteCabinetRecord(file, entered.saved).ok) << c.name;

        const Program vlwin{"vlwin325", Vocabulary(kVlwinParts), VlwinParts(entered.cutList)};
        const Program tallycut{"Tallycut", Vocabulary(kTallycutParts), TallycutParts(file.string())};
        const Program vevora{"vevora", Vocabulary(kVevoraParts), VevoraParts(file.string())};
        ExpectSameParts(c, vlwin, tallycut);
        ExpectSameParts(c, vlwin, vevora);
        ExpectSameParts(c, tallycut, vevora);
    }
}

// Short partitions and top supports reach from the face frame past the box
// side to the back: 24 - 3/4 - 3/4 - 1/4, the nailer thickness of the
// standards playing no part (it is not saved).
TEST_F(SameCabinet, TallycutListsTheShortPartitionsAsLongAsTheCabinetLeavesRoom)
{
    const Entered entered = Base("S");
    const fs::path file = folder_ / "K1.cbd";
    ASSERT_TRUE(orbeny::WriteCabinetRecord(file, entered.saved).ok);
    const tallycut::ProduceResult result = tallycut::ProduceCutList({file.string()}, tallycut::ListKind::CabinetBoxes);
    ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(result));
    const auto& lines = std::get<std::vector<std::string>>(result);
    const std::string indent(9, ' ');
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        indent + " 4    " + " 7         " + "     X     " + " 22 1/4    " + "   Short Partitions"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        indent + " 2    " + " 3         " + "     X     " + " 22 1/4    " + "   Top Supports"),
              lines.end());
    // vlwin325's own list says the same.
    EXPECT_NE(std::find(entered.cutList.begin(), entered.cutList.end(),
                        indent + "4     " + " 22 1/4    " + "   X   " + " 7         " + "   Short Partition(s)"),
              entered.cutList.end());
}

// The saved cabinets of the tests carry the door and drawer-front sizes that
// vlwin325's save works out, and vevora lists them; Tallycut works out the
// same sizes for itself. By hand, over the shop's standards (height 34 1/2,
// kick 4, counter top 1 1/2, apron, stiles, rails and bottom rail 1 1/2,
// drawer opening 5 1/2, door and front overlays 3/8 top and bottom, 1/2 at
// the sides; overhead: top rail 2, bottom rail 1 1/2):
//   B36  base S, 36 long, 2 openings: box 34.5 - (4 + 1.5) = 29; door
//        opening 29 - (1.5 + 1.5 + 5.5 + 1.5) = 19, door 19 + .75 = 19.75
//        high, (36 - 3 - 1.5) / 2 + 1 = 16.75 wide; fronts 5.5 + .75 = 6.25.
//   B0   outside corner, left side 24 deep, right side 36, drawer on the
//        left: doors (36 - 3) + 1 = 34 and (24 - 3) + 1 = 22 wide, 19.75
//        high; a front 6.25 high under each.
//   B18  stacked drawer, 18 long, a top drawer of 6 1/2 over 3 drawers: stack
//        29 - 1.5 = 27.5, remaining drawer boxes (27.5 - (1.5 + 4.5 + 6.5))
//        / 3 - 1 = 4; fronts 18 - 3 + 1 = 16 wide, the top one 6.5 + .75 =
//        7.25 high, the others 4 + 1 + .75 = 5.75.
//   W30  overhead S, 30 long, 30 high, 2 openings: doors (30 - 4.5) / 2 + 1
//        = 13.75 wide, 30 - 3.5 + .75 = 27.25 high; no fronts.
TEST_F(SameCabinet, SavedCabinetsListTheirDoorAndFrontSizes)
{
    std::vector<std::string> listed;
    const auto add = [&](const char* name, const orbeny::CabinetFileRecord& r) {
        savedcabinets::WriteCabinet(folder_ / name, r);
        listed.push_back((folder_ / name).string());
    };
    add("B36.CBD", savedcabinets::BaseCabinet("S", 36, 2));
    add("B0.CBD", savedcabinets::OutsideCornerCabinet(24, 36, "L"));
    add("B18.CBD", savedcabinets::StackedDrawerCabinet(18, 3, 6.5f, 0));
    add("W30.CBD", savedcabinets::OverheadCabinet("S", 30, 2, 30));

    // vevora's list per cabinet, slab doors and fronts: doors width by
    // height, fronts height by width.
    using vevoratest::Wide;
    const auto cabinet = [](const char* id) { return vevoratest::Title(id, 50); };
    const auto processed =
        vevora::ProcessJob(listed, vevora::PanelDoorStandards{}, vevora::JobOptions{false, false, false});
    ASSERT_TRUE(std::holds_alternative<vevora::ProcessedJob>(processed));
    EXPECT_EQ(vevora::BuildCabinetPartsList(std::get<vevora::ProcessedJob>(processed)).rows,
              (std::vector<std::string>{
                  cabinet("B36"),
                  Wide(" 2", " 16 3/4 ", " 19 3/4 ", "DOORS"),
                  Wide(" 2", " 6 1/4 ", " 16 3/4 ", "FRONTS"),
                  "", "",
                  cabinet("B0"),
                  Wide(" 1", " 34", " 19 3/4 ", "DOOR"),
                  Wide(" 1", " 22", " 19 3/4 ", "DOOR"),
                  Wide(" 1", " 6 1/4 ", " 34", "FRONTS"),
                  Wide(" 1", " 6 1/4 ", " 22", "FRONTS"),
                  "", "",
                  cabinet("B18"),
                  Wide(" 1", " 7 1/4 ", " 16", "FRONTS"),
                  Wide(" 3", " 5 3/4 ", " 16", "FRONTS"),
                  "", "",
                  cabinet("W30"),
                  Wide(" 2", " 13 3/4 ", " 27 1/4 ", "DOORS"),
                  "", "",
              }));

    // Tallycut's doors and drawer fronts, in list order.
    using listlines::Row;
    const tallycut::ProduceResult result = tallycut::ProduceCutList(listed, tallycut::ListKind::DoorsAndFronts);
    ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(result));
    EXPECT_EQ(std::get<std::vector<std::string>>(result),
              (std::vector<std::string>{
                  listlines::Title("MASTER CUTLIST FOR DOORS AND DRAWER FRONTS"),
                  listlines::Underline(42),
                  Row(" 2", " 16 3/4 ", " 19 3/4 ", "Doors"),
                  Row(" 1", " 34", " 19 3/4 ", "Doors"),
                  Row(" 1", " 22", " 19 3/4 ", "Doors"),
                  Row(" 2", " 13 3/4 ", " 27 1/4 ", "Doors"),
                  "",
                  Row(" 2", " 6 1/4 ", " 16 3/4 ", "Drawer Fronts"),
                  Row(" 1", " 6 1/4 ", " 34", "Drawer Fronts"),
                  Row(" 1", " 6 1/4 ", " 22", "Drawer Fronts"),
                  Row(" 1", " 7 1/4 ", " 16", "Drawer Fronts"),
                  Row(" 3", " 5 3/4 ", " 16", "Drawer Fronts"),
              }));
}

}  // namespace
