// View Elevation on BASESCRN and the elevation window BASEELVN: the drawing in
// the picture box for every base type, the hand-over, refusals, PRINT
// ELEVATION through the recording printer, RETURN and the close box.
#include <QtTest>

#include <QImage>

#include "elevationwindow_testing.h"
#include "programdriver.h"
#include "common/platform/clock.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/printerfailures.h"

using namespace frametest;
using elevwintest::DrawnArea;
using elevwintest::LineCalls;
using elevwintest::OutlineMismatch;

namespace {

const char* const kJob = "SMITH KITCHEN";

// The shop's base standards the cabinets start from (bytes by hand at the
// offsets of the record's layout table): a 34 1/2" cabinet, 24" deep, 1 1/2"
// stiles, a 3" apron, a 6" drawer opening, a 4" kick 3" deep, a 3/4" bottom
// rail and box, 1/2" door overlay, 3" corner stiles.
RecordBytes Standards(const std::string& job)
{
    RecordBytes r;
    r.t(20, 20, job)     // 2 JobName
        .f(94, 24.0f)    // 7 CabinetDepth
        .f(115, 34.5f)   // 13 CabinetHeight
        .f(119, 1.5f)    // 14 StileWidth
        .f(123, 1.5f)    // 15 CenterStileWidth
        .f(127, 3.0f)    // 16 ApronHeight
        .f(131, 4.0f)    // 17 KickHeight
        .f(135, 3.0f)    // 18 KickDepth
        .f(139, 6.0f)    // 19 DrawerOpeningHeight
        .f(147, 0.75f)   // 21 BoxMaterialThickness
        .f(151, 0.5f)    // 22 DoorOverlaySides
        .f(195, 3.0f)    // 33 CornerStileWidth
        .f(259, 0.75f);  // 49 BottomRailHeight
    return r;
}

void WriteStandards(const std::string& job) { WriteBytes(ProgramDir() / "BSSTNDRD.DAT", Standards(job).bytes); }

struct Cabinet {
    const char* type;  // "CB": a corner/blind-end cabinet as its saved file holds it
    const char* side;  // the placement box ticked: "L", "R" or "" (none)
    const char* length;
    const char* height;
    const char* depth;
    const char* openings;
    const char* cornerDepth;
};

bool HasPlacement(const QByteArray& type) { return type == "C" || type == "BE" || type == "CBE"; }

// The picture box as the user sees it on the window.
QImage PictureOnWindow(QWidget* window)
{
    QWidget* picture = Child(window, "BELEVATN");
    return window->grab(picture->geometry()).toImage();
}

void ClickViewElevation(QWidget* screen)
{
    QTest::mouseClick(Child(screen, "VIEWELEV"), Qt::LeftButton);
}

} // namespace

class ElevationWindowTest : public programdriver::PrintingProgramTest {
    Q_OBJECT

private:

    // The cabinet started from the standards and typed in as the user types
    // it: the ID B1 and each value given into its box where the screen shows
    // it, and the placement box of `side` ticked. A "CB" cabinet is loaded
    // from its saved file: the standards with the cabinet's own members.
    QWidget* open(const Cabinet& c)
    {
        const QByteArray type = c.type;
        if (type == "CB") return load(c);
        QWidget* screen = vlwinsteps::AcceptCabinet("BASE", "STANDARD", vlwinsteps::TypeButton(type));
        if (!screen) return nullptr;
        const std::pair<const char*, const char*> typed[] = {
            {"CABID", "B1"},          {"CABLGTH", c.length},   {"CABHGT", c.height},
            {"CABDPTH", c.depth},     {"NUMOPENS", c.openings}, {"CCDPTH", c.cornerDepth},
        };
        for (const auto& [box, text] : typed)
            if (*text && orbeny::IsShown(Child(screen, box))) TypeInto(screen, box, QString::fromLatin1(text));
        if (HasPlacement(type) && QByteArray(c.side) != "L")  // ACCEPT ticks LEFT
            QTest::mouseClick(Child(screen, *c.side ? "RIGHTCHECK" : "LEFTCHECK"), Qt::LeftButton);
        return screen;
    }

