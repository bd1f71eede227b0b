// PRINT CUTLIST for base cabinets, from the selection screen on: the print
// request the base screen serves, the printout of each type (written by
// hand), the page set-up, printer failures, the marks of the print and save
// requests, and no printer.
#include <QDir>
#include <QTest>

#include <functional>

#include "programdriver.h"
#include "common/core/programfolder.h"
#include "common/platform/clock.h"
#include "common/testsupport/printerfailures.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/pdfpages.h"
#include "common/testsupport/recordingprinter.h"

using namespace programdriver;

namespace {

// The printout's heading for job "SMITH KITCHEN" (13 characters: column 33)
// and cabinet "B1".
QStringList Heading()
{
    const QString date = orbeny::ShortDateText();
    return {
        Pad(32) + "SMITH KITCHEN",
        "",
        Pad(3) + "Cabinet: B1" + Pad(61 - 14) + "Date: " + date,
        "",
        "",
        Pad(7) + "Quanity" + Pad(27 - 14) + "Dimension" + Pad(54 - 36) + "Item",
    };
}

// The data block as the user entered it on the standards path.
QStringList DataBlock(const QString& type)
{
    QStringList out = {"", "", Pad(10) + "USER ENTERED CABINET DATA", "",
                       Pad(4) + "Cabinet ID------------------:  B1"};
    const QString dash = Pad(4);
    if (type == "OC") {
        out << dash + "Cabinet Type----------------:  Outside Corner Base"
            << ""
            << dash + "Drawer Position-------------: L"
            << dash + "Cabinet Height--------------:  34.5"
            << dash + "Left Depth------------------:  24"
            << dash + "Right Depth-----------------:  24"
            << dash + "Stile Width-----------------:  1.5"
            << dash + "Rail Height-----------------:  1.5";
    } else {
        const QString name = type == "S"     ? "Standard Base"
                             : type == "SS"  ? "Standard Base Slide-in"
                             : type == "SC"  ? "Standard Base Corner"
                             : type == "C"   ? "Corner Base"
                             : type == "BE"  ? "Blind-end Base"
                                             : "Corner Blind-end Base";
        const QString length = type == "CBE" ? " 48" : " 36";
        const QString openings = type == "BE" ? " 1" : " 2";
        out << dash + "Cabinet Type----------------:  " + name
            << ""
            << dash + "Cabinet Length--------------: " + length
            << dash + "Cabinet Height--------------:  34.5"
            << dash + "Cabinet Depth---------------:  24"
            << dash + "Number of Openings----------: " + openings
            << dash + "Stile Width-----------------:  1.5"
            << dash + "Center Stile Width----------:  1.5";
    }
    out << dash + "Apron Height----------------:  1.5 "
        << dash + "Bottom Rail Height----------:  1.5"
        << dash + "Toe Kick Height-------------:  4"
        << dash + "Drawer Opening Height-------:  5.5 "
        << dash + "Box Material Thickness------:  .75"
        << dash + "Door Overlay - Sides--------:  .5";
    if (type == "BE" || type == "CBE") out << dash + "Corner Cabinet Depth--------:  24";
    out << "<enddoc>";
    return out;
}

// A printer that runs a check at the end of each document.
class WatchingPrinter : public orbeny::RecordingPrinter {
public:
    std::function<void()> atEndDoc;
    bool endDoc() override
    {
        if (atEndDoc) atEndDoc();
        return RecordingPrinter::endDoc();
    }
};

} // namespace

class BasePrintTest : public ProgramTest {
    Q_OBJECT

private:
    WatchingPrinter printer;
    orbeny::testsupport::PrinterReplaced watched_{&printer};
    QWidget* base_ = nullptr;

    // A cabinet of the type typed in on the standards path and its cut list
    // shown: the cut-list window, or nullptr.
    QWidget* cabinetWithList(const QString& type)
    {
        base_ = TypedStandardCabinet(type);
        return base_ ? CutListOf(base_) : nullptr;
    }

    // BASESCRN, where the requests show their marks.
    QWidget* screen() { return base_; }
    int printMark() { return uitest::DrawnBorderWidth(Child(screen(), "LSTILE")); }
    int saveMark() { return uitest::DrawnBorderWidth(Child(screen(), "APRON")); }

private slots:
    void init()
    {
        printer.clear();
        printer.failAtStep(0);
        printer.failAlways(false);
        printer.atEndDoc = nullptr;
        base_ = nullptr;
        QVERIFY(startProgram());
    }
    void cleanup() { program.stop(); }

