// The saved cabinets the tests of Tallycut, vevora and the suite list
// (main/testsupport/savedcabinets.h) are, byte for byte, what vlwin325 saves:
// each is entered as the user enters it, in a new run of vlwin325 over the
// same standards files (ACCEPT with the standards, the boxes typed, Save
// Cabinet), and the file it writes is the fixture's record.
#include <QtTest>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/core/cabinetrecord.h"
#include "common/core/programfolder.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/scriptedfiledialogs.h"
#include "common/testsupport/uitest.h"
#include "main/testsupport/savedcabinets.h"
#include "main/tests/vlwinsteps.h"

using namespace uitest;

namespace {

// One cabinet told twice: as the keys a user types and as the call that builds the same record.
// Both halves must be changed together, since a row passes just when they give equal bytes. The
// fixture calls pass no ID, so the typed CABID has to be the one the fixture makes for itself: B12
// for a length of 12.5, W36 for 36.25, B0 for an outside corner.
struct Case {
    // Becomes the row's data tag, so it is what a failure report shows and what selects a single
    // row on the test's command line, after the function's name and a colon.
    const char* name;
    const char* orientation;  // SELSCRN's option button
    // Not typed anywhere: TypeButton turns it into the name of the button that is clicked, so "BE"
    // here and the "BE" given to the fixture have to be kept equal by hand.
    const char* type;         // the type code
    // The boxes typed, in this order, each left with Enter.
    std::vector<std::pair<const char*, const char*>> typed;
    // A function instead of a finished record, because kCases is filled before main() runs. The
    // fixture code is thus called when the row is tested, and not during the start-up of static
    // objects.
    std::function<orbeny::CabinetFileRecord()> fixture;
};

using savedcabinets::BaseCabinet;
using savedcabinets::OutsideCornerCabinet;
using savedcabinets::OverheadCabinet;
using savedcabinets::StackedDrawerCabinet;

// Every cabinet the tests of Tallycut, vevora and the suite take from the
// fixtures; of those whose length a loop counts up (a job of 150 cabinets, the
// benchmarks), one of each kind.
const Case kCases[] = {
    // Base cabinets of each type with doors.
    {"base S", "BASE", "S", {{"CABID", "B36"}, {"CABLGTH", "36"}, {"NUMOPENS", "2"}},
     [] { return BaseCabinet("S", 36, 2); }},
    {"base S, one opening", "BASE", "S", {{"CABID", "B36"}, {"CABLGTH", "36"}, {"NUMOPENS", "1"}},
     [] { return BaseCabinet("S", 36, 1); }},
    {"base S, four openings", "BASE", "S", {{"CABID", "B36"}, {"CABLGTH", "36"}, {"NUMOPENS", "4"}},
     [] { return BaseCabinet("S", 36, 4); }},
    {"base S, five openings", "BASE", "S", {{"CABID", "B36"}, {"CABLGTH", "36"}, {"NUMOPENS", "5"}},
     [] { return BaseCabinet("S", 36, 5); }},
    {"base S, 72 long", "BASE", "S", {{"CABID", "B72"}, {"CABLGTH", "72"}, {"NUMOPENS", "7"}},
     [] { return BaseCabinet("S", 72, 7); }},
    {"base S, 30 long", "BASE", "S", {{"CABID", "B30"}, {"CABLGTH", "30"}, {"NUMOPENS", "1"}},
     [] { return BaseCabinet("S", 30, 1); }},
    {"base S, 12 1/2 long", "BASE", "S", {{"CABID", "B12"}, {"CABLGTH", "12.5"}, {"NUMOPENS", "2"}},
     [] { return BaseCabinet("S", 12.5f, 2); }},
    {"base SS", "BASE", "SS", {{"CABID", "B48"}, {"CABLGTH", "48"}, {"NUMOPENS", "4"}},
     [] { return BaseCabinet("SS", 48, 4); }},
    {"base SC", "BASE", "SC", {{"CABID", "B30"}, {"CABLGTH", "30"}, {"NUMOPENS", "1"}},
     [] { return BaseCabinet("SC", 30, 1); }},
    {"base C", "BASE", "C", {{"CABID", "B37"}, {"CABLGTH", "37.5"}, {"NUMOPENS", "3"}},
     [] { return BaseCabinet("C", 37.5f, 3); }},
    {"base BE", "BASE", "BE", {{"CABID", "B42"}, {"CABLGTH", "42.5"}, {"NUMOPENS", "2"}, {"CCDPTH", "24"}},
     [] { return BaseCabinet("BE", 42.5f, 2, 24); }},
    {"base BE, 42 long", "BASE", "BE", {{"CABID", "B42"}, {"CABLGTH", "42"}, {"NUMOPENS", "2"}, {"CCDPTH", "24"}},
     [] { return BaseCabinet("BE", 42, 2, 24); }},
    {"base CBE", "BASE", "CBE", {{"CABID", "B50"}, {"CABLGTH", "50.5"}, {"NUMOPENS", "2"}, {"CCDPTH", "24"}},
     [] { return BaseCabinet("CBE", 50.5f, 2, 24); }},
    // Base cabinets with doors 26 wide, two to a cabinet.
    {"base S, 54 1/2 long", "BASE", "S", {{"CABID", "B54"}, {"CABLGTH", "54.5"}, {"NUMOPENS", "2"}},
     [] { return BaseCabinet("S", 54.5f, 2); }},
    {"base SS, 54 1/2 long", "BASE", "SS", {{"CABID", "B54"}, {"CABLGTH", "54.5"}, {"NUMOPENS", "2"}},
     [] { return BaseCabinet("SS", 54.5f, 2); }},
    {"base SC, 54 1/2 long", "BASE", "SC", {{"CABID", "B54"}, {"CABLGTH", "54.5"}, {"NUMOPENS", "2"}},
     [] { return BaseCabinet("SC", 54.5f, 2); }},
    {"base C, 56 long", "BASE", "C", {{"CABID", "B56"}, {"CABLGTH", "56"}, {"NUMOPENS", "2"}},
     [] { return BaseCabinet("C", 56, 2); }},
    {"base BE, 80 1/2 long", "BASE", "BE",
     {{"CABID", "B80"}, {"CABLGTH", "80.5"}, {"NUMOPENS", "2"}, {"CCDPTH", "24"}},
     [] { return BaseCabinet("BE", 80.5f, 2, 24); }},
    {"base CBE, 82 long", "BASE", "CBE", {{"CABID", "B82"}, {"CABLGTH", "82"}, {"NUMOPENS", "2"}, {"CCDPTH", "24"}},
     [] { return BaseCabinet("CBE", 82, 2, 24); }},
    {"base S, 32 1/2 long", "BASE", "S", {{"CABID", "B32"}, {"CABLGTH", "32.5"}, {"NUMOPENS", "2"}},
     [] { return BaseCabinet("S", 32.5f, 2); }},
    // A kitchen of the cutting diagrams.
    {"base S, 24 long", "BASE", "S", {{"CABID", "B24"}, {"CABLGTH", "24"}, {"NUMOPENS", "1"}},
     [] { return BaseCabinet("S", 24, 1); }},
    {"base SC, 42 long", "BASE", "SC", {{"CABID", "B42"}, {"CABLGTH", "42"}, {"NUMOPENS", "2"}},
     [] { return BaseCabinet("SC", 42, 2); }},
    {"base BE, 45 long", "BASE", "BE", {{"CABID", "B45"}, {"CABLGTH", "45"}, {"NUMOPENS", "2"}, {"CCDPTH", "24"}},
     [] { return BaseCabinet("BE", 45, 2, 24); }},
    // Fewer than no openings.
    {"base BE, negative openings", "BASE", "BE",
     {{"CABID", "B42"}, {"CABLGTH", "42.5"}, {"NUMOPENS", "-2"}, {"CCDPTH", "24"}},
     [] { return BaseCabinet("BE", 42.5f, -2, 24); }},
    // No drawer opening; no door overlay, or one below 0.
    {"base S without a drawer", "BASE", "S",
     {{"CABID", "B36"}, {"CABLGTH", "36"}, {"NUMOPENS", "2"}, {"DOHGT", "0"}},
     [] { return BaseCabinet("S", 36, 2, 0, {.DOHGT = 0}); }},
    {"base S without a door overlay", "BASE", "S",
     {{"CABID", "B36"}, {"CABLGTH", "36"}, {"NUMOPENS", "2"}, {"DOOROVLY", "0"}},
     [] { return BaseCabinet("S", 36, 2, 0, {.DOOROVLY = 0}); }},
    {"base S, door overlay below 0", "BASE", "S",
     {{"CABID", "B36"}, {"CABLGTH", "36"}, {"NUMOPENS", "2"}, {"DOOROVLY", "-0.25"}},
     [] { return BaseCabinet("S", 36, 2, 0, {.DOOROVLY = -0.25f}); }},
    // Outside corners: the drawer side in the length box, the two depths.
    {"outside corner", "BASE", "OC", {{"CABID", "B0"}, {"CABLGTH", "L"}, {"CABDPTH", "24"}, {"NUMOPENS", "36"}},
     [] { return OutsideCornerCabinet(24, 36, "L"); }},
    {"outside corner, drawer right", "BASE", "OC",
     {{"CABID", "B0"}, {"CABLGTH", "R"}, {"CABDPTH", "36"}, {"NUMOPENS", "24"}},
     [] { return OutsideCornerCabinet(36, 24, "R"); }},
    {"outside corner, nearly equal sides", "BASE", "OC",
     {{"CABID", "B0"}, {"CABLGTH", "L"}, {"CABDPTH", "24"}, {"NUMOPENS", "24.75"}},
     [] { return OutsideCornerCabinet(24, 24.75f, "L"); }},
    {"outside corner, right side 0", "BASE", "OC",
     {{"CABID", "B0"}, {"CABLGTH", "L"}, {"CABDPTH", "24"}, {"NUMOPENS", "0"}},
     [] { return OutsideCornerCabinet(24, 0, "L"); }},
    {"outside corner without a drawer", "BASE", "OC",
     {{"CABID", "B0"}, {"CABLGTH", ""}, {"CABDPTH", "24"}, {"NUMOPENS", "36"}},
     [] { return OutsideCornerCabinet(24, 36, ""); }},
    {"outside corner without a drawer, equal sides", "BASE", "OC",
     {{"CABID", "B0"}, {"CABLGTH", ""}, {"CABDPTH", "24"}, {"NUMOPENS", "24"}},
     [] { return OutsideCornerCabinet(24, 24, ""); }},
    {"outside corner, 32 1/2 and 17 deep", "BASE", "OC",
     {{"CABID", "B0"}, {"CABLGTH", "L"}, {"CABDPTH", "32.5"}, {"NUMOPENS", "17"}},
     [] { return OutsideCornerCabinet(32.5f, 17, "L"); }},
    {"outside corner, both sides 17 deep", "BASE", "OC",
     {{"CABID", "B0"}, {"CABLGTH", "L"}, {"CABDPTH", "17"}, {"NUMOPENS", "17"}},
     [] { return OutsideCornerCabinet(17, 17, "L"); }},
    {"outside corner without a drawer opening", "BASE", "OC",
     {{"CABID", "B0"}, {"CABLGTH", ""}, {"CABDPTH", "24"}, {"NUMOPENS", "36"}, {"DOHGT", "0"}},
     [] { return OutsideCornerCabinet(24, 36, "", {.DOHGT = 0}); }},
    {"outside corner without a door overlay", "BASE", "OC",
     {{"CABID", "B0"}, {"CABLGTH", "L"}, {"CABDPTH", "24"}, {"NUMOPENS", "36"}, {"DOOROVLY", "0"}},
     [] { return OutsideCornerCabinet(24, 36, "L", {.DOOROVLY = 0}); }},
    // Stacked drawers: the top drawer, the remaining drawers, the bottom one.
    {"stacked drawer", "BASE", "SD", {{"CABID", "B18"}, {"CABLGTH", "18"}, {"DOHGT", "6.5"}, {"NUMOPENS", "3"}},
     [] { return StackedDrawerCabinet(18, 3, 6.5f, 0); }},
    {"stacked drawer with a bottom drawer", "BASE", "SD",
     {{"CABID", "B18"}, {"CABLGTH", "18"}, {"DOHGT", "0"}, {"NUMOPENS", "3"}, {"BDH", "10"}},
     [] { return StackedDrawerCabinet(18, 3, 0, 10); }},
    {"stacked drawer with a top and a bottom drawer", "BASE", "SD",
     {{"CABID", "B18"}, {"CABLGTH", "18"}, {"DOHGT", "6.5"}, {"NUMOPENS", "3"}, {"BDH", "10"}},
     [] { return StackedDrawerCabinet(18, 3, 6.5f, 10); }},
    {"stacked drawer, a top drawer of 6", "BASE", "SD",
     {{"CABID", "B18"}, {"CABLGTH", "18"}, {"DOHGT", "6"}, {"NUMOPENS", "3"}, {"BDH", "10"}},
     [] { return StackedDrawerCabinet(18, 3, 6, 10); }},
    {"stacked drawer, remaining drawers only", "BASE", "SD",
     {{"CABID", "B18"}, {"CABLGTH", "18"}, {"DOHGT", "0"}, {"NUMOPENS", "4"}},
     [] { return StackedDrawerCabinet(18, 4, 0, 0); }},
    {"stacked drawer, negative top drawer", "BASE", "SD",
     {{"CABID", "B18"}, {"CABLGTH", "18"}, {"DOHGT", "-1"}, {"NUMOPENS", "4"}},
     [] { return StackedDrawerCabinet(18, 4, -1, 0); }},
    {"stacked drawer, the bottom drawer alone", "BASE", "SD",
     {{"CABID", "B18"}, {"CABLGTH", "18"}, {"DOHGT", "0"}, {"NUMOPENS", "1"}, {"BDH", "10"}},
     [] { return StackedDrawerCabinet(18, 1, 0, 10); }},
    {"stacked drawer, negative top and bottom drawers", "BASE", "SD",
     {{"CABID", "B18"}, {"CABLGTH", "18"}, {"DOHGT", "-1"}, {"NUMOPENS", "4"}, {"BDH", "-3"}},
     [] { return StackedDrawerCabinet(18, 4, -1, -3); }},
    {"stacked drawer, fewer than no drawers", "BASE", "SD",
     {{"CABID", "B18"}, {"CABLGTH", "18"}, {"DOHGT", "0"}, {"NUMOPENS", "-1"}, {"BDH", "10"}},
     [] { return StackedDrawerCabinet(18, -1, 0, 10); }},
    {"stacked drawer, 35 1/2 long", "BASE", "SD",
     {{"CABID", "B35"}, {"CABLGTH", "35.5"}, {"DOHGT", "5.5"}, {"NUMOPENS", "2"}, {"BDH", "10"}},
     [] { return StackedDrawerCabinet(35.5f, 2, 5.5f, 10); }},
    {"stacked drawer, 35 1/2 long, no top drawer", "BASE", "SD",
     {{"CABID", "B35"}, {"CABLGTH", "35.5"}, {"DOHGT", "0"}, {"NUMOPENS", "2"}, {"BDH", "10"}},
     [] { return StackedDrawerCabinet(35.5f, 2, 0, 10); }},
    // Overhead cabinets of each type.
    {"overhead S", "OVERHEAD", "S", {{"CABID", "W30"}, {"CABLGTH", "30"}, {"NUMOPENS", "2"}},
     [] { return OverheadCabinet("S", 30, 2, 30); }},
    {"overhead S, 36 long", "OVERHEAD", "S", {{"CABID", "W36"}, {"CABLGTH", "36"}, {"NUMOPENS", "2"}},
     [] { return OverheadCabinet("S", 36, 2, 30); }},
    {"overhead S, 36 1/4 long", "OVERHEAD", "S", {{"CABID", "W36"}, {"CABLGTH", "36.25"}, {"NUMOPENS", "2"}},
     [] { return OverheadCabinet("S", 36.25f, 2, 30); }},
    {"overhead S, 36 1/4 long, one opening", "OVERHEAD", "S",
     {{"CABID", "W36"}, {"CABLGTH", "36.25"}, {"NUMOPENS", "1"}},
     [] { return OverheadCabinet("S", 36.25f, 1, 30); }},
    {"overhead S, 24 high", "OVERHEAD", "S",
     {{"CABID", "W40"}, {"CABLGTH", "40"}, {"CABHGT", "24"}, {"NUMOPENS", "2"}},
     [] { return OverheadCabinet("S", 40, 2, 24); }},
    {"overhead S, four openings", "OVERHEAD", "S", {{"CABID", "W48"}, {"CABLGTH", "48"}, {"NUMOPENS", "4"}},
     [] { return OverheadCabinet("S", 48, 4, 30); }},
    {"overhead S, 22 1/2 high", "OVERHEAD", "S",
     {{"CABID", "W54"}, {"CABLGTH", "54.5"}, {"CABHGT", "22.5"}, {"NUMOPENS", "2"}},
     [] { return OverheadCabinet("S", 54.5f, 2, 22.5f); }},
    {"overhead S, 42 high", "OVERHEAD", "S",
     {{"CABID", "W32"}, {"CABLGTH", "32.5"}, {"CABHGT", "42"}, {"NUMOPENS", "2"}},
     [] { return OverheadCabinet("S", 32.5f, 2, 42); }},
    {"overhead SS", "OVERHEAD", "SS", {{"CABID", "W30"}, {"CABLGTH", "30"}, {"NUMOPENS", "2"}},
     [] { return OverheadCabinet("SS", 30, 2, 30); }},
    {"overhead SC", "OVERHEAD", "SC", {{"CABID", "W24"}, {"CABLGTH", "24"}, {"NUMOPENS", "1"}},
     [] { return OverheadCabinet("SC", 24, 1, 30); }},
    {"overhead SC without a door overlay", "OVERHEAD", "SC",
     {{"CABID", "W24"}, {"CABLGTH", "24"}, {"NUMOPENS", "1"}, {"DOOROVLY", "0"}},
     [] { return OverheadCabinet("SC", 24, 1, 30, 0, {.DOOROVLY = 0}); }},
    {"overhead SC, door overlay below 0", "OVERHEAD", "SC",
     {{"CABID", "W24"}, {"CABLGTH", "24"}, {"NUMOPENS", "1"}, {"DOOROVLY", "-0.25"}},
     [] { return OverheadCabinet("SC", 24, 1, 30, 0, {.DOOROVLY = -0.25f}); }},
    {"overhead C", "OVERHEAD", "C", {{"CABID", "W30"}, {"CABLGTH", "30"}, {"NUMOPENS", "2"}},
     [] { return OverheadCabinet("C", 30, 2, 30); }},
    {"overhead C, 26 long", "OVERHEAD", "C", {{"CABID", "W26"}, {"CABLGTH", "26"}, {"NUMOPENS", "2"}},
     [] { return OverheadCabinet("C", 26, 2, 30); }},
    {"overhead C, 24 long, one opening", "OVERHEAD", "C", {{"CABID", "W24"}, {"CABLGTH", "24"}, {"NUMOPENS", "1"}},
     [] { return OverheadCabinet("C", 24, 1, 30); }},
    {"overhead BE", "OVERHEAD", "BE",
     {{"CABID", "W36"}, {"CABLGTH", "36.5"}, {"CABHGT", "24"}, {"NUMOPENS", "1"}, {"CCDPTH", "12"}},
     [] { return OverheadCabinet("BE", 36.5f, 1, 24, 12); }},
    {"overhead BE, 30 high", "OVERHEAD", "BE",
     {{"CABID", "W36"}, {"CABLGTH", "36.5"}, {"NUMOPENS", "1"}, {"CCDPTH", "12"}},
     [] { return OverheadCabinet("BE", 36.5f, 1, 30, 12); }},
    {"overhead BE, 36 long, three openings", "OVERHEAD", "BE",
     {{"CABID", "W36"}, {"CABLGTH", "36"}, {"NUMOPENS", "3"}, {"CCDPTH", "12"}},
     [] { return OverheadCabinet("BE", 36, 3, 30, 12); }},
    {"overhead BE, 48 long", "OVERHEAD", "BE",
     {{"CABID", "W48"}, {"CABLGTH", "48"}, {"NUMOPENS", "1"}, {"CCDPTH", "12"}},
     [] { return OverheadCabinet("BE", 48, 1, 30, 12); }},
    {"overhead BE, 48 1/2 long", "OVERHEAD", "BE",
     {{"CABID", "W48"}, {"CABLGTH", "48.5"}, {"NUMOPENS", "1"}, {"CCDPTH", "12"}},
     [] { return OverheadCabinet("BE", 48.5f, 1, 30, 12); }},
};

// The members in which two records differ, by number; the texts by name.
QString Differences(const orbeny::CabinetFileRecord& saved, const orbeny::CabinetFileRecord& fixture)
{
    // Gathers what a failed comparison prints. The verdict is not taken here but from the whole
    // byte strings, so an empty result beside a failed row means that the differing bytes lie in
    // none of the members looked at below.
    QStringList differ;
    // Members are numbered from 1, and 68 is still included. The loop need not know which numbers
    // are texts: where CabinetFloatMember gives nullptr for either record, the number is passed
    // over, and the texts are compared by name further down.
    for (int member = 1; member <= 68; ++member) {
        const float* a = orbeny::CabinetFloatMember(saved, member);
        const float* b = orbeny::CabinetFloatMember(fixture, member);
        // The bytes are compared and not the values, to agree with the byte comparison of the
        // test: 0 and -0 are equal as floats but differ in the file, while a NaN is unequal even
        // to its own copy. The message prints six significant digits, so a member may be listed
        // with two numbers that look the same, such as 36.25 and the next float above it.
        if (a && b && std::memcmp(a, b, sizeof(float)) != 0)
            differ << QStringLiteral("%1 (saved %2, fixture %3)").arg(member).arg(*a).arg(*b);
    }
    // Zero bytes shown as "@".
    const auto shown = [](const std::string& raw) { return QString::fromLatin1(raw).replace(QChar(0), u'@'); };
    // Generic because the text members have different lengths and therefore different types. Raw()
    // is compared, padding included, so a job name of 20 zero bytes differs from one of 20 blanks,
    // and the message shows the first as 20 "@". The three texts go into one arg() call, which
    // fills all places in one pass: a "%2" inside a saved text is left as it is.
    const auto text = [&](const char* name, const auto& a, const auto& b) {
        if (a.Raw() != b.Raw())
            differ << QStringLiteral("%1 (saved \"%2\", fixture \"%3\")").arg(name, shown(a.Raw()), shown(b.Raw()));
    };
    // The text members have to be listed one by one, as no loop reaches them. One that is added to
    // the record needs its own line here, or a difference in it fails the test without being
    // named.
    text("ReservedText", saved.ReservedText, fixture.ReservedText);
    text("JobName", saved.JobName, fixture.JobName);
    text("CabinetId", saved.CabinetId, fixture.CabinetId);
    text("CabinetOrientation", saved.CabinetOrientation, fixture.CabinetOrientation);
    text("CabinetType", saved.CabinetType, fixture.CabinetType);
    text("DataSource", saved.DataSource, fixture.DataSource);
    text("DrawerPosition", saved.DrawerPosition, fixture.DrawerPosition);
    text("CornerPlacement", saved.CornerPlacement, fixture.CornerPlacement);
    return differ.join(QStringLiteral("; "));
}

}  // namespace