    QWidget* load(const Cabinet& c)
    {
        RecordBytes saved = Standards(kJob);
        saved.t(40, 50, "B1")                                  // 3 CabinetId
            .raw(90, "B")                                      // 4 CabinetOrientation
            .t(91, 2, c.type)                                  // 5 CabinetType
            .raw(93, "S")                                      // 6 DataSource
            .f(94, QByteArray(c.depth).toFloat())              // 7 CabinetDepth
            .f(107, QByteArray(c.length).toFloat())            // 11 CabinetLength
            .f(111, QByteArray(c.openings).toFloat())          // 12 OpeningCount
            .f(115, QByteArray(c.height).toFloat())            // 13 CabinetHeight
            .f(251, QByteArray(c.cornerDepth).toFloat())       // 47 BaseCornerDepth
            .raw(287, c.side);                                 // 56 CornerPlacement
        const fs::path file = ProgramDir() / "B1.cbd";
        WriteBytes(file, saved.bytes);
        return vlwinsteps::LoadSavedCabinet(dialogs, file);
    }

    // A standard three-door base cabinet shown in the elevation window.
    QWidget* viewStandard()
    {
        QWidget* screen = open({"S", "", "36", "34.5", "24", "3", ""});
        if (!screen) return nullptr;
        ClickViewElevation(screen);
        return Shown("BASEELVN");
    }

private slots:
    void init() { QVERIFY(startProgram([] { WriteStandards(kJob); })); }

    void cleanup() { program.stop(); }

