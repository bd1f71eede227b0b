// Tallycut's CUTTING DIAGRAMS as a user reaches it: cabinets listed on
// REPSELECT, SHEETS, the window SHEETLAYOUT with its pictures and summary,
// the stock settings changed and kept, PRINT, SAVE AS PDF, RETURN and the
// close box, and the cabinets it refuses.
#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "common/core/picture.h"
#include "common/platform/focus.h"
#include "common/platform/scaling.h"
#include "common/testsupport/drawnwidget.h"
#include "common/testsupport/fixedsystem.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/pdfpages.h"
#include "common/testsupport/printerfailures.h"
#include "common/testsupport/uitest.h"
#include "main/testsupport/savedcabinets.h"
#include "reporter/tests/tallycutdriver.h"
#include "reporter/tests/w30summary.h"

using namespace uitest;

namespace {

// The three bytes are the UTF-8 form of an em dash. The lists below are built from it, so it has
// to stand above them: globals of one source file are initialised in the order they are written.
const QString kDash = QString::fromUtf8("\xe2\x80\x94");

// W30's summary (w30summary.h) on sheets 12 wide: the back fits none (no
// part is laid out, one fits no stock); the 3/4" parts take two (ends and a
// top, then a bottom and the nailers, end to end), 1458.75 of 2304.
const QStringList kW30NarrowSummary = {
    "1/4\" SHEET 12 x 96      0 SHEETS      0 PARTS   YIELD   0%   1 FITS NO STOCK",
    "3/4\" SHEET 12 x 96      2 SHEETS      6 PARTS   YIELD  63%",
    "3/4\" BOARD 1 1/2 x 96   2 BOARDS      4 PARTS   YIELD  59%",
    "3/4\" BOARD 2 x 96       1 BOARD       1 PART    YIELD  28%",
    "",
    "PARTS THAT FIT NO STOCK:",
    "  Backs 30 x 29 1/2 (W30) FITS NO 1/4\" SHEET 12 x 96",
    "",
    "KERF 1/8, TRIM 0, DRAWER BOTTOMS 1/4\", SHEET PARTS KEEP THEIR GRAIN",
};

// What the pictures of W30 are of at the default settings, from the top: the two sheets first,
// then the three boards. The print tests count on this order, taking [0] and [1] as a page each
// and mid(2) as the boards that share the last page.
const QStringList kW30Pictures = {
    "SHEET 1 OF 1 " + kDash + " 1/4\" SHEET 48 x 96", "SHEET 1 OF 1 " + kDash + " 3/4\" SHEET 48 x 96",
    "BOARD 1 OF 2 " + kDash + " 3/4\" BOARD 1 1/2 x 96", "BOARD 2 OF 2 " + kDash + " 3/4\" BOARD 1 1/2 x 96",
    "BOARD 1 OF 1 " + kDash + " 3/4\" BOARD 2 x 96",
};

// The order of the expected lists given to BoxTexts, and of Tab through the boxes.
const char* const kBoxes[] = {"SHEETWIDTH", "SHEETLENGTH", "BOARDLENGTH", "KERF", "TRIM", "BOTTOMS"};

// A picture is drawn: shown, and not all white.
bool IsShownPicture(QWidget* picture)
{
    // grab() would paint a hidden widget too, so being shown is asked first. A picture merely
    // scrolled out of sight still counts as visible, so a long list is judged whole.
    if (!picture->isVisible())
        return false;
    const QImage image = picture->grab().toImage();
    // Every second pixel each way is enough to meet the lines and letters of a drawing. Only a
    // grey value under 128 counts, so a picture with nothing but pale tints on it is taken as
    // blank.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

// The pictures the window shows, by what each is of, from the top.
QStringList Pictures(QWidget* window)
{
    QStringList shown;
    // The pictures are numbered from 1 without gaps, and the first number not found ends the
    // search. One that is there but hidden or blank is left out of the answer and the search goes
    // on.
    for (int n = 1;; ++n) {
        auto* picture = window->findChild<QWidget*>(QStringLiteral("DIAGRAM%1").arg(n));
        if (!picture)
            return shown;
        if (IsShownPicture(picture))
            shown << picture->accessibleName();
    }
}

// The texts come back untouched, with the space the window puts before a number it has formatted
// itself (" 48"). A text the user typed and the window refused has no such space.
QStringList BoxTexts(QWidget* window)
{
    QStringList texts;
    for (const char* box : kBoxes)
        texts << Child<QLineEdit>(window, box)->text();
    return texts;
}

// Only the text operations, in the order they were drawn; lines and fills are passed over.
std::vector<std::string> TextsOf(const orbeny::Picture& picture)
{
    std::vector<std::string> texts;
    for (const orbeny::PictureOp& op : picture.ops)
        if (op.kind == orbeny::PictureOp::Kind::Text)
            texts.push_back(op.text);
    return texts;
}

// The text must equal one drawn text whole; part of a longer one does not count, nor does a line
// drawn in two pieces. toStdString gives UTF-8, so a caption with the dash matches only if the
// picture holds UTF-8 as well.
bool Holds(const orbeny::Picture& picture, const QString& text)
{
    const std::vector<std::string> texts = TextsOf(picture);
    return std::find(texts.begin(), texts.end(), text.toStdString()) != texts.end();
}

}  // namespace

// Runs Tallycut against a job folder holding one overhead cabinet, W30.cbd, and follows it from
// REPSELECT to SHEETLAYOUT and back. init starts the program anew for each test, openDiagrams
// lists the job and opens the diagrams, and the tests then work the window by its control names.
// What comes out is read from the window, the recorded printer calls, the scripted file dialogs,
// the PDF and the settings file. Layouts arrive a little after the input that asks for them, so
// their results are awaited with QTRY_ macros. Files a test needs at opening must be written
// before openDiagrams.
class SheetLayoutTest : public tallycutdriver::TallycutTest {
    Q_OBJECT

private:
    // REPSELECT of the running program, set anew by init for each test and each data row, since
    // QtTest calls init for every row.
    QWidget* selection = nullptr;
    // Held as long as the test object, so the paper is the same in every test. The page sizes
    // expected below, 792 x 612 points, are this letter sheet turned.
    orbeny::testsupport::SystemPaperFixed letter_{orbeny::kLetterPoints};

