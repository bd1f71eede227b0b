// Loading a saved cabinet from the selection screen.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "programdriver.h"
#include "common/testsupport/messagerecorder.h"

using namespace programdriver;

namespace {

// A saved base cabinet, bytes by hand: type member two characters, sides as stored.
std::string SavedBaseCabinet(const std::string& type, char placement, char drawerSide)
{
    // Offsets count from zero and each float takes four bytes, so the last field set here, at 320,
    // ends with byte 323. The row that keeps 335 bytes therefore relies on the record being filled
    // out beyond its last set field. For OC the fields at 107 and 111 change meaning: no length,
    // and a depth of 22.5 in place of an opening count of 2.
    RecordBytes r;
    r.t(20, 20, "JONES BATH")
        .t(40, 50, "K12")
        .raw(90, "B")
        .t(91, 2, type)
        .raw(93, "S")
        .f(94, 24.0f)      // 7 CabinetDepth (OC: left side depth)
        .raw(106, std::string(1, drawerSide))
        .f(107, type == "OC" ? 0.0f : 36.0f)  // 11 CabinetLength
        .f(111, type == "OC" ? 22.5f : 2.0f)  // 12 OpeningCount (OC: right side depth)
        .f(115, 34.5f)     // 13 CabinetHeight
        .f(119, 1.5f)      // 14 StileWidth
        .f(123, 2.0f)      // 15 CenterStileWidth
        .f(127, 1.75f)     // 16 ApronHeight
        .f(131, 4.0f)      // 17 KickHeight
        .f(139, 5.75f)     // 19 DrawerOpeningHeight
        .f(147, 0.75f)     // 21 BoxMaterialThickness
        .f(151, 0.5f)      // 22 DoorOverlaySides
        .f(163, 1.25f)     // 25 OverheadBottomRailHeight (base cabinets store theirs here too)
        .f(183, 20.0f)     // 30 DrawerBoxDepth
        .f(251, 12.5f)     // 47 BaseCornerDepth
        .f(259, 1.25f)     // 49 BottomRailHeight
        .raw(287, std::string(1, placement))
        .f(288, 0.625f)    // 57 FloorThickness
        .f(320, 0.25f);    // 65 BackThickness
    return r.bytes;
}

}  // namespace

// Every test and every data row runs between its own init and cleanup. The tests lean on that:
// they count dialog requests from zero, and check that no input screen is loaded after a refused
// or cancelled load.
class FrameLoadTest : public ProgramTest {
    Q_OBJECT

private:
    // Writes into the program's folder, so call it only after init has started the program. The
    // returned path is what the tests hand to the faked file dialog.
    fs::path cabinetFile(const std::string& name, const std::string& bytes)
    {
        const fs::path path = fs::path(ProgramDir()) / name;
        WriteBytes(path, bytes);
        return path;
    }

private slots:
    // If this check fails, Qt Test skips the body of the test, so the bodies may take a running
    // program for granted.
    void init() { QVERIFY(startProgram()); }
    void cleanup() { program.stop(); }