// Runs vlwin325 anew for each row of kCases. The members below outlive the single row, so what a
// row leaves in them has to be cleared: the program by cleanup(), the scripted answers at the
// start of the next row.
class SavedCabinetsTest : public QObject {
    Q_OBJECT

private:
    // Declared before scripted_, which is given its address. Members are destroyed in reverse
    // order, so this object is still there when scripted_ goes.
    orbeny::ScriptedFileDialogs dialogs;
    // Holds for the life of the test object, not for one row, so dialogs has to stay at the same
    // address from the first row to the last.
    orbeny::testsupport::FileDialogsReplaced scripted_{&dialogs};
    // Declared last and so destroyed first, while the dialogs it may still use exist.
    vlwinsteps::Vlwin325 vlwin325;

private slots:
    // Qt Test calls this after every row, also after one that a failed check has ended early. The
    // program is therefore stopped before the next row deletes the folder it works in, and stop()
    // has to cope with a start that failed.
    void cleanup() { vlwin325.stop(); }

    // Qt Test finds this function by its name, that of the test with "_data" added, so the two
    // have to be renamed together.
    void theFixtureIsWhatVlwin325Saves_data()
    {
        // The column carries just the place in kCases. The table lives as long as the program, so
        // the row can be looked up again, and Case need not be made a type that Qt's test tables
        // can hold. Name and type must match the QFETCH in the test.
        QTest::addColumn<int>("index");
        // The cast keeps the comparison between signed numbers, and i has to be an int because a
        // value streamed into a row must have exactly the column's type.
        for (int i = 0; i < int(std::size(kCases)); ++i)
            QTest::newRow(kCases[i].name) << i;
    }