    // The job's cabinets listed with the job name, and CUTTING DIAGRAMS.
    QWidget* openDiagrams()
    {
        // The order matters: ADD ALL is enabled only once the file list has had the click, and it
        // takes every file listed at that moment. Files written since the folder was last read
        // need showFilesAgain first.
        TypeInto(selection, "NEWJOBNAME", "SMITH KITCHEN");
        ClickItem(selection, "File1", "W30.cbd");
        Click(selection, "ADDALL");
        Click(selection, "SHEETS");
        QWidget* window = WaitShown("SHEETLAYOUT");
        // The QtTest check macros leave by a plain return, which a function with a result cannot
        // use. qFatal ends the whole test program instead, so callers never get a null window.
        if (!window || !MakeActive(window))
            qFatal("no cutting diagrams shown");
        return window;
    }

    // Stock settings are kept here between openings of the window. With no such file the window
    // shows its defaults, and several tests check that it is still absent after an action that
    // should save nothing.
    fs::path settingsFile() const { return ProgramDir() / "CUTSHEET.DAT"; }

    // The file list shows the job folder's files as they are now.
    void showFilesAgain() { DoubleClickItem(selection, "Dir1", "SMITH"); }

private slots:
    void initTestCase() { orbeny::EnterPressesFocusedButtonEverywhere(); }

    void init()
    {
        // The cabinet has to be in the folder when the program first lists it, as openDiagrams
        // clicks it without reading the folder again.
        selection = startAfresh([](const fs::path& job) {
            savedcabinets::WriteCabinet(job / "W30.cbd", savedcabinets::OverheadCabinet("S", 30, 2, 30));
        });
        // A failed check in init makes QtTest pass over the test itself, so the tests can use
        // selection without looking for null.
        QVERIFY(selection);
    }

    // QtTest calls this after a failed test too, so the next one does not start with the last
    // one's program still running.
    void cleanup() { stopTallycut(); }