    void loadsEveryBaseType_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("placement");
        QTest::newRow("S") << "S" << "S" << " ";
        QTest::newRow("SC") << "SC" << "SC" << " ";
        QTest::newRow("SS") << "SS" << "SS" << " ";
        QTest::newRow("C right") << "C" << "C" << "R";
        // A string of one zero character, not an empty one: the test reads placement.at(0), which
        // needs at least one character. Being neither L nor R, it expects both side boxes
        // unticked.
        QTest::newRow("C neither") << "C" << "C" << QString(QChar(0));
        QTest::newRow("BE left") << "BE" << "BE" << "L";
        // The record has two characters for the type, so CBE is stored as CB. The second column
        // holds the full code that the test's own conditions compare with.
        QTest::newRow("CB right") << "CB" << "CBE" << "R";
        QTest::newRow("OC") << "OC" << "OC" << " ";
    }

    void loadsEveryBaseType()
    {
        QFETCH(QString, stored);
        QFETCH(QString, type);
        QFETCH(QString, placement);
        const char side = placement.at(0).toLatin1();
        // The drawer side is L in every row, but only the OC row sees it, as the text of CABLGTH.
        const std::string bytes = SavedBaseCabinet(stored.toStdString(), side, 'L');
        const fs::path file = cabinetFile("K12.cbd", bytes);
        // Queued before the click on LOADCAB, because the request is answered while that click is
        // being handled.
        dialogs.answer(file);

        // A corner cabinet started before, which ACCEPT left with LEFT ticked.
        QWidget* sel = Shown("SELSCRN");
        QVERIFY(sel);
        QWidget* screen = vlwinsteps::AcceptCabinet("BASE", "STANDARD", "CCAB");
        QVERIFY(screen);
        // The rows with R or neither side expect LEFTCHECK unticked after the load. This tick
        // makes sure that the load cleared the box, rather than finding it clear already.
        QVERIFY(Child<QCheckBox>(screen, "LEFTCHECK")->isChecked());
        Click(screen, "NEWCAB");

        // Recording starts only here, so the checks below concern the load and the later save, not
        // the corner cabinet's ACCEPT.
        orbeny::MessageRecorder messages;
        QCOMPARE(WaitShown("SELSCRN"), sel);
        // Lights an option before the load, so that finding BASE unlit afterwards shows a change.
        Click(sel, "BASE");
        Click(sel, "LOADCAB");
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(dialogs.requests().size(), 1);
        const auto& request = dialogs.requests().first();
        QCOMPARE(request.title, QString("Open Cabinet"));
        QCOMPARE(request.filter, QString("Cabinets (*.cbd)|*.cbd"));
        QCOMPARE(request.defaultName, QString("default"));

        // The very same window as before, not a new one, so whatever the load failed to set would
        // still show the corner cabinet's state.
        QCOMPARE(vlwinsteps::WaitInputScreen(), screen);
        QVERIFY(!Shown("SELSCRN"));
        QVERIFY(!Lit(sel, "BASE"));

        const bool oc = type == "OC";
        QCOMPARE(Text(screen, "CABID"), QString("K12"));
        // Numbers appear with a leading blank and without a zero before the point: 36.0 reads "
        // 36" and 0.75 reads " .75".
        QCOMPARE(Text(screen, "CABLGTH"), oc ? QString("L") : QString(" 36"));
        QCOMPARE(Text(screen, "CABHGT"), QString(" 34.5"));
        QCOMPARE(Text(screen, "CABDPTH"), QString(" 24"));
        QCOMPARE(Text(screen, "NUMOPENS"), oc ? QString(" 22.5") : QString(" 2"));
        QCOMPARE(Text(screen, "SWIDTH"), QString(" 1.5"));
        QCOMPARE(Text(screen, "CSWIDTH"), QString(" 2"));
        QCOMPARE(Text(screen, "APRONHGT"), QString(" 1.75"));
        QCOMPARE(Text(screen, "BRHGT"), QString(" 1.25"));
        QCOMPARE(Text(screen, "KICKHGT"), QString(" 4"));
        QCOMPARE(Text(screen, "DOHGT"), QString(" 5.75"));
        QCOMPARE(Text(screen, "BMATTHCK"), QString(" .75"));
        QCOMPARE(Text(screen, "DOOROVLY"), QString(" .5"));
        QCOMPARE(Child<QLabel>(screen, "Label5")->text(),
                 oc ? QString("Drawer Position (L/R)--:") : QString("Cabinet Length---------:"));

        const bool cornerDepth = type == "BE" || type == "CBE";
        if (type == "C" || cornerDepth) {
            QCOMPARE(Child<QCheckBox>(screen, "LEFTCHECK")->isChecked(), side == 'L');
            QCOMPARE(Child<QCheckBox>(screen, "RIGHTCHECK")->isChecked(), side == 'R');
        }
        // Every record stores 12.5 as the corner depth, so the type alone must decide whether the
        // box shows.
        QCOMPARE(!Child(screen, "CCDPTH")->isHidden(), cornerDepth);
        QCOMPARE(Child(screen, "CCDPTH")->isEnabled(), cornerDepth);
        QCOMPARE(!Child(screen, "CORNLABEL")->isHidden(), cornerDepth);
        if (cornerDepth) QCOMPARE(Text(screen, "CCDPTH"), QString(" 12.5"));
        // Polled, since the focus may arrive only after the event loop has run.
        QTRY_COMPARE(FocusName(), QString("PRDCLIST"));

        // The cabinet came from a file: its save asks the job-name question.
        // Kept with ORIGINAL, the file takes the loaded job name, ID, orientation,
        // type and data source (2 to 6), drawer box depth (30) and floor (57).
        const fs::path again = ProgramDir() / "K12 again.cbd";
        dialogs.answer(again);
        QStringList asked;
        // Set up before the click on SAVECAB: the question is modal, so the click does not return
        // until it is answered.
        OnNextModal([&asked](QWidget* question) {
            asked << question->objectName();
            Click(question, "OVERWRIT");
        });
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");
        QCOMPARE(asked, QStringList{"OLDJOB"});
        QVERIFY(messages.texts().isEmpty());
        const std::string saved = ReadBytes(again);
        QCOMPARE(saved.size(), std::size_t(336));
        // The 74 bytes from 20 up to 93 run without a gap: 20 of job name, 50 of ID, then
        // orientation, two of type and the data source.
        QCOMPARE(saved.substr(20, 74), bytes.substr(20, 74));
        // Drawer box depth and floor thickness have no box on the screen, so their values must
        // have been carried over from the loaded record.
        QCOMPARE(saved.substr(183, 4), bytes.substr(183, 4));
        QCOMPARE(saved.substr(288, 4), bytes.substr(288, 4));

        // The switch of windows is over: the screen's close box asks the quit question.
        QVERIFY(CloseBox(screen));
        QVERIFY(Shown("QUITDILG"));
    }

    void refusedFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("directory");
        QTest::addColumn<QString>("message");
        // What makes the file none is said on the second line.
        const QString notCabinet = "THIS FILE IS NOT A SAVED CABINET.\n";
        const QString noOrientation = notCabinet + "ITS ORIENTATION IS NEITHER BASE NOR OVERHEAD.";
        QTest::newRow("empty file") << QByteArray() << false << notCabinet + "THE FILE IS EMPTY.";
        // At 400 bytes the file is longer than a record, so its length is no ground for refusal;
        // the x at byte 90, where B or O belongs, is.
        QTest::newRow("text file") << QByteArray(400, 'x') << false << noOrientation;
        QTest::newRow("standards file")
            << QByteArray::fromStdString(RecordBytes().t(20, 20, "SHOP").f(115, 34.5f).bytes) << false
            << noOrientation;
        // The orientation is a valid B, which leaves the type as the only thing to refuse.
        QTest::newRow("unknown type") << QByteArray::fromStdString(SavedBaseCabinet("ZZ", 'L', 'L')) << false
                                      << notCabinet + "ITS CABINET TYPE IS UNKNOWN.";
        QTest::newRow("overhead with a base-only type")
            << QByteArray::fromStdString(RecordBytes().raw(90, "O").t(91, 2, "SD").raw(93, "S").bytes) << false
            << notCabinet + "IT IS AN OVERHEAD CABINET OF A TYPE ONLY BASE CABINETS HAVE.";
        // A saved cabinet cut short: its first bytes are a cabinet's.
        QTest::newRow("cut short") << QByteArray::fromStdString(SavedBaseCabinet("S", ' ', 'L').substr(0, 100))
                                   << false << notCabinet + "IT HOLDS 100 OF THE 336 BYTES OF A CABINET.";
        // The boundary: a single missing byte is enough to refuse the file.
        QTest::newRow("one byte short") << QByteArray::fromStdString(SavedBaseCabinet("S", ' ', 'L').substr(0, 335))
                                        << false << notCabinet + "IT HOLDS 335 OF THE 336 BYTES OF A CABINET.";
        QTest::newRow("a folder") << QByteArray() << true
                                  << "THE CABINET FILE COULD NOT BE READ.\nTHERE IS A FOLDER WHERE THE FILE SHOULD BE.";
    }

    void refusedFilesChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, directory);
        QFETCH(QString, message);
        const fs::path path = fs::path(ProgramDir()) / "ODD.cbd";
        // The folder row leaves its bytes column empty, as a folder takes the file's place under
        // the same name.
        if (directory)
            fs::create_directory(path);
        else
            WriteBytes(path, bytes.toStdString());

        dialogs.answer(path);
        orbeny::MessageRecorder messages;
        QWidget* sel = Shown("SELSCRN");
        QVERIFY(sel);
        // Lit beforehand so that the check after the refusal can tell that the options were left
        // alone.
        Click(sel, "STANDARD");
        Click(sel, "LOADCAB");
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(Shown("SELSCRN"), sel);
        QVERIFY(Lit(sel, "STANDARD"));
        // Stricter than asking whether the screen is shown: it must not even have been created.
        QVERIFY(!LoadedWindow("BASESCRN"));
        // Nothing was handed over: the selection screen's close box asks the
        // quit question.
        QVERIFY(CloseBox(sel));
        QVERIFY(Shown("QUITDILG"));
    }

    void cancelChangesNothing()
    {
        dialogs.cancel();
        orbeny::MessageRecorder messages;
        QWidget* sel = Shown("SELSCRN");
        QVERIFY(sel);
        Click(sel, "OVERHEAD");
        Click(sel, "LOADCAB");
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(Shown("SELSCRN"), sel);
        QVERIFY(Lit(sel, "OVERHEAD"));
        QVERIFY(!LoadedWindow("BASESCRN"));
        QVERIFY(!LoadedWindow("OVHDSCRN"));
    }

    void dialogKeepsLastChosenName()
    {
        const fs::path file = cabinetFile("K12.cbd", SavedBaseCabinet("S", ' ', ' '));
        QWidget* screen = vlwinsteps::LoadSavedCabinet(dialogs, file);
        QVERIFY(screen);
        Click(screen, "NEWCAB");
        QWidget* sel = WaitShown("SELSCRN");
        QVERIFY(sel);
        dialogs.cancel();
        Click(sel, "LOADCAB");
        // The first request came from LoadSavedCabinet, the second from the click just cancelled.
        QCOMPARE(dialogs.requests().size(), 2);
        // Only the file name is offered, without its folder; before any choice the name is
        // "default", as loadsEveryBaseType checks.
        QCOMPARE(dialogs.requests().at(1).defaultName, QString("K12.cbd"));
    }
};

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in a source file, not a header.
QTEST_MAIN(FrameLoadTest)
#include "ui_frame_load.moc"