    void laidOut()
    {
        QVERIFY(!LoadedWindow("BASEELVN"));  // loaded by the first View Elevation
        QWidget* window = viewStandard();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("BASE ELEVATION"));
        QCOMPARE(Child<QPushButton>(window, "PRINTELV")->text(), QStringLiteral("PRINT ELEVATION"));
        QCOMPARE(Child<QPushButton>(window, "RETURN")->text(), QStringLiteral("RETURN"));
        QCOMPARE(Child<QLabel>(window, "VELLARD")->text(), QStringLiteral("Vellard"));
        for (const char* label : {"JOBNAME", "CABINETID", "DATE"})
            QVERIFY(Child<QLabel>(window, label)->alignment() & Qt::AlignHCenter);
        QCOMPARE(Child<QLabel>(window, "JOBNAME")->text(), QString::fromLatin1(kJob));
        QWidget* picture = Child(window, "BELEVATN");
        QCOMPARE(picture->size(), QSize(599, 347));
        QVERIFY(window->rect().contains(picture->geometry()));
    }

    void drawsEveryTypeInsideThePicture_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("openings");
        QTest::addColumn<QString>("cornerDepth");
        QTest::newRow("S three doors") << "S" << "" << "36" << "34.5" << "3" << "";
        QTest::newRow("SS") << "SS" << "" << "30" << "34.5" << "2" << "";
        QTest::newRow("SC long, reduced scale") << "SC" << "" << "96" << "34.5" << "4" << "";
        QTest::newRow("S 73 x 60, too large for its scale") << "S" << "" << "73" << "60" << "2" << "";
        QTest::newRow("C left") << "C" << "L" << "42" << "34.5" << "2" << "";
        QTest::newRow("C right") << "C" << "R" << "42" << "34.5" << "2" << "";
        QTest::newRow("BE left") << "BE" << "L" << "48.5" << "34.5" << "1" << "24";
        QTest::newRow("BE right") << "BE" << "R" << "48.5" << "34.5" << "1" << "24";
        QTest::newRow("CBE right") << "CBE" << "R" << "48.5" << "34.5" << "1" << "24";
        QTest::newRow("CBE as loaded, left") << "CB" << "L" << "48.5" << "34.5" << "1" << "24";
        QTest::newRow("OC") << "OC" << "" << "L" << "34.5" << "36" << "";
    }

    void drawsEveryTypeInsideThePicture()
    {
        QFETCH(QString, type);
        QFETCH(QString, side);
        QFETCH(QString, length);
        QFETCH(QString, height);
        QFETCH(QString, openings);
        QFETCH(QString, cornerDepth);
        const QByteArray t = type.toLatin1(), s = side.toLatin1(), l = length.toLatin1(),
                         h = height.toLatin1(), n = openings.toLatin1(), cd = cornerDepth.toLatin1();
        QWidget* screen = open({t.constData(), s.constData(), l.constData(), h.constData(), "24",
                                n.constData(), cd.constData()});
        QVERIFY(screen);
        orbeny::MessageRecorder messages;
        ClickViewElevation(screen);
        QCOMPARE(messages.count(), 0);

        QWidget* window = Shown("BASEELVN");
        QVERIFY(window);
        QVERIFY(!Shown("BASESCRN"));
        QCOMPARE(Child<QLabel>(window, "JOBNAME")->text(), QStringLiteral("SMITH KITCHEN"));
        QCOMPARE(Child<QLabel>(window, "CABINETID")->text(), QStringLiteral("B1"));
        QCOMPARE(Child<QLabel>(window, "DATE")->text(), orbeny::ShortDateText());

        // The whole drawing lies inside the picture, clear of its edges, and
        // is large enough to read.
        const QImage picture = PictureOnWindow(window);
        const QRect drawn = DrawnArea(picture);
        QVERIFY2(!drawn.isNull(), "nothing drawn");
        QVERIFY2(picture.rect().adjusted(2, 2, -2, -2).contains(drawn),
                 qPrintable(QStringLiteral("drawing %1,%2 %3x%4 reaches the picture's edge")
                                .arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())));
        QVERIFY(drawn.width() >= 150);
        QVERIFY(drawn.height() >= 90);
    }

    void standardCabinetLinesOnScreen()
    {
        // 36 x 34.5 at 6 pixels an inch, centred on (300, 172): the outline
        // runs from x 192 to 408 and y 68.5 to 275.5.
        QWidget* window = viewStandard();
        QVERIFY(window);
        const QRect drawn = DrawnArea(elevwintest::ShownPicture(window));
        const QString mismatch = OutlineMismatch(drawn, 192, 68, 408, 276);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        // The drawing stays through a repaint.
        window->repaint();
        QCOMPARE(DrawnArea(PictureOnWindow(window)), drawn);
    }

    void largeCabinetIsDrawnWholeOnScreenAndAtItsScaleOnPaper()
    {
        // 73 x 60 keeps the screen scale 6, 438 x 360 pixels, taller than the
        // picture: drawn by 17/18 about (300, 172), its outline runs from
        // x 93 1/6 to 506 5/6 and y 2 to 342.
        QWidget* screen = open({"S", "", "73", "60", "24", "2", ""});
        QVERIFY(screen);
        ClickViewElevation(screen);
        QWidget* window = Shown("BASEELVN");
        QVERIFY(window);
        const QString mismatch = OutlineMismatch(DrawnArea(elevwintest::ShownPicture(window)), 93, 2, 507, 342);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

        // On paper at 48 pixels an inch, 3504 x 2880 centred on the 6300 x 4800 page.
        printer.clear();
        QTest::mouseClick(Child(window, "PRINTELV"), Qt::LeftButton);
        const QStringList calls = printer.calls();
        QVERIFY(calls.contains("line 1398,960 4902,960"));
        QVERIFY(calls.contains("line 1398,3840 4902,3840"));
    }

    void hugeCabinetIsDrawnInsideThePicture()
    {
        // The largest values the boxes take: far beyond the picture, and 999
        // openings of negative width, drawn small enough to fit.
        QWidget* screen = open({"S", "", "999999999", "999999999", "24", "999", ""});
        QVERIFY(screen);
        ClickViewElevation(screen);
        QWidget* window = Shown("BASEELVN");
        QVERIFY(window);
        QVERIFY(!elevwintest::PictureBlank(window));
        QCOMPARE(elevwintest::ShownPicture(window).size(), QSize(599, 347));
    }

    void outsideCornerCaptionsOnScreen()
    {
        QWidget* screen = open({"OC", "", "L", "34.5", "24", "36", ""});
        QVERIFY(screen);
        ClickViewElevation(screen);
        QWidget* window = Shown("BASEELVN");
        QVERIFY(window);
        // The captions stand on the second print line, above the faces.
        const QImage image = elevwintest::ShownPicture(window);
        const QRect captions = DrawnArea(image.copy(0, 0, image.width(), 30));
        QVERIFY(!captions.isNull());
        QVERIFY(captions.left() > 60 && captions.right() < 560);
    }

    void refusalsShowTheMessageAndFocusTheBox_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("openings");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString openings = "THE NUMBER OF DOOR OPENINGS MUST BE GREATER THAN ZERO.";
        QTest::newRow("no openings") << "S" << "" << "36" << "" << "DATA ERROR" << openings << "NUMOPENS";
        QTest::newRow("zero openings") << "S" << "" << "36" << "0" << "DATA ERROR" << openings << "NUMOPENS";
        // Checked as a number: never divided by.
        QTest::newRow("0.0 openings") << "BE" << "L" << "48.5" << "0.0" << "DATA ERROR" << openings << "NUMOPENS";
        QTest::newRow("no placement") << "C" << "" << "36" << "2" << "CORNER/BLIND-END PLACEMENT ERROR"
                                      << "YOU MUST CHECK LEFT OR RIGHT TO VIEW ELEVATION." << "LEFTCHECK";
        QTest::newRow("no drawer side") << "OC" << "" << "" << "36" << "DATA ERROR"
                                        << "YOU MUST CHOOSE A DRAWER POSITION (L/R)." << "CABLGTH";
    }

    void refusalsShowTheMessageAndFocusTheBox()
    {
        QFETCH(QString, type);
        QFETCH(QString, side);
        QFETCH(QString, length);
        QFETCH(QString, openings);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        const QByteArray t = type.toLatin1(), s = side.toLatin1(), l = length.toLatin1(), n = openings.toLatin1();
        QWidget* screen = open({t.constData(), s.constData(), l.constData(), "34.5", "24", n.constData(), "24"});
        QVERIFY(screen);
        screen->setWindowState(Qt::WindowMaximized);

        orbeny::MessageRecorder messages;
        ClickViewElevation(screen);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.messages().front().title, title);
        QCOMPARE(messages.messages().front().text, message);
        QCOMPARE(FocusName(screen), focus);
        QCOMPARE(Shown("BASESCRN"), screen);
        QVERIFY(!Shown("BASEELVN"));
        // Even a refused request passes the screen's window state on to the
        // elevation window, which it loads with nothing drawn.
        QWidget* window = LoadedWindow("BASEELVN");
        QVERIFY(window);
        QVERIFY(elevwintest::PictureBlank(window));
        QVERIFY(window->windowState() & Qt::WindowMaximized);
    }

    void typedCabinetIsDrawn()
    {
        // With standards the user types the ID, the length and the openings,
        // Enter moving on, then asks for the elevation.
        QWidget* screen = vlwinsteps::AcceptCabinet("BASE", "STANDARD", "SCAB");
        QVERIFY(screen);
        QCOMPARE(FocusName(screen), QStringLiteral("CABID"));
        QTest::keyClicks(screen->focusWidget(), "K7");
        QTest::keyClick(screen->focusWidget(), Qt::Key_Return);
        QCOMPARE(FocusName(screen), QStringLiteral("CABLGTH"));
        QTest::keyClicks(screen->focusWidget(), "36");
        QTest::keyClick(screen->focusWidget(), Qt::Key_Return);
        QCOMPARE(FocusName(screen), QStringLiteral("NUMOPENS"));
        QTest::keyClicks(screen->focusWidget(), "3");
        QTest::keyClick(screen->focusWidget(), Qt::Key_Return);
        QCOMPARE(FocusName(screen), QStringLiteral("PRDCLIST"));

        ClickViewElevation(screen);
        QWidget* window = Shown("BASEELVN");
        QVERIFY(window);
        QCOMPARE(Child<QLabel>(window, "CABINETID")->text(), QStringLiteral("K7"));
        QVERIFY(!elevwintest::PictureBlank(window));
    }

    void cornerDepthShowsZeroForOtherTypes()
    {
        // A blind-end cabinet leaves its corner depth box shown for the next
        // cabinet; the elevation of a standard cabinet writes 0 there.
        QWidget* screen = open({"BE", "L", "48.5", "34.5", "24", "1", "12"});
        QVERIFY(screen);
        Click(screen, "NEWCAB");
        screen = open({"S", "", "36", "34.5", "24", "2", ""});
        QVERIFY(screen);
        QVERIFY(orbeny::IsShown(Child(screen, "CCDPTH")));
        QCOMPARE(Text(screen, "CCDPTH"), QStringLiteral(" 12"));
        ClickViewElevation(screen);
        QCOMPARE(Text(screen, "CCDPTH"), QStringLiteral("0"));
    }

    void printElevationPrintsHeaderAndDrawingInLandscape()
    {
        QWidget* window = viewStandard();
        QVERIFY(window);
        const QImage onScreen = elevwintest::ShownPicture(window);
        printer.clear();

        orbeny::MessageRecorder messages;
        QTest::mouseClick(Child(window, "PRINTELV"), Qt::LeftButton);
        QCOMPARE(messages.count(), 0);

        const QStringList calls = printer.calls();
        QCOMPARE(printer.orientation(), orbeny::PageOrientation::Landscape);
        QCOMPARE(printer.scale(), orbeny::PrinterScale::Pixels);
        QVERIFY(calls.indexOf("orientation landscape") >= 0);
        QVERIFY(calls.indexOf("orientation landscape") < calls.indexOf("scale pixels"));
        QCOMPARE(printer.endDocCount(), 1);
        QCOMPARE(calls.last(), QStringLiteral("enddoc"));

        // The header: the job name centred, from column (102 - 13) / 2 = 44.5,
        // to the even 44; then the cabinet and the date at columns 4 and 83.
        const QStringList lines = printer.printedLines();
        QVERIFY(lines.size() >= 3);
        QCOMPARE(lines[0], QString(43, ' ') + "SMITH KITCHEN");
        QCOMPARE(lines[1], QStringLiteral("   Cabinet: B1").leftJustified(82, ' ') + "Date: " + orbeny::ShortDateText());
        QCOMPARE(lines.last(), QStringLiteral("<enddoc>"));

        // The drawing on the landscape page (6300 x 4800 pixels) at 48 pixels
        // an inch: a 36 x 34.5 frame centred on the page.
        QVERIFY(calls.contains("line 2286,1572 4014,1572"));
        QVERIFY(calls.contains("line 2286,1572 2286,3228"));
        QVERIFY(calls.contains("line 4014,1572 4014,3228"));
        QVERIFY(calls.contains("line 2286,3228 4014,3228"));
        // 9 frame lines, 2 for each of the 2 center stiles, 2 rails under each
        // of the 3 drawer openings.
        QCOMPARE(LineCalls(calls), 19);

        // The screen keeps its drawing and its captions.
        QCOMPARE(elevwintest::ShownPicture(window), onScreen);
        QCOMPARE(Child<QLabel>(window, "CABINETID")->text(), QStringLiteral("B1"));
        QCOMPARE(Shown("BASEELVN"), window);
        QVERIFY(!Shown("BASESCRN"));

        // The screen's next View Elevation draws in the picture box again.
        QTest::mouseClick(Child(window, "RETURN"), Qt::LeftButton);
        printer.clear();
        ClickViewElevation(WaitShown("BASESCRN"));
        QCOMPARE(printer.calls(), QStringList());
        QCOMPARE(elevwintest::ShownPicture(window), onScreen);
    }

    void longCabinetIdPushesTheDateToTheNextLine()
    {
        QWidget* screen = open({"S", "", "36", "34.5", "24", "2", ""});
        QVERIFY(screen);
        const QString id = QString(85, 'X');
        TypeInto(screen, "CABID", id);
        ClickViewElevation(screen);
        QWidget* window = Shown("BASEELVN");
        QVERIFY(window);
        printer.clear();
        QTest::mouseClick(Child(window, "PRINTELV"), Qt::LeftButton);
        const QStringList lines = printer.printedLines();
        QVERIFY(lines.size() >= 3);
        QCOMPARE(lines[1], "   Cabinet: " + id);
        QCOMPARE(lines[2], QString(82, ' ') + "Date: " + orbeny::ShortDateText());
    }

    void longCabinetIdAndJobNameShowWhole_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("job");
        QTest::newRow("a sink base") << "K-101 SINK BASE" << "SMITH KITCHEN";
        QTest::newRow("20 wide letters each") << QString(20, 'W') << QString(20, 'W');
    }

    void longCabinetIdAndJobNameShowWhole()
    {
        QFETCH(QString, id);
        QFETCH(QString, job);
        WriteStandards(job.toStdString());
        QWidget* screen = open({"S", "", "36", "34.5", "24", "2", ""});
        QVERIFY(screen);
        TypeInto(screen, "CABID", id);
        ClickViewElevation(screen);
        QWidget* window = Shown("BASEELVN");
        QVERIFY(window);
        for (const auto& [name, text] : {std::pair{"CABINETID", id}, std::pair{"JOBNAME", job}}) {
            auto* label = Child<QLabel>(window, name);
            QCOMPARE(label->text(), text);
            const int width = QFontMetrics(label->font()).horizontalAdvance(text);
            QVERIFY2(width <= label->contentsRect().width(),
                     qPrintable(QStringLiteral("%1: %2 pixels in %3").arg(name).arg(width).arg(label->contentsRect().width())));
        }
        // The date keeps the font of the window's captions.
        QCOMPARE(Child<QLabel>(window, "DATE")->font(), Child<QPushButton>(window, "RETURN")->font());
    }

    void outsideCornerCaptionsOnPaper()
    {
        QWidget* screen = open({"OC", "", "R", "34.5", "24", "36", ""});
        QVERIFY(screen);
        ClickViewElevation(screen);
        QWidget* window = Shown("BASEELVN");
        QVERIFY(window);
        printer.clear();
        QTest::mouseClick(Child(window, "PRINTELV"), Qt::LeftButton);
        // Header, an empty line, then the two captions at columns 20 and 70.
        const QStringList lines = printer.printedLines();
        QVERIFY(lines.size() >= 5);
        QCOMPARE(lines[2], QString());
        QCOMPARE(lines[3], QString(19, ' ') + QStringLiteral("LEFT FACE").leftJustified(50, ' ') + "RIGHT FACE");
        QCOMPARE(printer.endDocCount(), 1);
        QCOMPARE(LineCalls(printer.calls()), 24);
    }

    void printElevationOfLongCabinetUsesReducedScale()
    {
        QWidget* screen = open({"S", "", "121", "34.5", "24", "1", ""});
        QVERIFY(screen);
        ClickViewElevation(screen);
        QWidget* window = Shown("BASEELVN");
        QVERIFY(window);
        printer.clear();
        QTest::mouseClick(Child(window, "PRINTELV"), Qt::LeftButton);
        // 48 reduced to 36: 121 inches are 4356 pixels, from 3150 - 2178 = 972.
        QVERIFY(printer.calls().contains("line 972,1779 5328,1779"));
    }

    void failingPrinterGivesOneMessage_data()
    {
        QTest::addColumn<int>("failAt"); // 0: every call fails
        QTest::newRow("no printer") << 0;
        QTest::newRow("fails while drawing") << 12;
        QTest::newRow("fails ending the page") << -1;
    }

    void failingPrinterGivesOneMessage()
    {
        QFETCH(int, failAt);
        QWidget* window = viewStandard();
        QVERIFY(window);
        printer.clear();
        // The calls of a whole printout: 3 settings, 2 header lines (3 tabs,
        // 3 texts, 1 line end), 19 lines, the end of the document.
        const int total = 3 + 7 + 19 + 1;
        if (failAt == 0)
            printer.failAlways(true);
        else
            printer.failAtStep(failAt > 0 ? failAt : total);

        orbeny::MessageRecorder messages;
        QTest::mouseClick(Child(window, "PRINTELV"), Qt::LeftButton);
        printer.failAlways(false);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.messages().front().title, QString::fromLatin1(orbeny::kPrinterErrorTitle));
        QCOMPARE(messages.messages().front().text, QString::fromLatin1(orbeny::kPrinterErrorText));

        // The document is ended in any case; nothing is drawn after a failure.
        const QStringList calls = printer.calls();
        QVERIFY(calls.last().endsWith(QLatin1String("enddoc")));
        if (failAt == 0)
            QCOMPARE(LineCalls(calls), 0);
        else if (failAt > 0)
            QCOMPARE(calls.size(), failAt + 1);
        else
            QCOMPARE(calls.size(), total);
    }

    void aPdfThatCannotBeWrittenIsSaidSo()
    {
        QWidget* window = viewStandard();
        QVERIFY(window);
        printerfailures::ReportsTheUnwrittenPdfOnce(
            "elevation B1", [window] { QTest::mouseClick(Child(window, "PRINTELV"), Qt::LeftButton); });
        QVERIFY(window->isVisible());
    }

    void returnClearsThePictureAndGoesBack()
    {
        QWidget* window = viewStandard();
        QVERIFY(window);
        QTest::mouseClick(Child(window, "PRINTELV"), Qt::LeftButton);
        QCOMPARE(printer.orientation(), orbeny::PageOrientation::Landscape);

        QTest::mouseClick(Child(window, "RETURN"), Qt::LeftButton);
        QVERIFY(!Shown("BASEELVN"));
        QWidget* screen = Shown("BASESCRN");
        QVERIFY(screen);
        QVERIFY(!Shown("QUITDILG"));
        QVERIFY(elevwintest::PictureBlank(window));
        QVERIFY(DrawnArea(elevwintest::ShownPicture(window)).isNull());
        QCOMPARE(printer.orientation(), orbeny::PageOrientation::Portrait);
        // Still loaded: the next View Elevation uses the same window.
        ClickViewElevation(screen);
        QCOMPARE(Shown("BASEELVN"), window);
        QVERIFY(!elevwintest::PictureBlank(window));
    }

    void closeBoxGoesBackAndUnloads()
    {
        QWidget* window = viewStandard();
        QVERIFY(window);
        QTest::mouseClick(Child(window, "PRINTELV"), Qt::LeftButton);
        QPointer<QWidget> closed = window;

        QVERIFY(CloseBox(window));
        QVERIFY(window->isHidden());
        QWidget* screen = Shown("BASESCRN");
        QVERIFY(screen);
        QVERIFY(!Shown("QUITDILG"));
        // The close box leaves the page as it was.
        QCOMPARE(printer.orientation(), orbeny::PageOrientation::Landscape);

        // The next View Elevation loads the window afresh, even before the
        // closed one is gone.
        ClickViewElevation(screen);
        QWidget* fresh = Shown("BASEELVN");
        QVERIFY(fresh);
        QVERIFY(fresh != closed.data());
        QVERIFY(!elevwintest::PictureBlank(fresh));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed.isNull());
        QCOMPARE(LoadedWindow("BASEELVN"), fresh);
    }

    void closeBoxUnloadsTheWindow()
    {
        QWidget* window = viewStandard();
        QVERIFY(window);
        QVERIFY(CloseBox(window));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!LoadedWindow("BASEELVN"));
    }
};

QTEST_MAIN(ElevationWindowTest)
#include "ui_elevation_window.moc"