    void theButtonSitsBesideProduceCutlist()
    {
        auto* sheets = Child<QPushButton>(selection, "SHEETS");
        // The & makes D the button's Alt key, which the end of this test presses.
        QCOMPARE(sheets->text(), QStringLiteral("CUTTING &DIAGRAMS"));
        // In twips: the button ends at 120 + 2910 = 3030, which leaves 120 before PRODUCE CUTLIST
        // at 3150. Both have the same top, 5970, and the same height, 480.
        QCOMPARE(sheets->geometry(), orbeny::TwipsRect(120, 5970, 2910, 480));
        // The window's other controls where they always were.
        QCOMPARE(Child<QWidget>(selection, "PROCESS")->geometry(), orbeny::TwipsRect(3150, 5970, 3305, 480));
        QCOMPARE(Child<QWidget>(selection, "Picture1")->geometry(), orbeny::TwipsRect(120, 3960, 3945, 1920));
        // Tab goes from PRODUCE CUTLIST to it and on to EXIT; Alt+D presses it.
        QVERIFY(MakeActive(selection));
        Child<QWidget>(selection, "PROCESS")->setFocus();
        QTest::keyClick(selection->focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(selection), QStringLiteral("SHEETS"));
        QTest::keyClick(selection->focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(selection), QStringLiteral("CANCEL"));
        ClickItem(selection, "File1", "W30.cbd");
        Click(selection, "ADDALL");
        // The focus is still on ADD ALL here, so this shows the key working from elsewhere in the
        // window. The window is awaited, because the cabinets are read and laid out first.
        QTest::keyClick(selection->focusWidget(), Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(Shown("SHEETLAYOUT"));
    }

    void showsEverySheetAndBoardOfTheJob()
    {
        QWidget* window = openDiagrams();
        // The sizes compared below are settled only once the window is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), QStringLiteral("CUTTING DIAGRAMS"));
        QCOMPARE(Caption(window, "JOBNAME"), QStringLiteral("SMITH KITCHEN"));
        // The day comes from the fixed clock, the order of month, day and year from the locale
        // that main sets.
        QCOMPARE(Caption(window, "DATE"), QStringLiteral("12/17/26"));
        QCOMPARE(Items(window, "SUMMARY"), kW30Summary);
        QCOMPARE(Pictures(window), kW30Pictures);
        // Each picture as wide as the list shows, a sheet within its height.
        auto* list = Child<QScrollArea>(window, "DIAGRAMS");
        // Five pictures, as in kW30Pictures: two sheets and three boards.
        for (int n = 1; n <= 5; ++n) {
            const QWidget* picture = Child<QWidget>(window, qPrintable(QStringLiteral("DIAGRAM%1").arg(n)));
            QVERIFY(picture->width() <= list->viewport()->width());
            QVERIFY(picture->height() <= list->viewport()->height());
        }
        // The settings as they were never set: the defaults.
        QCOMPARE(BoxTexts(window), (QStringList{" 48", " 96", " 96", " .125", " 0", " .25"}));
        QVERIFY(!Child<QCheckBox>(window, "TURN")->isChecked());
        QCOMPARE(FocusName(window), QStringLiteral("RETURN"));
        QVERIFY(Shown("REPSELECT"));
        // Opening the window only reads settings. The file comes into being with the first change.
        QVERIFY(!fs::exists(settingsFile()));
    }

    void aChangedSettingLaysTheJobOutAgainAndIsKept()
    {
        QWidget* window = openDiagrams();
        // Enter both takes the value and moves to the next box, which is how the focus gets to
        // SHEETLENGTH.
        TypeInto(window, "SHEETWIDTH", "12\r");
        QCOMPARE(FocusName(window), QStringLiteral("SHEETLENGTH"));
        QTRY_COMPARE(Items(window, "SUMMARY"), kW30NarrowSummary);
        // At 12 inches wide no 1/4" sheet is used, as the back fits none, so the list now begins
        // with the two 3/4" sheets.
        QTRY_COMPARE(Pictures(window).mid(0, 2),
                 (QStringList{"SHEET 1 OF 2 " + kDash + " 3/4\" SHEET 12 x 96",
                              "SHEET 2 OF 2 " + kDash + " 3/4\" SHEET 12 x 96"}));
        // One change writes all seven settings, the untouched ones with their defaults, so a later
        // change of a default would not alter a job shop's kept file.
        QCOMPARE(ReadBytes(settingsFile()), std::string("sheet width=12\n"
                                                        "sheet length=96\n"
                                                        "kerf=0.125\n"
                                                        "trim=0\n"
                                                        "board length=96\n"
                                                        "drawer bottom thickness=0.25\n"
                                                        "parts may turn=no\n"));

        // A fraction as the boxes read it; turning ticked.
        TypeInto(window, "KERF", "1/16\r");
        // 1/16 is rewritten as the decimal .0625 once it is taken; the summary shows the same kerf
        // as the fraction 1/16.
        QCOMPARE(Child<QLineEdit>(window, "KERF")->text(), QStringLiteral(" .0625"));
        QTest::mouseClick(Child<QCheckBox>(window, "TURN"), Qt::LeftButton);
        QTRY_COMPARE(Items(window, "SUMMARY").last(),
                 QStringLiteral("KERF 1/16, TRIM 0, DRAWER BOTTOMS 1/4\", SHEET PARTS MAY TURN"));
        // Read only after the summary has followed the tick, so the file holds both the kerf and
        // the turning.
        const std::string kept = ReadBytes(settingsFile());
        QVERIFY(kept.find("kerf=0.0625\n") != std::string::npos);
        QVERIFY(kept.find("parts may turn=yes\n") != std::string::npos);

        // Back and in again: the settings are the ones kept.
        Click(window, "RETURN");
        Click(selection, "SHEETS");
        window = WaitShown("SHEETLAYOUT");
        QVERIFY(window);
        QCOMPARE(BoxTexts(window), (QStringList{" 12", " 96", " 96", " .0625", " 0", " .25"}));
        QVERIFY(Child<QCheckBox>(window, "TURN")->isChecked());
    }

    void theSettingsFileIsReadAsTheWindowOpens_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("turn");
        // Names are matched whatever their case and a Windows line end does no harm. The settings
        // not named in the file, such as the kerf, keep their defaults.
        QTest::newRow("settings") << QByteArray("Sheet Width=60\r\nboard length=120\r\nparts may turn=yes\r\n")
                                  << QStringList{" 60", " 96", " 120", " .125", " 0", " .25"} << true;
        // The zero bytes are part of the damage. The length is therefore given by sizeof, less one
        // for the terminator the compiler adds; made from the pointer alone the QByteArray would
        // stop at the first zero.
        static const char damaged[] = "sheet width=-3\nkerf=\xff\xfe\ntrim\n\0\0\0";
        QTest::newRow("damaged") << QByteArray(damaged, sizeof damaged - 1)
                                 << QStringList{" 48", " 96", " 96", " .125", " 0", " .25"} << false;
        // Each value breaks the rule its box would apply: a width over 144, a kerf over 1/2, a
        // board over 240, and a trim of 24 where a sheet 48 wide allows less than 12. Each falls
        // back to its default and no message is expected.
        QTest::newRow("out of range") << QByteArray("sheet width=4896\nkerf=1000\ntrim=24\nboard length=1000000\n")
                                      << QStringList{" 48", " 96", " 96", " .125", " 0", " .25"} << false;
    }

