// The manual viewer, the cut-list window and the job-name question, reached
// as the user reaches them: the manual from the selection screen, the cut
// list by Produce Cutlist on a base cabinet, the question by saving a loaded
// cabinet.
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "programdriver.h"
#include "common/testsupport/messagerecorder.h"

using namespace programdriver;
using vlwinsteps::AcceptCabinet;

namespace {

// The list lines as SAVE AS TEXT writes them: each as listed, with its line feed.
std::string ListedLines(QWidget* cutList)
{
    std::string text;
    for (const QString& line : Items(cutList, "CUTLIST2")) text += line.toStdString() + "\n";
    return text;
}

// A blind-end base cabinet saved on the job "JONES BATH", bytes by hand: 36"
// with one opening, a corner depth of 12 1/2" and LEFT ticked.
std::string JonesBathBlindEnd()
{
    RecordBytes r;
    r.t(20, 20, "JONES BATH")
        .t(40, 50, "K7")
        .raw(90, "B")
        .t(91, 2, "BE")
        .raw(93, "S")
        .f(94, 24.0f)    // 7 CabinetDepth
        .f(107, 36.0f)   // 11 CabinetLength
        .f(111, 1.0f)    // 12 OpeningCount
        .f(115, 34.5f)   // 13 CabinetHeight
        .f(119, 1.5f)    // 14 StileWidth
        .f(123, 1.5f)    // 15 CenterStileWidth
        .f(127, 1.5f)    // 16 ApronHeight
        .f(131, 4.0f)    // 17 KickHeight
        .f(139, 5.5f)    // 19 DrawerOpeningHeight
        .f(147, 0.75f)   // 21 BoxMaterialThickness
        .f(151, 0.5f)    // 22 DoorOverlaySides
        .f(251, 12.5f)   // 47 BaseCornerDepth
        .f(259, 1.5f)    // 49 BottomRailHeight
        .raw(287, "L");  // 56 CornerPlacement
    return r.bytes;
}

}  // namespace

class FrameWindowsTest : public PrintingProgramTest {
    Q_OBJECT

private:
    // A standard base cabinet with that ID typed in (36" long, two
    // openings) and Produce Cutlist pressed: the cut-list window that comes up.
    static QWidget* producedCutList(const QString& cabinetId)
    {
        QWidget* screen = AcceptCabinet("BASE", "STANDARD", "SCAB");
        if (!screen) return nullptr;
        TypeInto(screen, "CABID", cabinetId + "\r36\r2\r");
        Click(screen, "PRDCLIST");
        QWidget* cutList = WaitShown("CUTLIST");
        if (cutList && !MakeActive(cutList)) qWarning("CUTLIST did not become active");
        return cutList;
    }

private slots:
    // The shop's base standards: the job "SMITH KITCHEN".
    void init() { QVERIFY(startProgram()); }
    void cleanup() { program.stop(); }

    void manualShowsAndPrintsTheHelpFile()
    {
        WriteBytes(ProgramDir() / "MANUAL.TXT", "VELLARD MANUAL\r\nCHAPTER 1\r\n");
        QWidget* selection = Shown("SELSCRN");
        QVERIFY(selection);
        Click(selection, "SSCommand2");
        QWidget* viewer = WaitShown("TXTFILE");
        QVERIFY(viewer);
        QVERIFY(!viewer->isModal());
        QCOMPARE(viewer->windowTitle(), QString("MANUAL.TXT"));
        auto* text = Child<QPlainTextEdit>(viewer, "Text1");
        QVERIFY(text->toPlainText().startsWith("VELLARD MANUAL\nCHAPTER 1"));
        Click(viewer, "Command1");
        QCOMPARE(printer.endDocCount(), 1);
        QCOMPARE(printer.fontName().toUpper(), QString("COURIER NEW"));
        QCOMPARE(printer.fontSize(), 10.0);
        QVERIFY(printer.printedLines().contains("CHAPTER 1"));
        Click(viewer, "OK");
        QVERIFY(!Shown("TXTFILE"));
        QCOMPARE(LoadedWindow("TXTFILE"), viewer);  // only hidden
        QCOMPARE(Shown("SELSCRN"), selection);
    }