    void printsEachTypeAsLaidDown_data() { AddTypeRows(); }

    void printsEachTypeAsLaidDown()
    {
        QFETCH(QString, type);
        orbeny::MessageRecorder messages;
        QWidget* cut = cabinetWithList(type);
        QVERIFY(cut);
        const QStringList list = ListOf(cut);
        QVERIFY(list.size() > 10);

        Click(cut, "PRINT");
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(printer.printedLines(), Heading() + list + DataBlock(type));
        QCOMPARE(printer.endDocCount(), 1);
        // The request is served once: the mark is down, the screen is back.
        QCOMPARE(printMark(), 1);
        QCOMPARE(Shown("BASESCRN"), screen());
        QVERIFY(!Shown("CUTLIST"));
        QCOMPARE(FocusName(screen()), QString("CABID"));
        QVERIFY(MakeActive(screen()));
        QTest::mouseClick(Child(screen(), "CABLGTH"), Qt::LeftButton);
        QTest::mouseClick(Child(screen(), "CABID"), Qt::LeftButton);
        QCOMPARE(FocusName(screen()), QString("CABID"));
        QCOMPARE(printer.endDocCount(), 1);
    }

    void setsPortraitAndCourierWhateverPrintedBefore()
    {
        QWidget* cut = cabinetWithList("S");
        QVERIFY(cut);
        // An elevation printout left the printer landscape, pixel scale, another font.
        printer.setOrientation(orbeny::PageOrientation::Landscape);
        printer.setPixelScale();
        printer.setFont("ARIAL", 8);
        printer.clear();
        Click(cut, "PRINT");
        const QStringList calls = printer.calls();
        QVERIFY(calls.size() > 2);
        QCOMPARE(calls.mid(0, 2), QStringList({"orientation portrait", "font COURIER NEW 12"}));
        QCOMPARE(printer.orientation(), orbeny::PageOrientation::Portrait);
        QCOMPARE(printer.fontName(), QString("COURIER NEW"));
        QCOMPARE(printer.fontSize(), 12.0);
        QCOMPARE(calls.last(), QString("enddoc"));
    }

    void failingPrinterTellsOnceAndLowersTheMark_data()
    {
        QTest::addColumn<int>("failAt");  // 0: every step fails (no printer)
        QTest::newRow("font") << 2;
        QTest::newRow("a list line") << 40;
        QTest::newRow("every step") << 0;
    }