    void theSettingsFileIsReadAsTheWindowOpens()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, boxes);
        QFETCH(bool, turn);
        // Written before the window opens, since that is when the file is read.
        WriteBytes(settingsFile(), file.toStdString());
        QWidget* window = openDiagrams();
        QCOMPARE(BoxTexts(window), boxes);
        QCOMPARE(Child<QCheckBox>(window, "TURN")->isChecked(), turn);
        // Shows that the settings reach the layout and not just the boxes. The width loses its
        // leading space: " 60" becomes a picture ending in " SHEET 60 x 96". Every row keeps the
        // length at 96.
        QCOMPARE(Pictures(window).first().endsWith(" SHEET " + boxes[0].trimmed() + " x 96"), true);
        QCOMPARE(ReadBytes(settingsFile()), file.toStdString());  // read, not written
    }

    void aSettingThatBreaksItsRuleIsRefused_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("told");
        QTest::newRow("no width") << "SHEETWIDTH" << "0" << "THE SHEET WIDTH MUST BE FROM 12 TO 144 INCHES.";
        QTest::newRow("a width of 4896") << "SHEETWIDTH" << "4896" << "THE SHEET WIDTH MUST BE FROM 12 TO 144 INCHES.";
        // A minus sign can be read as part of a size, so this gets the range message and not the
        // one for unreadable text.
        QTest::newRow("a negative kerf") << "KERF" << "-1/8" << "THE KERF MUST BE FROM 0 TO 1/2 INCH.";
        QTest::newRow("a kerf of 1000") << "KERF" << "1000" << "THE KERF MUST BE FROM 0 TO 1/2 INCH.";
        QTest::newRow("a board of a million") << "BOARDLENGTH" << "1000000"
                                              << "THE BOARD LENGTH MUST BE FROM 12 TO 240 INCHES.";
        // The limit follows the sheet: with 48 x 96 the narrower side is 48, and a quarter of it
        // is 12.
        QTest::newRow("a trim that leaves no sheet")
            << "TRIM" << "24" << "THE TRIM MUST BE AT LEAST 0 AND LESS THAN 12, A QUARTER OF THE SHEET'S NARROWER SIDE.";
        QTest::newRow("no bottoms") << "BOTTOMS" << "0" << "THE DRAWER BOTTOM THICKNESS MUST BE FROM 1/8 TO 1 INCH.";
        // Begins with the closing quote. Each row puts the opening quote and the typed text before
        // it.
        const QString notASize = "\" CANNOT BE READ AS A SIZE.\nTYPE IT AS 34.5, 34 1/2, 3/4 OR 2'10 1/2.";
        QTest::newRow("no size") << "TRIM" << "7 1" << "\"7 1" + notASize;
        // Each box takes one size, nothing beside it: never the digits of two joined.
        QTest::newRow("width and length") << "SHEETWIDTH" << "48x96" << "\"48x96" + notASize;
        QTest::newRow("a kerf of two numbers") << "KERF" << "1x8" << "\"1x8" + notASize;
        QTest::newRow("a length in words") << "BOARDLENGTH" << "96 long" << "\"96 long" + notASize;
        QTest::newRow("a comma") << "SHEETLENGTH" << "1,00" << "\"1,00" + notASize;
    }

    void aSettingThatBreaksItsRuleIsRefused()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, told);
        QWidget* window = openDiagrams();
        orbeny::MessageRecorder messages;
        TypeInto(window, qPrintable(box), typed + "\r");
        QTRY_COMPARE(messages.texts(), QStringList{told});
        QCOMPARE(messages.messages().first().title, QStringLiteral("DATA ERROR"));
        // The box keeps the focus and the text; nothing is laid out or kept.
        QCOMPARE(FocusName(window), box);
        // Left exactly as typed, without the leading space of an accepted number, so the user can
        // correct it.
        QCOMPARE(Child<QLineEdit>(window, qPrintable(box))->text(), typed);
        QCOMPARE(Items(window, "SUMMARY"), kW30Summary);
        QVERIFY(!fs::exists(settingsFile()));
    }

    void printsASummaryAndOneSheetAPage()
    {
        QWidget* window = openDiagrams();
        Click(window, "PRINT");
        // Landscape: the recording printer's 10 1/2 x 8 inches are 756 x 576 points.
        QCOMPARE(printer.calls(), (QStringList{"orientation landscape", "scale twips", "picture 756x576",
                                               "picture 756x576", "picture 756x576", "picture 756x576", "enddoc",
                                               "orientation portrait"}));
        QCOMPARE(printer.documentName(), QStringLiteral("cutting diagrams SMITH KITCHEN"));
        const std::vector<orbeny::Picture>& pages = printer.pictures();
        for (std::size_t i = 0; i < pages.size(); ++i) {
            QVERIFY(Holds(pages[i], "CUTTING DIAGRAMS  " + kDash + "  SMITH KITCHEN"));
            QVERIFY(Holds(pages[i], QStringLiteral("12/17/26   PAGE %1 OF 4").arg(i + 1)));
        }
        QVERIFY(Holds(pages[0], "SUMMARY"));
        // The blank line of the summary has no text to look for on the page.
        for (const QString& line : kW30Summary)
            QVERIFY2(line.isEmpty() || Holds(pages[0], line), qPrintable(line));
        QVERIFY(Holds(pages[1], kW30Pictures[0]));
        QVERIFY(Holds(pages[2], kW30Pictures[1]));
        for (const QString& board : kW30Pictures.mid(2))
            QVERIFY2(Holds(pages[3], board), qPrintable(board));
    }

    void printedPagesAreLandscapeSheets()
    {
        QWidget* window = openDiagrams();
        const QList<pdfpages::WordSheet> sheets = pdfpages::PrintedWordSheets([window] { Click(window, "PRINT"); });
        QCOMPARE(sheets.size(), 4);
        // Letter paper on its side, 11 x 8 1/2 inches at 72 points to the inch.
        for (const pdfpages::WordSheet& sheet : sheets)
            QCOMPARE(sheet.size, QSizeF(792, 612));
        QStringList second;
        for (const pdfpages::Word& word : sheets[1].lines.value(1))
            second << word.text;
        QCOMPARE(second.join(' '), kW30Pictures[0]);
    }

    void aFailedPrintoutIsToldOnce()
    {
        QWidget* window = openDiagrams();
        orbeny::MessageRecorder messages;
        printer.failAlways(true);
        Click(window, "PRINT");
        // Put back at once, or the next printout would fail at its first step and not at its end.
        printer.failAlways(false);
        QCOMPARE(messages.texts(), QStringList{QString::fromLatin1(orbeny::kPrinterErrorText)});
        QCOMPARE(messages.messages().first().title, QString::fromLatin1(orbeny::kPrinterErrorTitle));
        // A queue that refuses the job: only the document's end fails.
        messages.clear();
        printer.clear();
        // The seventh step is the end of the document: orientation, scale, four pictures, then
        // enddoc, which is index 6 in calls(). The clear above makes the count start again.
        printer.failAtStep(7);
        Click(window, "PRINT");
        QCOMPARE(printer.calls().at(6), QStringLiteral("FAILED enddoc"));
        QCOMPARE(messages.texts(), QStringList{QString::fromLatin1(orbeny::kPrinterErrorText)});
        printerfailures::ReportsTheUnwrittenPdfOnce("cutting diagrams SMITH KITCHEN", [window] { Click(window, "PRINT"); });
        QVERIFY(Shown("SHEETLAYOUT"));
    }

    void savesThePdfWhereTheUserSays()
    {
        QWidget* window = openDiagrams();
        orbeny::MessageRecorder messages;
        // The answer has to be in place before the click, because the dialog is asked and answered
        // inside it. The PDF is finished by the time Click returns, so nothing is awaited here.
        dialogs.answer(job / "SMITH.pdf");
        Click(window, "SAVEPDF");
        QCOMPARE(dialogs.requests().size(), 1);
        const orbeny::ScriptedFileDialogs::Request asked = dialogs.requests().last();
        QVERIFY(asked.save);
        QCOMPARE(asked.title, QStringLiteral("Save Cutting Diagrams as PDF"));
        QCOMPARE(asked.filter, QStringLiteral("PDF (*.pdf)|*.pdf|"));
        QCOMPARE(asked.startDir, job);
        QCOMPARE(asked.defaultName, QStringLiteral("SMITH KITCHEN"));
        QCOMPARE(asked.defaultSuffix, QStringLiteral("pdf"));
        QVERIFY(asked.confirmOverwrite);
        QCOMPARE(messages.count(), 0);

        const QString file = Q(job / "SMITH.pdf");
        for (const pdfpages::Sheet& sheet : pdfpages::PdfSheets(file))
            QCOMPARE(sheet.size, QSizeF(792, 612));
        const QList<QStringList> pages = pdfpages::PdfPages(file);
        QCOMPARE(pages.size(), 4);
        // Text read back from a PDF has single spaces where the page was drawn with wider gaps.
        // The yield is the one back, 30 x 29 1/2 = 885 square inches, of a sheet of 48 x 96 =
        // 4608: 19.2, shown as 19%.
        QCOMPARE(pages[0].mid(0, 3), (QStringList{"CUTTING DIAGRAMS " + kDash + " SMITH KITCHEN 12/17/26 PAGE 1 OF 4",
                                                 "SUMMARY", "1/4\" SHEET 48 x 96 1 SHEET 1 PART YIELD 19%"}));
        QCOMPARE(pages[1].value(1), kW30Pictures[0]);

        // Cancelled: nothing. Refused by the disk: told why, the old file kept.
        dialogs.cancel();
        Click(window, "SAVEPDF");
        QCOMPARE(messages.count(), 0);
        WriteBytes(job / "OUT", "a file where a folder should be");
        // OUT is an ordinary file, so no path can go through it.
        dialogs.answer(job / "OUT" / "SMITH.pdf");
        Click(window, "SAVEPDF");
        QCOMPARE(messages.texts(), QStringList{"THE FILE SMITH.pdf COULD NOT BE SAVED.\n"
                                               "THERE IS A FILE WHERE A FOLDER SHOULD BE."});
        // The saved, the cancelled and the refused request. The last still started in the job's
        // folder.
        QCOMPARE(dialogs.requests().size(), 3);
        QCOMPARE(dialogs.requests().last().startDir, job);
    }

    void returnAndTheCloseBoxGoBackWithTheJobListed()
    {
        const QStringList listed{Q(job) + "/W30.cbd"};
        QWidget* window = openDiagrams();
        Click(window, "RETURN");
        QVERIFY(!Shown("SHEETLAYOUT"));
        QCOMPARE(Shown("REPSELECT"), selection);
        QCOMPARE(Items(selection, "TOPROCESS"), listed);
        QCOMPARE(FocusName(selection), QStringLiteral("NEWJOBNAME"));

        // Nothing is added again: the To Be Processed list has outlived the diagrams window.
        Click(selection, "SHEETS");
        window = WaitShown("SHEETLAYOUT");
        QVERIFY(window && MakeActive(window));
        QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
        QVERIFY(!Shown("SHEETLAYOUT"));
        QCOMPARE(Shown("REPSELECT"), selection);

        Click(selection, "SHEETS");
        window = WaitShown("SHEETLAYOUT");
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(CloseBox(window));
        // The close box unloads the window, not merely hides it, so SHEETS has to build a new one
        // below.
        QVERIFY(!LoadedWindow("SHEETLAYOUT"));
        QCOMPARE(Shown("REPSELECT"), selection);
        QCOMPARE(Items(selection, "TOPROCESS"), listed);
        QCOMPARE(FocusName(selection), QStringLiteral("NEWJOBNAME"));
        // Loaded again, as the job is laid out again.
        Click(selection, "SHEETS");
        QVERIFY(WaitShown("SHEETLAYOUT"));
        QCOMPARE(Pictures(Shown("SHEETLAYOUT")), kW30Pictures);
    }

    void refusesWhatProduceCutlistRefuses_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("row");
        // The last column is the row left current in the To Be Processed list: -1 for none, and 1
        // for ZERO.cbd, which is listed after W30.cbd.
        QTest::newRow("nothing listed") << "none" << "YOU MUST SELECT AT LEAST ONE CABINET TO PROCESS." << -1;
        QTest::newRow("no saved cabinet")
            << "zeros" << "THE FILE %1/ZERO.cbd IS NOT A SAVED CABINET.\nITS ORIENTATION IS NEITHER BASE NOR OVERHEAD."
            << 1;
        QTest::newRow("gone since it was listed")
            << "gone" << "THE FILE %1/ZERO.cbd COULD NOT BE READ.\nTHE FILE NO LONGER EXISTS." << 1;
    }

    void refusesWhatProduceCutlistRefuses()
    {
        QFETCH(QString, fault);
        QFETCH(QString, told);
        QFETCH(int, row);
        // 336 bytes is the full length of a saved cabinet, so the length passes and the zero
        // orientation is what gets refused.
        WriteBytes(job / "ZERO.cbd", std::string(336, '\0'));
        showFilesAgain();
        // No list kind is needed.
        Click(selection, "DOORS");
        // The click in the file list is what enables ADD ALL.
        if (fault != "none") {
            ClickItem(selection, "File1", "W30.cbd");
            Click(selection, "ADDALL");  // W30.cbd, ZERO.cbd
        }
        // Removed only after it was listed, so the fault is met when SHEETS reads the file.
        if (fault == "gone")
            fs::remove(job / "ZERO.cbd");
        orbeny::MessageRecorder messages;
        Click(selection, "SHEETS");
        // arg() warns when a text has no place for its value, so it is used only where %1 occurs.
        QTRY_COMPARE(messages.texts(), QStringList{told.contains("%1") ? told.arg(Q(job)) : told});
        QCOMPARE(messages.messages().first().title, QStringLiteral("DATA ERROR"));
        QVERIFY(!Shown("SHEETLAYOUT"));
        QCOMPARE(FocusName(selection), QStringLiteral("TOPROCESS"));
        QCOMPARE(Child<QListWidget>(selection, "TOPROCESS")->currentRow(), row);
    }

    void aCabinetGoneMeanwhileIsToldAndNothingIsDrawn()
    {
        QWidget* window = openDiagrams();
        orbeny::MessageRecorder messages;
        // Any change of a setting reads the cabinets from the disk again, so the file's absence
        // comes to light with the next tick.
        fs::rename(job / "W30.cbd", job / "W30.old");
        QTest::mouseClick(Child<QCheckBox>(window, "TURN"), Qt::LeftButton);
        QTRY_COMPARE(messages.texts(), QStringList{"THE FILE " + Q(job) + "/W30.cbd COULD NOT BE READ.\n"
                                                   "THE FILE NO LONGER EXISTS."});
        // The old pictures and summary go, and with them PRINT and SAVE AS PDF, so a layout that
        // no longer matches the job cannot be put on paper.
        QCOMPARE(Pictures(window), QStringList());
        QCOMPARE(Items(window, "SUMMARY"), QStringList());
        QVERIFY(!Child<QPushButton>(window, "PRINT")->isEnabled());
        QVERIFY(!Child<QPushButton>(window, "SAVEPDF")->isEnabled());
        // Back, and the next change draws it again.
        fs::rename(job / "W30.old", job / "W30.cbd");
        QTest::mouseClick(Child<QCheckBox>(window, "TURN"), Qt::LeftButton);
        QTRY_COMPARE(Pictures(window), kW30Pictures);
        QVERIFY(Child<QPushButton>(window, "PRINT")->isEnabled());
        // Still the one message from before: the layout that worked told nothing.
        QCOMPARE(messages.count(), 1);
    }

    void aFileThatCannotBeReadIsToldWhereThePicturesWere_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("told");
        QTest::newRow("gone") << "gone" << "THE FILE %1/W30.cbd COULD NOT BE READ.\nTHE FILE NO LONGER EXISTS.";
        QTest::newRow("damaged") << "damaged"
                                 << "THE FILE %1/W30.cbd IS NOT A SAVED CABINET.\n"
                                    "ITS ORIENTATION IS NEITHER BASE NOR OVERHEAD.";
    }

    void aFileThatCannotBeReadIsToldWhereThePicturesWere()
    {
        QFETCH(QString, fault);
        QFETCH(QString, told);
        told = told.arg(Q(job));
        QWidget* window = openDiagrams();
        // The cabinet's own bytes, written back at the end to mend either fault.
        const std::string saved = ReadBytes(job / "W30.cbd");
        auto* note = Child<QLabel>(window, "NOTE");
        // isHidden asks about the label itself, whatever the state of the windows around it.
        QVERIFY(note->isHidden());
        if (fault == "gone")
            fs::remove(job / "W30.cbd");
        else
            WriteBytes(job / "W30.cbd", std::string(336, '\0'));
        orbeny::MessageRecorder messages;
        QTest::mouseClick(Child<QCheckBox>(window, "TURN"), Qt::LeftButton);
        QTRY_COMPARE(messages.texts(), QStringList{told});
        // Once the message is answered, the pictures' place says it still.
        QVERIFY(!note->isHidden());
        QCOMPARE(note->text(), told);
        QCOMPARE(Pictures(window), QStringList());
        TypeInto(window, "KERF", "1/16\r");
        // Each failed layout tells again, even with the same words, while the note stays as it is.
        QTRY_COMPARE(messages.count(), 2);
        QCOMPARE(note->text(), told);
        // The file back: the next layout draws the job, and the note goes.
        WriteBytes(job / "W30.cbd", saved);
        QTest::mouseClick(Child<QCheckBox>(window, "TURN"), Qt::LeftButton);
        QTRY_COMPARE(Pictures(window), kW30Pictures);
        QVERIFY(note->isHidden());
        QCOMPARE(messages.count(), 2);
    }

    void thePartsThatFitNoStockHeadTheSummary()
    {
        QWidget* window = openDiagrams();
        auto* line = Child<QLabel>(window, "NOSTOCK");
        QVERIFY(line->isHidden());
        TypeInto(window, "SHEETWIDTH", "12\r");
        QTRY_COMPARE(Items(window, "SUMMARY"), kW30NarrowSummary);
        const QString noStock = "1 PART FITS NO STOCK: Backs 30 x 29 1/2 (W30) FITS NO 1/4\" SHEET 12 x 96";
        QVERIFY(!line->isHidden());
        QCOMPARE(line->text(), noStock);
        // Wholly above the list, so it is seen without scrolling the summary.
        QVERIFY(line->geometry().bottom() < Child(window, "SUMMARY")->geometry().top());
        // The PDF's summary page the same.
        dialogs.answer(job / "SMITH.pdf");
        Click(window, "SAVEPDF");
        const QList<QStringList> pages = pdfpages::PdfPages(Q(job / "SMITH.pdf"));
        QCOMPARE(pages.value(0).mid(1, 3),
                 (QStringList{"SUMMARY", noStock, "1/4\" SHEET 12 x 96 0 SHEETS 0 PARTS YIELD 0% 1 FITS NO STOCK"}));
        // Every part laid out: no line.
        TypeInto(window, "SHEETWIDTH", "48\r");
        QTRY_COMPARE(Items(window, "SUMMARY"), kW30Summary);
        QVERIFY(line->isHidden());
    }

    void aTurnedPartIsMarkedOnTheScreenAndInThePdf()
    {
        // Sheets 24 long: W30's ends, 30 long, fit only turned.
        WriteBytes(settingsFile(), "sheet width=60\nsheet length=24\nparts may turn=yes\n");
        QWidget* window = openDiagrams();
        QStringList shown;
        for (int n = 1; window->findChild<QWidget*>(QStringLiteral("DIAGRAM%1").arg(n)); ++n)
            shown << DrawingOf(Child(window, qPrintable(QStringLiteral("DIAGRAM%1").arg(n)))).textList();
        // The bar between the texts keeps the end of one and the start of the next from forming
        // the words looked for.
        QVERIFY2(shown.join('|').contains("11 1/4 x 30 TURNED"), qPrintable(shown.join('|')));
        dialogs.answer(job / "SMITH.pdf");
        Click(window, "SAVEPDF");
        QString pdf;
        for (const QStringList& page : pdfpages::PdfPages(Q(job / "SMITH.pdf")))
            pdf += page.join('\n');
        QVERIFY(pdf.contains("11 1/4 x 30 TURNED"));
    }

    void printsOnPaperTooLowForALine()
    {
        QWidget* window = openDiagrams();
        // Half an inch high as it is turned: 36 points, under a line of the
        // summary below the caption. The printout comes to its end.
        printer.setPageSizePixels(300, 4800);
        Click(window, "PRINT");
        QCOMPARE(printer.endDocCount(), 1);
        const std::vector<orbeny::Picture>& pages = printer.pictures();
        // So little room means a page for each line, so there are more pages than the summary has
        // lines.
        QVERIFY(pages.size() > std::size_t(kW30Summary.size()));
        // The page is 4800 x 300 once turned. At 600 pixels to the inch that is 8 x 1/2 inches, or
        // 576 x 36 points. Index 2 is the first page, after the orientation and the scale.
        QCOMPARE(printer.calls().at(2), QStringLiteral("picture 576x36"));
        // Page i holds line i: the first line goes on the first page with no page spent on the
        // caption alone, and none is skipped.
        for (int i = 0; i < 4; ++i)
            QVERIFY2(Holds(pages[std::size_t(i)], kW30Summary[i]), qPrintable(kW30Summary[i]));
    }

    void aPdfThatCannotBeSavedIsToldAsTheReadmeSays_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("told");
        QTest::newRow("a folder gone") << "GONE/SMITH.pdf"
                                       << "THE FILE SMITH.pdf COULD NOT BE SAVED.\nTHE FOLDER NO LONGER EXISTS.";
        QTest::newRow("a folder in its place")
            << "FOLDER.pdf" << "THE FILE FOLDER.pdf COULD NOT BE SAVED.\nTHERE IS A FOLDER WHERE THE FILE SHOULD BE.";
    }

    void aPdfThatCannotBeSavedIsToldAsTheReadmeSays()
    {
        QFETCH(QString, where);
        QFETCH(QString, told);
        // Made for both rows; only the second one names it.
        fs::create_directory(job / "FOLDER.pdf");
        QWidget* window = openDiagrams();
        orbeny::MessageRecorder messages;
        dialogs.answer(job / where.toStdString());
        Click(window, "SAVEPDF");
        QCOMPARE(messages.texts(), QStringList{told});
        // A failed save does not create the folder it could not find.
        QVERIFY(!fs::exists(job / "GONE"));
    }

    void aSettingsFileThatCannotBeWrittenIsTold()
    {
        // A folder under the file's name makes the write fail. The window still opens with its
        // defaults, as the kerf of 1/8 in the summary below shows.
        fs::create_directory(settingsFile());
        QWidget* window = openDiagrams();
        orbeny::MessageRecorder messages;
        TypeInto(window, "TRIM", "1/2\r");
        QTRY_COMPARE(messages.texts(), QStringList{"THE FILE CUTSHEET.DAT COULD NOT BE SAVED.\n"
                                                   "THERE IS A FOLDER WHERE THE FILE SHOULD BE."});
        // The change holds for the job all the same.
        QTRY_COMPARE(Items(window, "SUMMARY").last(),
                 QStringLiteral("KERF 1/8, TRIM 1/2, DRAWER BOTTOMS 1/4\", SHEET PARTS KEEP THEIR GRAIN"));
    }

    void theKeyboardReachesEveryControl()
    {
        QWidget* window = openDiagrams();
        // No state is followed here, so the function given returns an empty text; only the order
        // of the controls passed is compared.
        QCOMPARE(TabAllRound(window, [] { return QString(); }).passed,
                 (QStringList{"SHEETWIDTH", "SHEETLENGTH", "BOARDLENGTH", "KERF", "TRIM", "BOTTOMS", "TURN",
                              "SUMMARY", "DIAGRAMS", "PRINT", "SAVEPDF", "RETURN"}));
        // TRIM takes R and BOTTOMS takes O because T belongs to the turning box and B to the board
        // length.
        const std::pair<const char*, QString> mnemonics[] = {
            {"SHEETWIDTH", "W"}, {"SHEETLENGTH", "L"}, {"BOARDLENGTH", "B"},
            {"KERF", "K"},       {"TRIM", "R"},        {"BOTTOMS", "O"},
        };
        for (const auto& [box, key] : mnemonics) {
            QTest::keyClick(window->focusWidget(), key.at(0).toLatin1(), Qt::AltModifier);
            QCOMPARE(FocusName(window), QString::fromLatin1(box));
        }
        // (A shortcut clicks its button a moment later, as the button is seen to go down.)
        QTest::keyClick(window->focusWidget(), 'T', Qt::AltModifier);
        QTRY_VERIFY(Child<QCheckBox>(window, "TURN")->isChecked());
        QTest::keyClick(window->focusWidget(), 'P', Qt::AltModifier);
        QTRY_COMPARE(printer.endDocCount(), 1);
        // The dialog that Alt+S brings up is answered with Cancel, so no PDF is written; the count
        // of requests alone shows that the key worked.
        dialogs.cancel();
        const qsizetype asked = dialogs.requests().size();
        QTest::keyClick(window->focusWidget(), 'S', Qt::AltModifier);
        QTRY_COMPARE(dialogs.requests().size(), asked + 1);
    }

    void aLongJobScrolls()
    {
        // Eight base cabinets, 21 to 42 inches in steps of 3, beside W30. They are written after
        // the program has listed the folder, hence the second reading below.
        for (int i = 1; i <= 8; ++i)
            savedcabinets::WriteCabinet(job / ("B" + std::to_string(i) + ".cbd"),
                                        savedcabinets::BaseCabinet("S", float(18 + 3 * i), 2));
        showFilesAgain();
        QWidget* window = openDiagrams();
        auto* list = Child<QScrollArea>(window, "DIAGRAMS");
        QScrollBar* bar = list->verticalScrollBar();
        // More than three views of travel, so that Page Down has somewhere to go short of the end.
        QVERIFY(bar->maximum() > 3 * list->viewport()->height());
        QCOMPARE(bar->value(), 0);
        // The keys below need the focus in the picture list; a click on its empty surface or on a
        // picture gives it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton);
        QCOMPARE(FocusName(window), QStringLiteral("DIAGRAMS"));
        QTest::keyClick(list, Qt::Key_PageDown);
        QVERIFY(bar->value() > 0);
        QTest::keyClick(list, Qt::Key_End);
        QCOMPARE(bar->value(), bar->maximum());
        QTest::keyClick(list, Qt::Key_Home);
        QCOMPARE(bar->value(), 0);
    }
};

int main(int argc, char** argv)
{
    // The date's short form is the system's; this test's texts hold the US form.
    qputenv("LC_ALL", "en_US.UTF-8");
    // Made after the locale is set, as Qt takes the system locale from the environment. QTEST_MAIN
    // would leave no place for that step, which is why main is written out.
    QApplication app(argc, argv);
    // Made after the application and gone before it, since the test works with widgets.
    SheetLayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ui_sheet_layout.moc"
