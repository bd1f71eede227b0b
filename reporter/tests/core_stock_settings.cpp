// The stock settings: the rule each size keeps, the settings file's text
// read and written, and the file in the program folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/core/programfolder.h"
#include "reporter/core/stocksettings.h"

namespace {

using tallycut::CuttingSettings;

// Checks the stock settings by passing text through the reader and writer, single sizes through
// the range check, and whole files through load and save. Expected settings start from the
// defaults with one or a few members changed, so a case also shows that the members it does not
// name stayed at their defaults. Same then compares the two sides. The folder tests share one
// program folder on disk and rely on SetUp to empty it before each of them. The last test reads
// window values and settings out of one text, since both are kept in the same file.
CuttingSettings With(double CuttingSettings::*member, double value)
{
    CuttingSettings settings;
    settings.*member = value;
    return settings;
}

// A helper of its own, because With takes a pointer to a double member and partsMayTurn is a bool.
CuttingSettings Turning()
{
    CuttingSettings settings;
    settings.partsMayTurn = true;
    return settings;
}

// Compares exactly, with no tolerance, so a value that loses its last digit on the way through the
// file counts as different. A setting added to CuttingSettings must be added here too, or the
// tests will not notice when it is lost.
bool Same(const CuttingSettings& a, const CuttingSettings& b)
{
    return a.sheetWidth == b.sheetWidth && a.sheetLength == b.sheetLength && a.kerf == b.kerf && a.trim == b.trim &&
           a.boardLength == b.boardLength && a.drawerBottomThickness == b.drawerBottomThickness &&
           a.partsMayTurn == b.partsMayTurn;
}

// The text to read and the settings it must give; what is printed when they differ.
struct ReadCase {
    const char* what;
    std::string text;
    CuttingSettings settings;
};

TEST(StockSettingsFile, ReadsWhatItCanAndTakesTheDefaultsForTheRest)
{
    const CuttingSettings defaults;
    // A line that cannot be used costs only its own setting: after colour=red the kerf of 0.1 is
    // still taken. The last line needs no line end, as the trim case shows. The case of odd bytes
    // gives its length of 6, because the text starts with a zero byte and would otherwise end
    // there.
    const ReadCase cases[] = {
        {"empty", "", defaults},
        {"one setting", "sheet width=60\n", With(&CuttingSettings::sheetWidth, 60)},
        {"names in any case, blanks and CR LF", "  SHEET Width = 60 \r\n", With(&CuttingSettings::sheetWidth, 60)},
        {"a kerf of 0", "kerf=0\n", With(&CuttingSettings::kerf, 0)},
        {"a trim", "trim=0.5", With(&CuttingSettings::trim, 0.5)},
        {"drawer bottoms", "drawer bottom thickness=0.1875\n", With(&CuttingSettings::drawerBottomThickness, 0.1875)},
        {"turning", "parts may turn=YES\n", Turning()},
        {"turning as no one knows", "parts may turn=maybe\n", defaults},
        {"a negative kerf", "kerf=-0.125\n", defaults},
        {"a sheet of no width", "sheet width=0\n", defaults},
        {"a fraction is no decimal", "board length=96 1/2\n", defaults},
        {"text", "sheet length=long\n", defaults},
        {"no value", "sheet length\n", defaults},
        {"a size too large for a list", "board length=1e30\n", defaults},
        {"a name no setting has", "colour=red\nkerf=0.1\n", With(&CuttingSettings::kerf, 0.1)},
        {"bytes of no text", std::string("\0\xff\x01=\x02\n", 6), defaults},
    };
    for (const ReadCase& c : cases)
        EXPECT_TRUE(Same(tallycut::ReadStockSettings(c.text), c.settings)) << c.what;
}

TEST(StockSettingsFile, WritesEverySettingAsADecimal)
{
    CuttingSettings settings;
    settings.sheetWidth = 60.5;
    settings.kerf = 0.09375;
    settings.partsMayTurn = true;
    // Fixes the names, their order and the shortest decimal form. Four of the lines show defaults
    // (96, 0, 96 and 0.25), so changing a default changes this text as well.
    const std::string text = "sheet width=60.5\n"
                             "sheet length=96\n"
                             "kerf=0.09375\n"
                             "trim=0\n"
                             "board length=96\n"
                             "drawer bottom thickness=0.25\n"
                             "parts may turn=yes\n";
    EXPECT_EQ(tallycut::StockSettingsText(settings), text);
    EXPECT_TRUE(Same(tallycut::ReadStockSettings(text), settings));
    // What any double holds comes back as it was.
    settings.trim = 0.1 + 0.2;
    // 0.1 + 0.2 is 0.30000000000000004 as a double. Written with fewer than 17 significant digits
    // it would come back as 0.3, which is another double, and Same would fail.
    EXPECT_TRUE(Same(tallycut::ReadStockSettings(tallycut::StockSettingsText(settings)), settings));
}

// Each size in the range a shop could mean, its ends taken, and the range
// told when it is not.
TEST(StockSizes, TakeWhatAShopCouldMeanAndTellTheRange)
{
    using M = double CuttingSettings::*;
    // The value is judged as if it were put into others, which matters where the trim and the
    // sheet limit each other. An empty fault means that the value is taken.
    struct Case {
        M member;
        double value;
        CuttingSettings others;
        std::string fault;
    };
    const CuttingSettings defaults;
    CuttingSettings trimmed = defaults;  // 48 x 96 less 6 on every edge
    trimmed.trim = 6;
    // The narrower side is 60, so the trim must stay below 60 / 4 = 15. A trim of 13 passes here,
    // though the default sheet of 48 would refuse it at 12.
    CuttingSettings large = defaults;
    large.sheetWidth = 60;
    large.sheetLength = 120;
    const std::string width = "THE SHEET WIDTH MUST BE FROM 12 TO 144 INCHES.";
    const std::string length = "THE SHEET LENGTH MUST BE FROM 12 TO 144 INCHES.";
    const std::string kerf = "THE KERF MUST BE FROM 0 TO 1/2 INCH.";
    const std::string board = "THE BOARD LENGTH MUST BE FROM 12 TO 240 INCHES.";
    const std::string bottoms = "THE DRAWER BOTTOM THICKNESS MUST BE FROM 1/8 TO 1 INCH.";
    // Where a range has fixed ends, both ends are taken, and values such as 11.9 and 144.01 fall
    // just outside. The trim's upper end is not taken: 11.9 passes and 12 does not. The last three
    // cases turn that rule round: a trim of 6 needs a side of more than 4 x 6 = 24, so 24.5
    // passes, 24 fails, and 20 fails although it lies between 12 and 144.
    const Case cases[] = {
        {&CuttingSettings::sheetWidth, 48, defaults, ""},
        {&CuttingSettings::sheetWidth, 12, defaults, ""},
        {&CuttingSettings::sheetWidth, 144, defaults, ""},
        {&CuttingSettings::sheetWidth, 11.9, defaults, width},
        {&CuttingSettings::sheetWidth, 0, defaults, width},
        {&CuttingSettings::sheetWidth, 4896, defaults, width},
        {&CuttingSettings::sheetLength, 144.01, defaults, length},
        {&CuttingSettings::sheetLength, -96, defaults, length},
        {&CuttingSettings::kerf, 0, defaults, ""},
        {&CuttingSettings::kerf, 0.5, defaults, ""},
        {&CuttingSettings::kerf, -0.125, defaults, kerf},
        {&CuttingSettings::kerf, 1000, defaults, kerf},
        {&CuttingSettings::boardLength, 12, defaults, ""},
        {&CuttingSettings::boardLength, 240, defaults, ""},
        {&CuttingSettings::boardLength, 1000000, defaults, board},
        {&CuttingSettings::boardLength, 1e19, defaults, board},
        {&CuttingSettings::drawerBottomThickness, 0.125, defaults, ""},
        {&CuttingSettings::drawerBottomThickness, 1, defaults, ""},
        {&CuttingSettings::drawerBottomThickness, 0, defaults, bottoms},
        {&CuttingSettings::drawerBottomThickness, 1.5, defaults, bottoms},
        // The trim leaves a sheet: less than a quarter of its narrower side.
        {&CuttingSettings::trim, 0, defaults, ""},
        {&CuttingSettings::trim, 11.9, defaults, ""},
        {&CuttingSettings::trim, 12, defaults,
         "THE TRIM MUST BE AT LEAST 0 AND LESS THAN 12, A QUARTER OF THE SHEET'S NARROWER SIDE."},
        {&CuttingSettings::trim, 24, defaults,
         "THE TRIM MUST BE AT LEAST 0 AND LESS THAN 12, A QUARTER OF THE SHEET'S NARROWER SIDE."},
        {&CuttingSettings::trim, -1, defaults,
         "THE TRIM MUST BE AT LEAST 0 AND LESS THAN 12, A QUARTER OF THE SHEET'S NARROWER SIDE."},
        {&CuttingSettings::trim, 13, large, ""},
        {&CuttingSettings::trim, 15, large,
         "THE TRIM MUST BE AT LEAST 0 AND LESS THAN 15, A QUARTER OF THE SHEET'S NARROWER SIDE."},
        // A sheet that would leave the trim no room.
        {&CuttingSettings::sheetWidth, 24.5, trimmed, ""},
        {&CuttingSettings::sheetWidth, 24, trimmed, "WITH A TRIM OF 6 THE SHEET WIDTH MUST BE MORE THAN 24."},
        {&CuttingSettings::sheetLength, 20, trimmed, "WITH A TRIM OF 6 THE SHEET LENGTH MUST BE MORE THAN 24."},
    };
    // StockSizeOf finds the size that belongs to the member, and its name and the value are
    // printed when the message is not the one expected.
    for (const Case& c : cases)
        EXPECT_EQ(tallycut::StockSizeFault(tallycut::StockSizeOf(c.member), c.value, c.others), c.fault)
            << tallycut::StockSizeOf(c.member).name << " " << c.value;
}

TEST(StockSettingsFile, AValueOutOfItsRangeGivesItsDefault)
{
    const CuttingSettings defaults;
    // The expected result for the trim that stands before its sheet width. Judged as soon as it
    // was read, 13 would meet the default width of 48 and be dropped, so the trim can be judged
    // only once the sheet's sides are known.
    CuttingSettings large = With(&CuttingSettings::sheetWidth, 60);
    large.trim = 13;
    // A refused value does not take the others with it: in the last case 15 is not less than 60 /
    // 4, so the trim falls back to 0 while the width of 60 stays.
    const ReadCase cases[] = {
        {"a sheet 4896 wide", "sheet width=4896\n", defaults},
        {"a kerf of 1000", "kerf=1000\n", defaults},
        {"a board of a million", "board length=1000000\n", defaults},
        {"drawer bottoms 2 thick", "drawer bottom thickness=2\n", defaults},
        {"a trim that leaves no sheet", "trim=24\n", defaults},
        // The trim judged on the sheet the file holds, wherever it stands.
        {"a trim on a larger sheet", "trim=13\nsheet width=60\n", large},
        {"a trim too large for the sheet", "sheet width=60\ntrim=15\nsheet length=96\n",
         With(&CuttingSettings::sheetWidth, 60)},
    };
    for (const ReadCase& c : cases)
        EXPECT_TRUE(Same(tallycut::ReadStockSettings(c.text), c.settings)) << c.what;
}

// The program folder is the test's own (ORBENY_ROOT), emptied before each run.
class ProgramFolderSettings : public ::testing::Test {
protected:
    // Removes what the folder holds and keeps the folder itself. remove_all is needed because one
    // of the tests leaves a directory named like the settings file, which would spoil the tests
    // after it.
    void SetUp() override
    {
        for (const auto& entry : std::filesystem::directory_iterator(orbeny::ProgramFolder::Vlwin()))
            std::filesystem::remove_all(entry.path());
    }
    // Reads the bytes as they are, without changing line ends. A file that cannot be opened gives
    // an empty string, which never equals a settings text, so the comparison fails.
    static std::string Read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(ProgramFolderSettings, AMissingFileGivesTheDefaultsAndASaveMakesIt)
{
    EXPECT_TRUE(Same(tallycut::LoadStockSettings(), CuttingSettings{}));
    // A width of 30 differs from the default, so the load at the end can succeed only if it reads
    // what was saved.
    const CuttingSettings narrow = With(&CuttingSettings::sheetWidth, 30);
    ASSERT_TRUE(tallycut::SaveStockSettings(narrow).ok);
    EXPECT_EQ(Read(orbeny::ProgramFolder::Vlwin() / "CUTSHEET.DAT"), tallycut::StockSettingsText(narrow));
    EXPECT_TRUE(Same(tallycut::LoadStockSettings(), narrow));
}

TEST_F(ProgramFolderSettings, TheFileIsFoundInAnyLetterCase)
{
    const std::filesystem::path lower = orbeny::ProgramFolder::Vlwin() / "cutsheet.dat";
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // it is loaded.
    std::ofstream(lower) << "trim=0.25\n";
    EXPECT_TRUE(Same(tallycut::LoadStockSettings(), With(&CuttingSettings::trim, 0.25)));
    ASSERT_TRUE(tallycut::SaveStockSettings(Turning()).ok);
    // The save goes into the file already there, under its own spelling, and replaces its whole
    // content: the trim of 0.25 is gone, since Turning has the default trim.
    EXPECT_EQ(Read(lower), tallycut::StockSettingsText(Turning()));
    // A second file under the other spelling would leave two sets of settings, and which of them a
    // load finds would be uncertain.
    EXPECT_FALSE(std::filesystem::exists(orbeny::ProgramFolder::Vlwin() / "CUTSHEET.DAT"));
}

TEST_F(ProgramFolderSettings, AFolderInPlaceOfTheFileGivesTheDefaultsAndRefusesTheSave)
{
    // A directory has the name but cannot be read or written as a file. Loading passes over this
    // quietly, while saving must report it, because the user's settings would otherwise be lost
    // without a word.
    std::filesystem::create_directory(orbeny::ProgramFolder::Vlwin() / "CUTSHEET.DAT");
    EXPECT_TRUE(Same(tallycut::LoadStockSettings(), CuttingSettings{}));
    const orbeny::FileResult saved = tallycut::SaveStockSettings(Turning());
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.errorNumber, EISDIR);
}

}  // namespace

