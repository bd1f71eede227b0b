// Produce Cutlist on the base screen, driven as a user would from the
// selection screen on: the list in the cut-list window, its labels, the
// refusals, RETURN and SAVE AS TEXT.
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "basecabinetdata.h"
#include "programdriver.h"
#include "common/platform/clock.h"
#include "common/testsupport/messagerecorder.h"

using namespace programdriver;
using vlwinsteps::AcceptCabinet;

namespace {

// The 36" standard cabinet with two openings and a drawer, worked out by hand.
const QStringList kStandardList = Lines(basecabdata::StandardFullList());

} // namespace

class BaseCutFlowTest : public ProgramTest {
    Q_OBJECT

private slots:
    void init() { QVERIFY(startProgram()); }
    void cleanup() { program.stop(); }

    void producesTheListAndHandsOver()
    {
        orbeny::MessageRecorder messages;
        QWidget* screen = TypedStandardCabinet("S");
        QVERIFY(screen);
        QCOMPARE(Text(screen, "CABLGTH"), QString(" 36"));
        QWidget* cut = CutListOf(screen);
        QVERIFY(cut);
        QVERIFY(messages.texts().isEmpty());

        QCOMPARE(ListOf(cut), kStandardList);
        QCOMPARE(Caption(cut, "JOBNAME"), QString("SMITH KITCHEN"));
        QCOMPARE(Caption(cut, "CABINETID"), QString("B1"));
        QCOMPARE(Caption(cut, "DATE"), orbeny::ShortDateText());
        QVERIFY(!Shown("BASESCRN"));
        QTRY_COMPARE(QApplication::activeWindow(), cut);
        QCOMPARE(FocusName(), QString("PRINT"));

        // RETURN: the screen as the user left it.
        Click(cut, "RETURN");
        QVERIFY(!Shown("CUTLIST"));
        QCOMPARE(Shown("BASESCRN"), screen);
        QCOMPARE(Text(screen, "CABID"), QString("B1"));
        QCOMPARE(Text(screen, "NUMOPENS"), QString(" 2"));

        // Every hand-over opens the window with PRINT CUTLIST focused, whatever
        // was used last, and no row of the list looks chosen.
        Click(screen, "PRDCLIST");
        QTRY_COMPARE(QApplication::activeWindow(), cut);
        QCOMPARE(FocusName(), QString("PRINT"));
        QCOMPARE(ListOf(cut), kStandardList);
        QCOMPARE(Child<QListWidget>(cut, "CUTLIST2")->currentRow(), -1);
        // PRINT CUTLIST is first in the tab order, the list last.
        for (const char* next : {"Command2", "RETURN", "CUTLIST2", "PRINT"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(FocusName(), QString(next));
        }
    }

    void cornerListIsTheSameOnEitherSide()
    {
        // 36" corner cabinet, two openings: one stile and the corner stile,
        // 36 - 1 1/2 = 34 1/2 inside the frame, (34 1/2 - 3 - 1 1/2) / 2 = 15
        // per opening, kick 36 + 3.
        using basecabdata::Row;
        const QStringList corner = Lines({
            Row("2     ", " 23 1/4 ", " 33", "Ends"),
            Row("4     ", " 22 1/4 ", " 7", "Short Partition(s)"),
            Row("1     ", " 23", " 34 1/2 ", "Floor"),
            Row("1     ", " 4 3/4 ", " 39", "Kick"),
            Row("1     ", " 4 3/4 ", " 34 1/2 ", "Bottom Brace"),
            Row("1     ", " 3 1/2 ", " 34 1/2 ", "Nailer"),
            Row("1     ", " 28 1/4 ", " 35 1/2 ", "Back"),
            "",
            Row("1     ", " 1 1/2 ", " 29", "Stiles"),
            Row("1     ", " 1 1/2 ", " 26", "Center Stile(s)"),
            Row("1     ", " 3", " 26", "Corner Stile"),
            Row("1     ", " 1 1/2 ", " 34 1/2 ", "Apron"),
            Row("1     ", " 1 1/2 ", " 34 1/2 ", "Bottom Rail"),
            Row("2     ", " 1 1/2 ", " 15", "Rail(s)"),
            "",
            Row("4     ", " 4 1/2 ", " 21", "Drawer Sides"),
            Row("4     ", " 4 1/2 ", " 13", "Drawer Ends"),
            Row("2     ", " 13 7/16 ", " 20 7/16 ", "Drawer Bottom(s)"),
            "",
            Row("2     ", " 16", " 19 3/4 ", "Door(s)"),
            Row("2     ", " 6 1/4 ", " 16", "Drawer Front(s)"),
            "",
            Row("2     ", " 3", " 22 1/4 ", "Top Supports"),
        });
        QWidget* screen = TypedStandardCabinet("C");
        QVERIFY(screen);
        QVERIFY(Child<QCheckBox>(screen, "LEFTCHECK")->isChecked());
        QWidget* cut = CutListOf(screen);
        QVERIFY(cut);
        QCOMPARE(ListOf(cut), corner);

        Click(cut, "RETURN");
        QVERIFY(MakeActive(screen));
        QTest::mouseClick(Child<QCheckBox>(screen, "RIGHTCHECK"), Qt::LeftButton);
        QVERIFY(Child<QCheckBox>(screen, "RIGHTCHECK")->isChecked());
        QVERIFY(!Child<QCheckBox>(screen, "LEFTCHECK")->isChecked());
        QCOMPARE(CutListOf(screen), cut);
        QCOMPARE(ListOf(cut), corner);
    }

    void handOverKeepsJobNameAndWindowState()
    {
        // A save with the current job name leaves the standards' job name in
        // force with all its 20 characters.
        QWidget* screen = TypedStandardCabinet("S");
        QVERIFY(screen);
        dialogs.answer(ProgramDir() / "B1.cbd");
        Click(screen, "SAVECAB");
        QVERIFY(fs::exists(ProgramDir() / "B1.cbd"));
        screen->setWindowState(Qt::WindowMaximized);  // the user's maximise box
        QWidget* cut = CutListOf(screen);
        QVERIFY(cut);
        QVERIFY(cut->windowState() & Qt::WindowMaximized);
        QCOMPARE(Caption(cut, "JOBNAME"), QString("SMITH KITCHEN       "));
        cut->repaint();
        QCOMPARE(Caption(cut, "JOBNAME"), QString("SMITH KITCHEN       "));
    }

    // A refused list keeps the screen, with the message and the focus where
    // the user is to put it right.
    void refusedInputKeepsTheScreen_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no openings") << "S" << "NUMOPENS" << "0" << "DATA ERROR"
                                     << "THE NUMBER OF DOOR OPENINGS MUST BE GREATER THAN ZERO."
                                     << "NUMOPENS";
        QTest::newRow("no drawer side") << "OC" << "CABLGTH" << "7" << "DATA ERROR"
                                        << "YOU MUST CHOOSE A DRAWER POSITION (L/R)."
                                        << "CABLGTH";
        QTest::newRow("frames only, not standard")
            << "SS" << "BMATTHCK" << "0" << "FRAMES WITH/WITHOUT DOORS"
            << "YOU MUST SELECT A STANDARD CABINET FOR LIST OF FACE FRAME PARTS AND/OR DOORS ONLY!"
            << "";
    }

