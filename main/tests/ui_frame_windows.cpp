// The manual viewer, the cut-list window and the job-name question.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

#include "main/base/basescreen.h"
#include "main/frame/core/cabinetsetup.h"
#include "main/frame/cutlistwindow.h"
#include "main/frame/frame.h"
#include "main/frame/jobnamedialog.h"
#include "main/frame/selectionscreen.h"
#include "frametestutil.h"
#include "inputscreentestutil.h"
#include "common/testsupport/scriptedfiledialogs.h"
#include "common/widgets/helpviewer.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/recordingprinter.h"
#include "common/widgets/widgets.h"

using namespace frametest;
using vlwin::Frame;

namespace {
int list_count(vlwin::CutListWindow* list) { return Child<QListWidget>(list, "CUTLIST2")->count(); }
}  // namespace

class FrameWindowsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Frame> frame;
    orbeny::ScriptedFileDialogs dialogs;
    orbeny::RecordingPrinter printer;
    orbeny::testsupport::FileDialogsReplaced scripted_{&dialogs};
    orbeny::testsupport::PrinterReplaced byRecorder_{&printer};

    // A base cabinet on screen with its cut list shown, as Produce Cutlist leaves it.
    vlwin::CutListWindow* showCutList(const std::string& cabinetId, const std::vector<std::string>& lines)
    {
        vlwin::ProgramState& s = frame->state();
        s.CabinetOrientation = orbeny::Orientation::Base;
        s.CabinetType = orbeny::CabinetType::Standard;
        s.DataSource = orbeny::DataSource::Standards;
        s.JobName = "SMITH KITCHEN";
        vlwin::BaseScreen* screen = screentest::BaseScreenOf(*frame);
        Child<QLineEdit>(screen, "CABID")->setText(QString::fromLatin1(cabinetId.c_str()));
        vlwin::CutListWindow* list = frame->cutListWindow();
        list->setList(lines);
        list->setJobName(s.JobName);
        list->setCabinetId(cabinetId);
        list->setDate("12/17/2026");
        Frame::showAndFocus(list);
        if (!QTest::qWaitForWindowExposed(list))
            qWarning("window not shown");
        return list;
    }