    // For the row "base S" the test picks BASE, the standards and type S, types B36, 36 and 2,
    // saves, and compares the file with the encoded BaseCabinet("S", 36, 2). The checks go from
    // the general to the particular: the program started, the screen came up, no message appeared,
    // the size is right, and last the bytes are equal.
    void theFixtureIsWhatVlwin325Saves()
    {
        // Ends the test with a fatal error if the data function has no such column.
        QFETCH(int, index);
        const Case& c = kCases[index];

        // A new run over the shop's standards files.
        fs::remove_all(ProgramDir());
        // remove_all has deleted the folder itself along with its contents, so it must be made
        // again before the standards can be written. Starting empty keeps files of an earlier row
        // from deciding this one.
        fs::create_directories(ProgramDir());
        // Both standards files are written whatever the row's orientation, and before the start,
        // so that every run finds the same ones. A standards file that was never saved reads as
        // zeros, and those would end up in the saved record in place of the shop's values.
        savedcabinets::WriteCabinet(ProgramDir() / "BSSTNDRD.DAT", savedcabinets::Template());
        savedcabinets::WriteCabinet(ProgramDir() / "OHSTNDRD.DAT", savedcabinets::OverheadStandards());
        // Assigned to, not replaced by another object, as scripted_ still points here. The
        // assignment drops any answer an earlier row left unused, which this row's save could
        // otherwise pick up.
        dialogs = orbeny::ScriptedFileDialogs();
        // The standards have to be in place by now. A failed start ends the row here, and
        // cleanup() still follows.
        QVERIFY(vlwin325.start());

        // Made after the start, so the list checked below covers accepting, typing and saving, but
        // not what the program may have said while starting.
        orbeny::MessageRecorder messages;
        // Leads through the selection to the cabinet's own screen. "STANDARD" makes the standards
        // fill the boxes, which is why a row lists just the boxes that depart from them or have no
        // standard.
        QWidget* screen =
            vlwinsteps::AcceptCabinet(c.orientation, "STANDARD", vlwinsteps::TypeButton(QString::fromLatin1(c.type)));
        // Has to come before the typing, which needs a screen to look for the boxes on.
        QVERIFY(screen);
        // The added "\r" is the Enter that leaves the box. A box not listed keeps its standard
        // value: the row "overhead S" types no CABHGT although its fixture is 30 high, while
        // "overhead S, 24 high" types 24. For an outside corner the same boxes mean other things:
        // CABLGTH takes the drawer side, and 24 in CABDPTH with 36 in NUMOPENS gives
        // OutsideCornerCabinet(24, 36, "L").
        for (const auto& [box, keys] : c.typed)
            TypeInto(screen, box, QString::fromLatin1(keys) + "\r");
        // Takes the same dialogs object that scripted_ has put in place, so the file name given to
        // it reaches the program's save dialog.
        const std::string bytes = vlwinsteps::SaveCabinetAs(screen, dialogs, "SAVED.cbd");
        // Checked before the bytes, since a message tells more about a failure than a list of
        // members does. It also holds the unusual rows to their point: -2 openings or a door
        // overlay of -0.25 must be taken and saved without a word.
        QCOMPARE(messages.texts(), QStringList());
        // Ends the row on a short or overlong file, so the decoding below is given exactly one
        // full record.
        QCOMPARE(bytes.size(), orbeny::kCabinetRecordSize);

        // Decoded for the failure message alone. The comparison uses the bytes as they were read,
        // so nothing that decoding might change can hide a difference.
        const orbeny::CabinetFileRecord saved = orbeny::DecodeCabinetRecord(bytes);
        // The fixture is built here, after the program has saved, and takes nothing from the saved
        // file.
        const orbeny::CabinetFileRecord fixture = c.fixture();
        // The length is given explicitly because a record can contain zero bytes, and a string
        // made from the pointer alone would end at the first one. The string copies the encoded
        // bytes within this expression, so it does not matter that the encoder's result is a
        // temporary.
        QVERIFY2(bytes == std::string(reinterpret_cast<const char*>(orbeny::EncodeCabinetRecord(fixture).data()),
                                      orbeny::kCabinetRecordSize),
                 qPrintable(Differences(saved, fixture)));
    }
};

// Supplies main() with the application object that the program's windows need. As the class is
// declared in a .cpp file, its moc output has to be included after it.
QTEST_MAIN(SavedCabinetsTest)
#include "ui_saved_cabinets.moc"
