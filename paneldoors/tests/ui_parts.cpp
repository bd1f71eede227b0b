// vevora's PROCESS and its parts window CUTLIST driven as a user drives
// them: both lists and the switch button, PROCESS again while the window is
// open, RETURN, saving each list as a text file and the paged printouts.
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "common/core/programfolder.h"
#include "common/testsupport/uitest.h"
#include "common/platform/clock.h"
#include "common/platform/focus.h"
#include "common/platform/scaling.h"
#include "common/testsupport/captionpicture.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/recordingprinter.h"
#include "common/testsupport/pdfpages.h"
#include "common/testsupport/printerfailures.h"
#include "main/testsupport/savedcabinets.h"
#include "paneldoors/core/panelrecords.h"
#include "paneldoors/tests/vevorarecords.h"
#include "paneldoors/vevoraprogram.h"
#include "common/testsupport/fixedsystem.h"

using namespace uitest;

namespace {

fs::path Fixture(const char* name)
{
    return fs::path(qEnvironmentVariable("ORBENY_TEST_DATA").toStdString()) / "paneldoors" / "tests" / "fixtures" /
           name;
}

// The list rows of a saved list file: the lines between its six heading
// lines and its closing CR LF (after the last row's LF).
QStringList FixtureRows(const char* name)
{
    QStringList lines = QString::fromLatin1(ReadBytes(Fixture(name))).split(QLatin1Char('\n'));
    return lines.mid(6, lines.size() - 8);
}

bool IsVisible(QWidget* window, const char* name) { return !Child<QWidget>(window, name)->isHidden(); }

}  // namespace

class PartsWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<vevora::VevoraProgram> program;
    QWidget* selection = nullptr;
    fs::path job;
    orbeny::RecordingPrinter printer;
    orbeny::testsupport::PrinterReplaced byRecorder_{&printer};
    orbeny::testsupport::TodayFixed today_{QDate(2027, 3, 14)};

    // The job's files listed in File1's order, and PROCESS.
    QWidget* process(const QString& anyFile = QStringLiteral("B1.CBD"))
    {
        DoubleClickItem(selection, "Dir1", "SMITH");  // reads the folder again
        ClickItem(selection, "File1", anyFile);
        Click(selection, "ADDALL");
        Click(selection, "PROCESS");
        QWidget* parts = Shown("CUTLIST");
        if (!parts)
            qFatal("no parts window shown");
        return parts;
    }

    void writeDoor(const std::string& file, const vevora::AdditionalDoorRecord& door)
    {
        QVERIFY(vevora::WriteAdditionalDoor(job / file, door).ok);
    }