    void failingPrinterTellsOnceAndLowersTheMark()
    {
        QFETCH(int, failAt);
        QWidget* cut = cabinetWithList("S");
        QVERIFY(cut);
        orbeny::MessageRecorder messages;
        printer.clear();
        if (failAt > 0)
            printer.failAtStep(failAt);
        else
            printer.failAlways(true);
        Click(cut, "PRINT");

        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.messages()[0].title, QString("PRINTER ERROR"));
        QCOMPARE(messages.messages()[0].text, QString("A PRINTER ERROR HAS OCCURED!"));
        QCOMPARE(printMark(), 1);
        const QStringList calls = printer.calls();
        if (failAt > 0) {
            // The document is ended right after the failing step.
            QCOMPARE(calls.size(), failAt + 1);
            QVERIFY(calls[failAt - 1].startsWith("FAILED "));
            QCOMPARE(calls.last(), QString("enddoc"));
        }
        QCOMPARE(Shown("BASESCRN"), screen());
        // The screen is usable: the next cut list works.
        printer.failAlways(false);
        printer.failAtStep(0);
        QVERIFY(MakeActive(screen()));
        QCOMPARE(CutListOf(screen()), cut);
        QCOMPARE(messages.count(), 1);
    }

    void eachRequestShowsItsMarkWhileServed()
    {
        // Cabinet B1 as a save wrote it, loaded: its save asks the job-name question.
        const fs::path saved = ProgramDir() / "B1 saved.cbd";
        WriteBytes(saved, SavedOnCurrentJob("S"));
        base_ = vlwinsteps::LoadSavedCabinet(dialogs, saved);
        QVERIFY(base_);
        QWidget* cut = CutListOf(base_);
        QVERIFY(cut);

        // The print request: LSTILE's border is 2 and the focus in CABID
        // while the list prints.
        QStringList seen;
        printer.atEndDoc = [&] {
            seen << QStringLiteral("print %1 %2 %3").arg(printMark()).arg(saveMark()).arg(FocusName(screen()));
        };
        Click(cut, "PRINT");
        QCOMPARE(seen, QStringList{"print 2 1 CABID"});
        QCOMPARE(printMark(), 1);

        // The save request: APRON's border is 2 and the focus in CABID while
        // the job-name question is asked; nothing prints.
        const fs::path target = ProgramDir() / "B1.cbd";
        dialogs.answer(target);
        OnNextModal([&](QWidget* question) {
            seen << QStringLiteral("save %1 %2 %3").arg(printMark()).arg(saveMark()).arg(FocusName(screen()));
            Click(question, "CURRENT");
        });
        QVERIFY(MakeActive(screen()));
        Click(screen(), "SAVECAB");
        QCOMPARE(seen, (QStringList{"print 2 1 CABID", "save 1 2 CABID"}));
        QVERIFY(fs::exists(target));
        QCOMPARE(printer.endDocCount(), 1);
        QCOMPARE(saveMark(), 1);
    }

    // The print request leaves the focus in CABID; a button's shortcut pressed
    // there types nothing, so the ID stays for the save and the next list.
    void shortcutInTheIdBoxAfterPrintingKeepsTheId()
    {
        QWidget* cut = cabinetWithList("S");
        QVERIFY(cut);
        Click(cut, "PRINT");
        QVERIFY(MakeActive(screen()));
        QCOMPARE(FocusName(screen()), QString("CABID"));
        orbeny::MessageRecorder messages;
        const fs::path target = ProgramDir() / "B1.cbd";
        dialogs.answer(Q(target));

        QTest::keyClick(screen()->focusWidget(), Qt::Key_S, Qt::AltModifier);  // Save Cabinet
        // (A shortcut clicks its button a moment later, as the button is seen to go down.)
        QTRY_COMPARE(FocusName(screen()), QString("CABID"));
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(dialogs.requests().size(), 1);
        QCOMPARE(dialogs.requests()[0].defaultName, QString("B1"));
        QCOMPARE(ReadBytes(target).substr(40, 50), "B1" + std::string(48, ' '));  // 3 CabinetId

        QTest::keyClick(screen()->focusWidget(), Qt::Key_P, Qt::AltModifier);  // Produce Cutlist
        QTRY_COMPARE(Shown("CUTLIST"), cut);
        QCOMPARE(Caption(cut, "CABINETID"), QString("B1"));
        QCOMPARE(Text(screen(), "CABID"), QString("B1"));
    }

    void withoutPrinterTheListBecomesAPdf()
    {
        QWidget* cut = cabinetWithList("S");
        QVERIFY(cut);
        std::error_code ec;
        fs::remove_all(orbeny::ProgramFolder::Prints(), ec);
        pdfpages::NoPrinterService noPrinter;
        orbeny::QtPrinter pdf(noPrinter);
        const orbeny::testsupport::PrinterReplaced toPdf(&pdf);
        orbeny::MessageRecorder messages;
        Click(cut, "PRINT");

        const QDir prints(QString::fromStdString(orbeny::ProgramFolder::Prints().string()));
        const QStringList pdfs = prints.entryList({"*.pdf"}, QDir::Files);
        QCOMPARE(pdfs.size(), 1);
        // The file in PRINTS is the one the message names.
        QCOMPARE(pdfpages::SavedPdfFiles(messages), QStringList{prints.filePath(pdfs[0])});
        QVERIFY(QFileInfo(prints.filePath(pdfs[0])).size() > 0);
        QCOMPARE(messages.count(), 1);  // told where, once; no printer error
        QVERIFY(messages.messages()[0].text.contains(QDir::toNativeSeparators(prints.absolutePath())));
        QVERIFY(!messages.messages()[0].text.contains("PRINTER ERROR"));
        QCOMPARE(printMark(), 1);
    }

    void aPdfThatCannotBeWrittenIsSaidSo()
    {
        QWidget* cut = cabinetWithList("S");
        QVERIFY(cut);
        printerfailures::ReportsTheUnwrittenPdfOnce("cutlist B1", [cut] { Click(cut, "PRINT"); });
        QCOMPARE(printMark(), 1);
        QCOMPARE(Shown("BASESCRN"), screen());
    }
};

QTEST_MAIN(BasePrintTest)
#include "ui_baseprint_cutlist.moc"