    void saveAsTextWritesTheCabinetForm()
    {
        QWidget* list = producedCutList("K12 A/B\\C ");
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), QString("CABINET CUTLIST"));
        QCOMPARE(Child<QLabel>(list, "Label1")->text(),
                 QString("      QUANITY            DIMENSION                  ITEM"));
        const QStringList listed = Items(list, "CUTLIST2");
        QVERIFY(!listed.isEmpty());
        const fs::path target = ProgramDir() / "k12.txt";
        dialogs.answer(target);
        orbeny::MessageRecorder messages;
        Click(list, "Command2");
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(dialogs.requests().size(), 1);
        const auto& request = dialogs.requests().first();
        QVERIFY(request.save);
        QVERIFY(request.confirmOverwrite);
        QCOMPARE(request.title, QString("Save Cutlist as Text"));
        QCOMPARE(request.filter, QString("Text (*.txt)|*.txt|"));
        QCOMPARE(request.defaultName, QString("K12 A_B_C "));

        // "SMITH KITCHEN" is 13 characters: Int((80 - 13) / 2) = 33 blanks.
        const std::string expected = std::string(33, ' ') + "SMITH KITCHEN\n" +
                                     "    CABID: K12 A/B\\C " + std::string(35, ' ') + "DATE: 12/17/26\n" +
                                     "\n\n" +
                                     "      Quanity            Dimension                   Item\n" +
                                     "\n" + ListedLines(list) + "\r\n";
        QCOMPARE(QByteArray::fromStdString(ReadBytes(target)), QByteArray::fromStdString(expected));
        QCOMPARE(Shown("CUTLIST"), list);
        QCOMPARE(Items(list, "CUTLIST2"), listed);
    }

    void saveAsTextEdges()
    {
        // An empty job name and an empty cabinet ID; a cancel; a failed write.
        WriteBytes(ProgramDir() / "BSSTNDRD.DAT", StandardsRecord().t(20, 20, "").bytes);
        QWidget* list = producedCutList("");
        QVERIFY(list);
        const fs::path target = ProgramDir() / "EMPTY.TXT";
        dialogs.answer(target);
        dialogs.cancel();
        dialogs.answer(ProgramDir() / "MANUAL.TXT" / "X.TXT");
        WriteBytes(ProgramDir() / "MANUAL.TXT", "help");
        orbeny::MessageRecorder messages;
        Click(list, "Command2");
        const std::string expected = std::string(40, ' ') + "\n    CABID: " + std::string(35, ' ') +
                                     "DATE: 12/17/26\n\n\n      Quanity            Dimension" +
                                     std::string(19, ' ') + "Item\n\n" + ListedLines(list) + "\r\n";
        QCOMPARE(QByteArray::fromStdString(ReadBytes(target)), QByteArray::fromStdString(expected));
        Click(list, "Command2");  // cancelled: nothing written, nothing said
        QVERIFY(messages.texts().isEmpty());
        Click(list, "Command2");  // a file under a plain file cannot be written
        QCOMPARE(messages.texts(),
                 QStringList{"THE CUTLIST COULD NOT BE SAVED.\nTHERE IS A FILE WHERE A FOLDER SHOULD BE."});
        QCOMPARE(Shown("CUTLIST"), list);
    }

    void longCabinetIdAndJobNameShowWhole()
    {
        // The longest job name and a cabinet ID as long, in the widest letters.
        const QString wide(20, 'W');
        WriteBytes(ProgramDir() / "BSSTNDRD.DAT", StandardsRecord().t(20, 20, wide.toStdString()).bytes);
        QWidget* list = producedCutList(wide);
        QVERIFY(list);
        for (const char* name : {"CABINETID", "JOBNAME"}) {
            auto* label = Child<QLabel>(list, name);
            QCOMPARE(label->text(), wide);
            QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->contentsRect().width());
        }
    }

    void returnAndCloseBoxGoBackToTheScreen()
    {
        QWidget* list = producedCutList("K1");
        QVERIFY(list);
        QWidget* screen = LoadedWindow("BASESCRN");
        Click(list, "RETURN");
        QCOMPARE(Shown("BASESCRN"), screen);
        QVERIFY(!Shown("CUTLIST"));
        QCOMPARE(LoadedWindow("CUTLIST"), list);
        QVERIFY(Items(list, "CUTLIST2").isEmpty());  // RETURN empties the list
        QVERIFY(!LoadedWindow("QUITDILG"));

        Click(screen, "PRDCLIST");
        list = WaitShown("CUTLIST");
        QVERIFY(list);
        QVERIFY(CloseBox(list));
        QCOMPARE(Shown("BASESCRN"), screen);
        QTRY_VERIFY(!LoadedWindow("CUTLIST"));
        QVERIFY(!LoadedWindow("QUITDILG"));

        // Back on the screen the switch of windows is over: its close box asks.
        QVERIFY(CloseBox(screen));
        QVERIFY(Shown("QUITDILG"));
    }

    void printCutListHandsTheRequestToTheScreen()
    {
        QWidget* list = producedCutList("K1");
        QVERIFY(list);
        QWidget* screen = LoadedWindow("BASESCRN");
        const QStringList listed = Items(list, "CUTLIST2");
        orbeny::MessageRecorder messages;
        Click(list, "PRINT");
        // The screen printed the list once, its print mark down again.
        QCOMPARE(printer.endDocCount(), 1);
        const QStringList printed = printer.printedLines();
        for (const QString& line : listed) QVERIFY2(printed.contains(line), qPrintable(line));
        QCOMPARE(uitest::DrawnBorderWidth(Child(screen, "LSTILE")), 1);
        QVERIFY(!Shown("CUTLIST"));
        QCOMPARE(Shown("BASESCRN"), screen);
        QCOMPARE(FocusName(screen), QString("CABID"));
        QCOMPARE(Items(LoadedWindow("CUTLIST"), "CUTLIST2"), listed);  // kept for the printout
        // The window system's activation of the screen, and its focus event,
        // print nothing more.
        QVERIFY(QTest::qWaitForWindowActive(screen));
        QCOMPARE(printer.endDocCount(), 1);
        QCOMPARE(messages.count(), 0);
    }

    void jobNameQuestion_data()
    {
        // The answers given at the saves of a loaded cabinet (OVERWRIT is
        // ORIGINAL; "close box" the question's close box), then whether the
        // save of a new cabinet, which asks nothing, still keeps the
        // original job name: it builds on the last save instead of the
        // standards file.
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("keptForNewCabinet");
        QTest::newRow("ORIGINAL") << QStringList{"OVERWRIT"} << true;
        QTest::newRow("CANCEL keeps the last answer") << QStringList{"OVERWRIT", "CANCEL"} << true;
        QTest::newRow("CURRENT") << QStringList{"OVERWRIT", "CURRENT"} << false;
        QTest::newRow("close box forgets") << QStringList{"OVERWRIT", "close box"} << false;
        QTest::newRow("the first question cancelled") << QStringList{"CANCEL"} << false;
    }

    void jobNameQuestion()
    {
        QFETCH(QStringList, answers);
        QFETCH(bool, keptForNewCabinet);

        const fs::path source = ProgramDir() / "K7.cbd";
        WriteBytes(source, JonesBathBlindEnd());
        QWidget* screen = vlwinsteps::LoadSavedCabinet(dialogs, source);
        QVERIFY(screen);
        orbeny::MessageRecorder messages;
        for (int i = 0; i < answers.size(); ++i) {
            const QString& answer = answers[i];
            const fs::path target = ProgramDir() / ("K7 " + std::to_string(i) + ".cbd");
            dialogs.answer(target);
            QString title;
            OnNextModal([&](QWidget* question) {
                title = question->windowTitle();
                if (answer == "close box")
                    QVERIFY(CloseBox(question));
                else
                    Click(question, answer.toLatin1().constData());
            });
            QVERIFY(MakeActive(screen));
            Click(screen, "SAVECAB");
            QCOMPARE(title, QString("USE ORIGINAL OR CURRENT JOB NAME?"));
            const std::string saved = ReadBytes(target);
            if (answer == "OVERWRIT")
                QCOMPARE(saved.substr(20, 20), std::string("JONES BATH          "));
            else if (answer == "CURRENT")
                QCOMPARE(saved.substr(20, 20), std::string("SMITH KITCHEN       "));
            else  // the save is abandoned
                QVERIFY(!fs::exists(target));
            if (answer == "close box") QTRY_VERIFY(!LoadedWindow("OLDJOB"));
        }
        QCOMPARE(messages.count(), 0);

        // A new cabinet from the standards: saved without a question.
        Click(screen, "NEWCAB");
        screen = AcceptCabinet("BASE", "STANDARD", "SCAB");
        QVERIFY(screen);
        TypeInto(screen, "CABID", "K8\r36\r2\r");
        const fs::path target = ProgramDir() / "K8.cbd";
        dialogs.answer(target);
        QVERIFY(MakeActive(screen));
        QCOMPARE(ModalsDuring([screen] { Click(screen, "SAVECAB"); }), QStringList());
        const std::string saved = ReadBytes(target);
        QCOMPARE(saved.size(), std::size_t(336));
        // Built on the last save, the blind-end cabinet's corner depth (47) and
        // its zero overhead back thickness (67) stay; on the standards file,
        // the standards' (none, and 1/4").
        QCOMPARE(FloatAt(saved, 251), keptForNewCabinet ? 12.5f : 0.0f);
        QCOMPARE(FloatAt(saved, 328), keptForNewCabinet ? 0.0f : 0.25f);
    }
};

int main(int argc, char** argv)
{
    // The date's short form is the system's; this test's files hold the US form.
    qputenv("LC_ALL", "en_US.UTF-8");
    QApplication app(argc, argv);
    FrameWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "ui_frame_windows.moc"