namespace {

using tallycut::DiagramView;

// The window's size and zoom in the same file: read beside the settings,
// each value out of its range its default, a size both sides or none.
TEST(DiagramViewInTheFile, ReadsAndWritesTheWindowsSizeAndZoom)
{
    // 1.5625 is 25/16, which a double holds exactly, so the expected text has no rounding in it.
    const DiagramView left{1180, 900, true, 1.5625};
    const std::string lines = "window width=1180\n"
                              "window height=900\n"
                              "window maximised=yes\n"
                              "zoom=1.5625\n";
    EXPECT_EQ(tallycut::DiagramViewText(left), lines);
    // A view with nothing changed from its defaults writes no lines at all.
    EXPECT_EQ(tallycut::DiagramViewText(DiagramView{}), "");
    // Both kinds of lines in one text: each reader must pass over the names that belong to the
    // other and still find its own.
    const std::string file = tallycut::StockSettingsText(Turning()) + lines;
    EXPECT_EQ(tallycut::ReadDiagramView(file), left);
    EXPECT_TRUE(Same(tallycut::ReadStockSettings(file), Turning()));

    // The members are width, height, maximised and zoom; a size of 0 by 0 means none was read, and
    // the zoom is 1 unless given. A width that is missing its height, is not whole or is out of
    // range drops both sides. The zoom takes its ends, 0.25 and 8, and refuses 0.2 and 9. A NaN is
    // neither below nor above a limit, so a check that asked only those two questions would let it
    // through.
    const std::pair<const char*, DiagramView> cases[] = {
        {"", DiagramView{}},
        {"Window Width = 800 \r\nwindow height=600\r\n", DiagramView{800, 600, false, 1}},
        {"window width=800\n", DiagramView{}},
        {"window width=800.5\nwindow height=600\n", DiagramView{}},
        {"window width=0\nwindow height=600\n", DiagramView{}},
        {"window width=40000\nwindow height=600\n", DiagramView{}},
        {"window maximised=perhaps\n", DiagramView{}},
        {"zoom=8\n", DiagramView{0, 0, false, 8}},
        {"zoom=0.25\n", DiagramView{0, 0, false, 0.25}},
        {"zoom=9\n", DiagramView{}},
        {"zoom=0.2\n", DiagramView{}},
        {"zoom=nan\n", DiagramView{}},
    };
    for (const auto& [text, view] : cases)
        EXPECT_EQ(tallycut::ReadDiagramView(text), view) << text;
}

}  // namespace