    void refusedInputKeepsTheScreen()
    {
        QFETCH(QString, type);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, focus);

        QWidget* screen = TypedStandardCabinet(type);
        QVERIFY(screen);
        TypeInto(screen, qPrintable(box), text);
        orbeny::MessageRecorder messages;
        Click(screen, "PRDCLIST");

        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.messages()[0].title, title);
        QCOMPARE(messages.messages()[0].text, message);
        QCOMPARE(Shown("BASESCRN"), screen);
        QVERIFY(!Shown("CUTLIST"));
        if (!focus.isEmpty()) QCOMPARE(FocusName(screen), focus);
    }

    void customCabinetWithEmptyBoxesIsRefused()
    {
        QWidget* screen = AcceptCabinet("BASE", "CUSTOM", "SCAB");
        QVERIFY(screen);
        // Only the ID, the length and the openings: the height is the first
        // empty box in Enter order.
        for (const auto& [name, text] : {std::pair{"CABID", "B1"}, {"CABLGTH", "36"}, {"NUMOPENS", "2"}})
            TypeInto(screen, name, text);
        QCOMPARE(Text(screen, "CABHGT"), QString());
        orbeny::MessageRecorder messages;
        Click(screen, "PRDCLIST");

        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.messages()[0].title, QString("DATA ERROR"));
        QCOMPARE(messages.messages()[0].text, QString("YOU MUST ENTER A VALUE FOR EVERY DIMENSION."));
        QCOMPARE(FocusName(screen), QString("CABHGT"));
        QCOMPARE(Shown("BASESCRN"), screen);
        QVERIFY(!Shown("CUTLIST"));
    }

    // BASE, CUSTOM, STANDARD with the shop's 36" cabinet typed in but for the
    // boxes left empty: APRONHGT and DOHGT are read by the values they keep,
    // 0 on a custom screen; a box read by its text is still refused.
    void customCabinetWithEmptyKeptBoxes_data()
    {
        using basecabdata::Row;
        QTest::addColumn<QStringList>("empty");
        QTest::addColumn<QString>("refusedAt");  // empty: listed
        QTest::addColumn<QStringList>("list");

        // No apron height, no drawer: box 34 1/2 - (4 + 1 1/2) = 29, the frame
        // opening and the doors' opening 29 - 0 - 1 1/2 = 27 1/2, doors
        // 27 1/2 + 3/4 high; no short partitions, rails, drawers or fronts.
        QTest::newRow("apron and drawer") << QStringList{"APRONHGT", "DOHGT"} << QString()
                                          << Lines({
                                                 Row("2     ", " 23 1/4 ", " 33", "Ends"),
                                                 Row("1     ", " 23", " 34 1/2 ", "Floor"),
                                                 Row("1     ", " 4 3/4 ", " 36", "Kick"),
                                                 Row("1     ", " 4 3/4 ", " 34 1/2 ", "Bottom Brace"),
                                                 Row("1     ", " 3 1/2 ", " 34 1/2 ", "Nailer"),
                                                 Row("1     ", " 28 1/4 ", " 35 1/2 ", "Back"),
                                                 "",
                                                 Row("2     ", " 1 1/2 ", " 29", "Stiles"),
                                                 Row("1     ", " 1 1/2 ", " 27 1/2 ", "Center Stile(s)"),
                                                 Row("1     ", " 0", " 33", "Apron"),
                                                 Row("1     ", " 1 1/2 ", " 33", "Bottom Rail"),
                                                 "",
                                                 Row("2     ", " 16 3/4 ", " 28 1/4 ", "Door(s)"),
                                                 "",
                                                 Row("2     ", " 3", " 22 1/4 ", "Top Supports"),
                                             });
        QTest::newRow("and the box material") << QStringList{"APRONHGT", "DOHGT", "BMATTHCK"} << "BMATTHCK"
                                              << QStringList();
        QTest::newRow("and the kick") << QStringList{"APRONHGT", "KICKHGT", "DOHGT"} << "KICKHGT" << QStringList();
    }

    void customCabinetWithEmptyKeptBoxes()
    {
        QFETCH(QStringList, empty);
        QFETCH(QString, refusedAt);
        QFETCH(QStringList, list);

        QWidget* screen = AcceptCabinet("BASE", "CUSTOM", "SCAB");
        QVERIFY(screen);
        const std::pair<const char*, const char*> typed[] = {
            {"CABID", "B1"},   {"CABLGTH", "36"},  {"CABHGT", "34.5"}, {"CABDPTH", "24"},
            {"NUMOPENS", "2"}, {"SWIDTH", "1.5"},  {"CSWIDTH", "1.5"}, {"APRONHGT", "1.5"},
            {"BRHGT", "1.5"},  {"KICKHGT", "4"},   {"DOHGT", "5.5"},   {"BMATTHCK", ".75"},
            {"DOOROVLY", ".5"}};
        for (const auto& [name, text] : typed)
            if (!empty.contains(name)) TypeInto(screen, name, text);
        for (const QString& name : empty) QCOMPARE(Text(screen, qPrintable(name)), QString());
        orbeny::MessageRecorder messages;
        Click(screen, "PRDCLIST");

        if (refusedAt.isEmpty()) {
            QWidget* cut = WaitShown("CUTLIST");
            QVERIFY(cut);
            QVERIFY(messages.texts().isEmpty());
            QCOMPARE(ListOf(cut), list);
            return;
        }
        QCOMPARE(messages.texts(), QStringList{"YOU MUST ENTER A VALUE FOR EVERY DIMENSION."});
        QCOMPARE(messages.messages()[0].title, QString("DATA ERROR"));
        QCOMPARE(FocusName(screen), refusedAt);
        QVERIFY(!Shown("CUTLIST"));
    }

    void saveAsTextWritesTheListByteForByte()
    {
        QWidget* screen = TypedStandardCabinet("S");
        QVERIFY(screen);
        QWidget* cut = CutListOf(screen);
        QVERIFY(cut);
        const fs::path target = ProgramDir() / "b1 list.txt";
        dialogs.answer(QString::fromStdString(target.string()));
        Click(cut, "Command2");

        QCOMPARE(dialogs.requests().size(), 1);
        QCOMPARE(dialogs.requests()[0].defaultName, QString("B1"));
        // Job name centred on 80 columns: Int((80 - 13) / 2) = 33 blanks.
        std::string expected = std::string(33, ' ') + "SMITH KITCHEN\n";
        expected += "    CABID: B1" + std::string(35, ' ') + "DATE: " + orbeny::ShortDateText().toStdString() + "\n";
        expected += "\n\n";
        expected += "      Quanity" + std::string(12, ' ') + "Dimension" + std::string(19, ' ') + "Item\n";
        expected += "\n";
        for (const QString& line : kStandardList) expected += line.toStdString() + "\n";
        expected += "\r\n";
        QCOMPARE(ReadBytes(target), expected);
        QCOMPARE(Shown("CUTLIST"), cut);
    }
};

QTEST_MAIN(BaseCutFlowTest)
#include "ui_basecut_flow.moc"