private slots:
    void initTestCase() { orbeny::EnterPressesFocusedButtonEverywhere(); }  // as the program's InitApplication does

    void init()
    {
        job = FreshJobFolder();
        for (const auto& entry : fs::directory_iterator(ProgramDir()))
            fs::remove_all(entry.path());
        QVERIFY(vevora::WritePanelDoorStandards(vevora::PanelDoorStandardsPath(), vevoratest::WorkedStandards()).ok);
        // B1: the base cabinet B36, its two doors 16 3/4 x 19 3/4 and two drawer
        // fronts 6 1/4 high; K12: one door 18 x 30.
        QVERIFY(orbeny::WriteCabinetRecord(job / "B1.CBD", savedcabinets::BaseCabinet("S", 36, 2)).ok);
        writeDoor("K12.CDD", vevoratest::AdditionalDoor("K12", 1, 18, 30, 0, 0, 0));
        printer.clear();
        program = std::make_unique<vevora::VevoraProgram>();
        program->start();
        selection = Shown("PDSELECT");
        QVERIFY(selection);
        QVERIFY(QTest::qWaitForWindowExposed(selection));
        TypeInto(selection, "NEWJOBNAME", "SMITH KITCHEN");
    }

    void cleanup()
    {
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void switchesBetweenTheTwoLists()
    {
        QWidget* parts = process();
        QCOMPARE(parts->windowTitle(), QStringLiteral("CABINET PARTS LIST"));
        QCOMPARE(Caption(parts, "JOBNAME"), QStringLiteral("SMITH KITCHEN"));
        QCOMPARE(Caption(parts, "DATE"), QStringLiteral("3/14/27"));
        QCOMPARE(Caption(parts, "DIMENSION"), QStringLiteral("       QUANITY             DIMENSION                 ITEM"));
        QCOMPARE(Items(parts, "ICUTLIST"), FixtureRows("SMITHI.TXT"));
        QVERIFY(IsVisible(parts, "ICUTLIST"));
        QVERIFY(!IsVisible(parts, "MCUTLIST"));
        QCOMPARE(Child<QPushButton>(parts, "Command1")->text(), QStringLiteral("MASTER CUTLIST"));
        QCOMPARE(FocusName(parts), QStringLiteral("RETURN"));
        QVERIFY(Shown("PDSELECT"));  // it stays open under the parts window

        Click(parts, "Command1");
        QCOMPARE(Items(parts, "MCUTLIST"), FixtureRows("SMITHM.TXT"));
        QVERIFY(IsVisible(parts, "MCUTLIST"));
        QVERIFY(!IsVisible(parts, "ICUTLIST"));
        QCOMPARE(Items(parts, "ICUTLIST"), QStringList());
        QCOMPARE(Child<QPushButton>(parts, "Command1")->text(), QStringLiteral("DOOR CUTLIST"));
        QCOMPARE(FocusName(parts), QStringLiteral("RETURN"));

        // Back: the same per-cabinet list, rebuilt.
        Click(parts, "Command1");
        QCOMPARE(Items(parts, "ICUTLIST"), FixtureRows("SMITHI.TXT"));
        QCOMPARE(Items(parts, "MCUTLIST"), QStringList());
        QVERIFY(!IsVisible(parts, "MCUTLIST"));
        QCOMPARE(Child<QPushButton>(parts, "Command1")->text(), QStringLiteral("MASTER CUTLIST"));
    }

    // Tab passes over the hidden list, whichever it is.
    void tabGoesRoundTheButtonsAndTheShownList()
    {
        QWidget* parts = process();
        const auto passed = [parts] { return TabAllRound(parts, [] { return QString(); }).passed; };
        QCOMPARE(passed(), (QStringList{"Command1", "Command2", "PRINT", "ICUTLIST", "RETURN"}));
        Click(parts, "Command1");
        QCOMPARE(FocusName(parts), QStringLiteral("RETURN"));
        QCOMPARE(passed(), (QStringList{"Command1", "Command2", "PRINT", "MCUTLIST", "RETURN"}));
    }

    void showsTheJobNameWhole_data() { uitest::ListJobNameRows(); }

    void showsTheJobNameWhole()
    {
        QFETCH(QString, jobName);
        QFETCH(int, words);
        // Enter leaves the name typed so far; back in the box, the first key replaces it.
        TypeInto(selection, "NEWJOBNAME", "\r");
        TypeInto(selection, "NEWJOBNAME", jobName + "\r");
        QWidget* parts = process();
        QCOMPARE(Caption(parts, "JOBNAME"), jobName);
        QCOMPARE(uitest::ListJobNameFault(parts, orbeny::TwipsRect(3120, 660, 3255, 300), words, words == 2), QString());
    }

    // The per-cabinet list of the job's files twice over, scrolled to its end
    // with the keys; MASTER CUTLIST and DOOR CUTLIST: it shows from its first
    // row again.
    void aListSwitchedBackShowsItsFirstRow()
    {
        DoubleClickItem(selection, "Dir1", "SMITH");
        ClickItem(selection, "File1", "B1.CBD");
        Click(selection, "ADDALL");
        Click(selection, "ADDALL");
        Click(selection, "PROCESS");
        QWidget* parts = Shown("CUTLIST");
        QVERIFY(parts);
        ScrollToEndByKeys(parts, "ICUTLIST");
        QVERIFY(ShownStart(parts, "ICUTLIST") != "row 0 from the left");  // the list is longer than its box
        Click(parts, "Command1");
        QCOMPARE(ShownStart(parts, "MCUTLIST"), QStringLiteral("row 0 from the left"));
        Click(parts, "Command1");
        QCOMPARE(Child<QPushButton>(parts, "Command1")->text(), QStringLiteral("MASTER CUTLIST"));
        QCOMPARE(ShownStart(parts, "ICUTLIST"), QStringLiteral("row 0 from the left"));
        QCOMPARE(Items(parts, "ICUTLIST").first(), FixtureRows("SMITHI.TXT").first());
    }

    void processAgainRebuildsTheOpenWindow()
    {
        QWidget* parts = process();
        Click(parts, "Command1");
        // A new job name and one file fewer, while the master list is shown.
        TypeInto(selection, "NEWJOBNAME", "JONES");
        ClickItem(selection, "TOPROCESS", Q(job / "K12.CDD"));
        Click(selection, "REMSINGLE");
        Click(selection, "PROCESS");
        QCOMPARE(Shown("CUTLIST"), parts);
        QCOMPARE(Caption(parts, "JOBNAME"), QStringLiteral("JONES"));
        QCOMPARE(Items(parts, "ICUTLIST"), FixtureRows("SMITHI.TXT").mid(0, 10));
        QVERIFY(IsVisible(parts, "ICUTLIST"));
        QVERIFY(!IsVisible(parts, "MCUTLIST"));
        QCOMPARE(Child<QPushButton>(parts, "Command1")->text(), QStringLiteral("MASTER CUTLIST"));

        // RETURN empties both lists and goes back to the job name.
        Click(parts, "RETURN");
        QVERIFY(!Shown("CUTLIST"));
        QCOMPARE(Items(parts, "ICUTLIST"), QStringList());
        QCOMPARE(Items(parts, "MCUTLIST"), QStringList());
        QCOMPARE(FocusName(selection), QStringLiteral("NEWJOBNAME"));
    }

    // B1 saved under a name unpacked from an old Windows archive (windows-1252
    // "B\xe9.CBD"): listed readably, read by the bytes of its name, the same list.
    void aNameThatIsNotUtf8IsProcessed()
    {
        fs::rename(job / "B1.CBD", job / "B\xe9.CBD");
        orbeny::MessageRecorder messages;
        QWidget* parts = process(QString::fromUtf8("B\u00e9.CBD"));
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(Items(selection, "TOPROCESS"), (QStringList{Q(job) + QString::fromUtf8("/B\u00e9.CBD"), Q(job / "K12.CDD")}));
        QCOMPARE(Items(parts, "ICUTLIST"), FixtureRows("SMITHI.TXT"));
    }

    void refusalsShowNoList_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selectedRow");  // in TOPROCESS after the message; -1: left as it was
        QTest::newRow("no file") << QStringList() << QStringLiteral("YOU MUST SELECT AT LEAST ONE CABINET TO PROCESS.") << -1;
        // The line of the list, folder and all; that row is selected.
        QTest::newRow("not a cabinet") << QStringList{"B1.CBD", "NOTES.CBD", "B1.CBD"}
                                       << QStringLiteral("THE FILE %1/NOTES.CBD IS NOT A SAVED CABINET.\n"
                                                         "ITS ORIENTATION IS NEITHER BASE NOR OVERHEAD.")
                                       << 1;
        QTest::newRow("standards unreadable") << QStringList{"B1.CBD"}
                                              << QStringLiteral("THE DOOR STANDARDS FILE PDSTDS.DAT CANNOT BE READ.\n"
                                                                "THERE IS A FOLDER WHERE THE FILE SHOULD BE.")
                                              << 0;
        // GONE.CBD is deleted once listed.
        QTest::newRow("deleted since listed") << QStringList{"B1.CBD", "GONE.CBD"}
                                              << QStringLiteral("THE FILE %1/GONE.CBD COULD NOT BE READ.\n"
                                                                "THE FILE NO LONGER EXISTS.")
                                              << 1;
        QTest::newRow("a size no list can show")
            << QStringList{"HUGE.CBD"}
            << QStringLiteral("THE FILE %1/HUGE.CBD IS NOT A SAVED CABINET.\n"
                              "ONE OF ITS SIZES IS NOT A NUMBER, OR TOO LARGE FOR A LIST.")
            << 0;
        QTest::newRow("not an additional door") << QStringList{"K12.CDD", "NOTES.CDD"}
                                                << QStringLiteral("THE FILE %1/NOTES.CDD IS NOT AN ADDITIONAL DOOR FILE.\n"
                                                                  "ITS ID IS NOT ONE TO EIGHT LETTERS AND DIGITS.")
                                                << 1;
    }

    void refusalsShowNoList()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, text);
        QFETCH(int, selectedRow);
        WriteBytes(job / "NOTES.CBD", std::string(336, '\0'));
        WriteBytes(job / "NOTES.CDD", std::string(28, '\0'));
        WriteBytes(job / "GONE.CBD", std::string(336, '\0'));
        // A saved cabinet changed by hand.
        orbeny::CabinetFileRecord huge = savedcabinets::BaseCabinet("S", 36, 2);
        huge.DoorWidth = 1e38f;
        QVERIFY(orbeny::WriteCabinetRecord(job / "HUGE.CBD", huge).ok);
        if (text.contains("STANDARDS")) {
            fs::remove(vevora::PanelDoorStandardsPath());
            fs::create_directory(vevora::PanelDoorStandardsPath());
        }
        DoubleClickItem(selection, "Dir1", "SMITH");  // reads the folder again
        for (const QString& file : files) {
            ClickItem(selection, "File1", file);
            Click(selection, "ADDSINGLE");
        }
        fs::remove(job / "GONE.CBD");
        auto* toProcess = Child<QListWidget>(selection, "TOPROCESS");
        if (!files.isEmpty())
            toProcess->setCurrentRow(0);
        SeenMessage seen;
        AnswerNextMessage(seen);
        Click(selection, "PROCESS");
        QCOMPARE(seen.text, text.contains("%1") ? text.arg(Q(job)) : text);
        QCOMPARE(seen.title, QStringLiteral("DATA ERROR"));
        QVERIFY(seen.exclamation);
        QVERIFY(seen.onlyOk);
        QCOMPARE(FocusName(selection), QStringLiteral("TOPROCESS"));
        QCOMPARE(toProcess->currentRow(), selectedRow);
        if (selectedRow >= 0)
            QVERIFY(toProcess->item(selectedRow)->isSelected());
        QCOMPARE(Shown("CUTLIST"), nullptr);
    }

    void savesEachListAsText_data()
    {
        QTest::addColumn<bool>("master");
        QTest::addColumn<QString>("fixture");
        QTest::newRow("per cabinet") << false << QStringLiteral("SMITHI.TXT");
        QTest::newRow("master") << true << QStringLiteral("SMITHM.TXT");
    }

    void savesEachListAsText()
    {
        QFETCH(bool, master);
        QFETCH(QString, fixture);
        WriteBytes(ProgramDir() / "OLD.TXT", "");
        WriteBytes(ProgramDir() / "K1.CDD", "");
        QWidget* parts = process();
        if (master)
            Click(parts, "Command1");
        orbeny::MessageRecorder messages;
        QVERIFY(WorkInModal("CABLOAD", [parts] { Click(parts, "Command2"); }, [](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("SAVE DOOR DATA"));
            QCOMPARE(Caption(dialog, "DIRPATH"), Q(ProgramDir()));
            // Text mode: the typed name, the text files.
            QVERIFY(IsVisible(dialog, "FILENAME2"));
            QVERIFY(!IsVisible(dialog, "FILENAME"));
            QCOMPARE(Items(dialog, "File1"), QStringList{"OLD.TXT"});
            QCOMPARE(FocusName(dialog), QStringLiteral("FILENAME2"));
            TypeInto(dialog, "FILENAME2", "smith-1\r");
            QCOMPARE(Child<QLineEdit>(dialog, "FILENAME2")->text(), QStringLiteral("SMITH1"));
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        }));
        QCOMPARE(messages.texts(), QStringList{"FILE SAVED"});
        QVERIFY(!Shown("CABLOAD"));
        QCOMPARE(ReadBytes(ProgramDir() / "SMITH1.TXT"), ReadBytes(Fixture(fixture.toLatin1().constData())));
    }

    void printsTheCabinetListBetweenEntries()
    {
        // Six cabinets of ten rows each: the sixth ends past row 50 and starts page 2.
        for (int i = 2; i <= 6; ++i)
            fs::copy_file(job / "B1.CBD", job / ("B" + std::to_string(i) + ".CBD"));
        fs::remove(job / "K12.CDD");
        QWidget* parts = process();
        QCOMPARE(Items(parts, "ICUTLIST").size(), 60);
        Click(parts, "PRINT");

        const QStringList cabinet = FixtureRows("SMITHI.TXT").mid(0, 10);
        // "SMITH KITCHEN" centred on 80 columns starts at column (80 - 13) / 2 = 33.
        const QString title = Pad(32) + "SMITH KITCHEN";
        QStringList expected{"", title, "   Date: 3/14/27" + Pad(51) + "PAGE 1", "", "",
                             Pad(7) + "Quanity" + Pad(13) + "Dimension" + Pad(18) + "Item", ""};
        for (int i = 0; i < 5; ++i)
            expected << cabinet;
        expected << "<newpage>" << "" << title << "   CONTINUED" + Pad(55) + "PAGE  2 " << "" << ""
                 << Pad(7) + "Quanity" + Pad(11) + "Dimension" + Pad(15) + "Item" << "" << cabinet
                 << "<enddoc>";
        QCOMPARE(printer.printedLines(), expected);
        QCOMPARE(printer.fontName(), QStringLiteral("COURIER NEW"));
        QCOMPARE(printer.fontSize(), 12.0);
        QCOMPARE(printer.documentName(), QStringLiteral("door cutlist SMITH KITCHEN"));
        // Page 1 is the fuller: 7 heading lines and 50 rows, more than 12 points fit on Letter.
        QVERIFY(printer.calls().contains("pagelines 57"));

        // On paper (the PDF of a computer without a printer): the same two pages, one sheet each.
        QList<QStringList> sheets{{"SMITH KITCHEN", "Date: 3/14/27 PAGE 1", "Quanity Dimension Item"},
                                  {"SMITH KITCHEN", "CONTINUED PAGE 2", "Quanity Dimension Item"}};
        for (int i = 0; i < 6; ++i)
            for (const QString& row : cabinet)
                if (!row.trimmed().isEmpty())
                    sheets[i < 5 ? 0 : 1] << row.simplified();
        QCOMPARE(pdfpages::PrintedPages([&] { Click(parts, "PRINT"); }), sheets);
    }

    void printsTheMasterListIn59RowPages()
    {
        // Sixty slab doors of sixty widths: the title and 58 doors on page 1.
        fs::remove(job / "B1.CBD");
        fs::remove(job / "K12.CDD");
        for (int i = 0; i < 60; ++i)
            writeDoor("K" + std::to_string(100 + i) + ".CDD", vevoratest::AdditionalDoor("K", 1, 10 + i, 30, 0, 0, 0));
        Click(selection, "DOORS2");  // no panel doors: slab doors
        QWidget* parts = process(QStringLiteral("K100.CDD"));
        Click(parts, "Command1");
        const QStringList rows = Items(parts, "MCUTLIST");
        QCOMPARE(rows.size(), 66);
        QCOMPARE(rows[59], QString(Pad(9) + " 1" + Pad(4) + " 68" + Pad(8) + "   X   " + " 30" + Pad(8) +
                                   "   SLAB DOORS"));
        Click(parts, "PRINT");

        const QStringList printed = printer.printedLines();
        const int pageEnd = int(printed.indexOf("<newpage>"));
        QCOMPARE(pageEnd, 7 + 59);
        QCOMPARE(printed.mid(7, 59), rows.mid(0, 59));
        QCOMPARE(printed.mid(pageEnd + 3, 5),
                 (QStringList{"   CONTINUED" + Pad(55) + "PAGE  2 ", "", "",
                              Pad(4) + "Quanity" + Pad(21) + "Dimension" + Pad(18) + "Item", ""}));
        QCOMPARE(printed.mid(pageEnd + 8), rows.mid(59) << "<enddoc>");
        QCOMPARE(printer.fontSize(), 12.0);
        QCOMPARE(printer.documentName(), QStringLiteral("master cutlist SMITH KITCHEN"));
        QVERIFY(printer.calls().contains("pagelines 66"));

        // On paper: rows 0-58 under page 1's heading, the rest under page 2's, in 12-point lines
        // closer together than the font's own spacing.
        QList<QStringList> sheets{{"SMITH KITCHEN", "Date: 3/14/27 PAGE 1", "Quanity Dimension Item"},
                                  {"SMITH KITCHEN", "CONTINUED PAGE 2", "Quanity Dimension Item"}};
        for (int i = 0; i < rows.size(); ++i)
            if (!rows[i].trimmed().isEmpty())
                sheets[i < 59 ? 0 : 1] << rows[i].simplified();
        QCOMPARE(pdfpages::PrintedPages([&] { Click(parts, "PRINT"); }), sheets);
    }

    void aFailedPrintoutIsReportedOnce()
    {
        QWidget* parts = process();
        const auto print = [parts] { Click(parts, "PRINT"); };
        printerfailures::ReportsThePrinterErrorOnce(printer, print);  // the per-cabinet list
        Click(parts, "Command1");
        QVERIFY(IsVisible(parts, "MCUTLIST"));
        printerfailures::ReportsThePrinterErrorOnce(printer, print);
        printerfailures::ReportsTheUnwrittenPdfOnce("master cutlist SMITH KITCHEN", print);
        QVERIFY(Shown("CUTLIST"));
    }
};

int main(int argc, char** argv)
{
    // The date's short form is the system's; this test's files hold the US form.
    qputenv("LC_ALL", "en_US.UTF-8");
    QApplication app(argc, argv);
    PartsWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ui_parts.moc"