private slots:
    void init()
    {
        ClearProgramDir();
        frame = std::make_unique<Frame>();
        dialogs = orbeny::ScriptedFileDialogs();
        printer.clear();
    }
    void cleanup()
    {
        frame.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void manualShowsAndPrintsTheHelpFile()
    {
        WriteBytes(ProgramDir() / "MANUAL.TXT", "VELLARD MANUAL\r\nCHAPTER 1\r\n");
        vlwin::SelectionScreen* sel = frame->selectionScreen();
        Frame::showAndFocus(sel);
        Click(sel, "SSCommand2");
        orbeny::HelpTextViewer* viewer = frame->manualViewer();
        QVERIFY(viewer->isVisible());
        QVERIFY(!viewer->isModal());
        QCOMPARE(viewer->objectName(), QString("TXTFILE"));
        QCOMPARE(viewer->windowTitle(), QString("MANUAL.TXT"));
        auto* text = Child<QPlainTextEdit>(viewer, "Text1");
        QVERIFY(text->toPlainText().startsWith("VELLARD MANUAL\nCHAPTER 1"));
        Click(viewer, "Command1");
        QCOMPARE(printer.endDocCount(), 1);
        QCOMPARE(printer.fontName().toUpper(), QString("COURIER NEW"));
        QCOMPARE(printer.fontSize(), 10.0);
        QVERIFY(printer.printedLines().contains("CHAPTER 1"));
        Click(viewer, "OK");
        QVERIFY(viewer->isHidden());
        QVERIFY(frametest::LoadedWindow("TXTFILE"));
        QVERIFY(sel->isVisible());
    }

    void saveAsTextWritesTheCabinetForm()
    {
        const std::vector<std::string> lines = {
            "         2     34 1/2        X   1 1/2        STILES",
            "         1     30            X   2            APRON"};
        vlwin::CutListWindow* list = showCutList("K12 A/B\\C ", lines);
        QCOMPARE(list->windowTitle(), QString("CABINET CUTLIST"));
        QCOMPARE(Child<QLabel>(list, "Label1")->text(),
                 QString("      QUANITY            DIMENSION                  ITEM"));
        const fs::path target = ProgramDir() / "k12.txt";
        dialogs.answer(QString::fromStdString(target.string()));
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
                                     "    CABID: K12 A/B\\C " + std::string(35, ' ') + "DATE: 12/17/2026\n" +
                                     "\n\n" +
                                     "      Quanity            Dimension                   Item\n" +
                                     "\n" + lines[0] + "\n" + lines[1] + "\n" + "\r\n";
        QCOMPARE(ReadBytes(target), expected);
        QVERIFY(list->isVisible());
        QCOMPARE(list_count(list), 2);
    }

    void saveAsTextEdges()
    {
        // An empty list and an empty job name; a cancel; a failed write.
        vlwin::CutListWindow* list = showCutList("", {});
        frame->state().JobName.clear();
        const fs::path target = ProgramDir() / "EMPTY.TXT";
        dialogs.answer(QString::fromStdString(target.string()));
        dialogs.cancel();
        dialogs.answer(QString::fromStdString((ProgramDir() / "MANUAL.TXT" / "X.TXT").string()));
        WriteBytes(ProgramDir() / "MANUAL.TXT", "help");
        orbeny::MessageRecorder messages;
        Click(list, "Command2");
        QCOMPARE(ReadBytes(target), std::string(40, ' ') + "\n    CABID: " + std::string(35, ' ') +
                                        "DATE: 12/17/2026\n\n\n      Quanity            Dimension" +
                                        std::string(19, ' ') + "Item\n\n\r\n");
        Click(list, "Command2");  // cancelled: nothing written, nothing said
        QVERIFY(messages.texts().isEmpty());
        Click(list, "Command2");  // a file under a plain file cannot be written
        QCOMPARE(messages.texts(),
                 QStringList{"THE CUTLIST COULD NOT BE SAVED.\nTHERE IS A FILE WHERE A FOLDER SHOULD BE."});
        QVERIFY(list->isVisible());
    }

    void longCabinetIdAndJobNameShowWhole()
    {
        // The longest cabinet ID and job name, in the widest letters.
        const std::string wide(20, 'W');
        vlwin::CutListWindow* list = showCutList(wide, {"line"});
        frame->state().JobName = wide;
        list->setJobName(wide);
        for (const char* name : {"CABINETID", "JOBNAME"}) {
            auto* label = Child<QLabel>(list, name);
            QCOMPARE(label->text(), QString(20, 'W'));
            QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->contentsRect().width());
        }
    }

    void returnAndCloseBoxGoBackToTheScreen()
    {
        vlwin::CutListWindow* list = showCutList("K1", {"line"});
        Click(list, "RETURN");
        QVERIFY(list->isHidden());
        QCOMPARE(list_count(list), 0);
        QVERIFY(screentest::BaseScreenOf(*frame)->isVisible());
        QVERIFY(!frame->handingOver());

        list = showCutList("K1", {"line"});
        QVERIFY(CloseBox(list));
        QVERIFY(screentest::BaseScreenOf(*frame)->isVisible());
        QVERIFY(!frame->handingOver());
        QTRY_VERIFY(!frametest::LoadedWindow("CUTLIST"));
    }

    void printCutListHandsTheRequestToTheScreen()
    {
        vlwin::CutListWindow* list = showCutList("K1", {"line one", "line two"});
        vlwin::BaseScreen* screen = screentest::BaseScreenOf(*frame);
        orbeny::MessageRecorder messages;
        Click(list, "PRINT");
        // The screen printed the list once, its print mark down again.
        QCOMPARE(printer.endDocCount(), 1);
        QVERIFY(printer.printedLines().contains("line one"));
        QCOMPARE(uitest::DrawnBorderWidth(Child(screen, "LSTILE")), 1);
        QVERIFY(list->isHidden());
        QVERIFY(screen->isVisible());
        QCOMPARE(FocusName(screen), QString("CABID"));
        QCOMPARE(list->lines().size(), std::size_t(2));  // kept for the printout
        // The window system's activation of the screen, and its focus event,
        // print nothing more.
        QVERIFY(QTest::qWaitForWindowActive(screen));
        QCOMPARE(printer.endDocCount(), 1);
        QCOMPARE(messages.count(), 0);
    }

    void jobNameQuestion()
    {
        vlwin::JobNameDialog* question = frame->jobNameDialog();
        QCOMPARE(frame->state().KeepsOriginalJobName, false);
        QCOMPARE(question->windowTitle(), QString("USE ORIGINAL OR CURRENT JOB NAME?"));

        OnNextModal([](QWidget* modal) { Click(modal, "OVERWRIT"); });
        QCOMPARE(question->ask(), vlwin::JobNameDialog::Answer::Original);
        QCOMPARE(frame->state().KeepsOriginalJobName, true);

        // CANCEL abandons the save and keeps the last answer.
        OnNextModal([](QWidget* modal) { Click(modal, "CANCEL"); });
        QCOMPARE(question->ask(), vlwin::JobNameDialog::Answer::Cancelled);
        QCOMPARE(frame->state().KeepsOriginalJobName, true);

        OnNextModal([](QWidget* modal) { Click(modal, "CURRENT"); });
        QCOMPARE(question->ask(), vlwin::JobNameDialog::Answer::Current);
        QCOMPARE(frame->state().KeepsOriginalJobName, false);

        // The close box: cancelled, and the next question starts from CURRENT.
        OnNextModal([](QWidget* modal) { Click(modal, "OVERWRIT"); });
        question->ask();
        OnNextModal([](QWidget* modal) { modal->close(); });
        QCOMPARE(question->ask(), vlwin::JobNameDialog::Answer::Cancelled);
        QTRY_VERIFY(!frametest::LoadedWindow("OLDJOB"));
        QCOMPARE(frame->state().KeepsOriginalJobName, false);
    }
};

QTEST_MAIN(FrameWindowsTest)
#include "ui_frame_windows.moc"
