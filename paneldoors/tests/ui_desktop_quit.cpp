// The desktop's quit request (logout, quit, every window closed at once) ends
// vevora promptly whatever is open, asking nothing, showing nothing, writing
// and deleting nothing: unlike YES in the exit question, it leaves the
// temporary door files where they are, as after a crash. The user's close box
// keeps asking (ui_selection).
#include <QtTest>

#include <functional>
#include <memory>

#include "common/core/programfolder.h"
#include "common/tests/quitrequest.h"
#include "common/testsupport/uitest.h"
#include "paneldoors/tests/vevorarecords.h"
#include "paneldoors/vevoraprogram.h"

using namespace uitest;

class DesktopQuitTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<vevora::VevoraProgram> program;

private slots:
    void init()
    {
        const fs::path job = FreshJobFolder();
        fs::create_directories(orbeny::ProgramFolder::Vlwin());  // as the program's first run leaves it
        QVERIFY(orbeny::WriteCabinetRecord(job / "B1.CBD", vevoratest::BaseCabinet("B1", "S", 2, 15, 30, 5, 6)).ok);
        WriteBytes(orbeny::ProgramFolder::TempAdd() / "K1.CDD", "x");
        program = std::make_unique<vevora::VevoraProgram>();
        // As main() connects it.
        connect(program.get(), &vevora::VevoraProgram::finished, qApp, &QApplication::quit, Qt::QueuedConnection);
        program->start();
    }

    void cleanup()
    {
        program.reset();
        // A quit still queued does nothing outside the program's loop.
        QCoreApplication::sendPostedEvents();
    }

    void endsTheProgram_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("request");
        for (const QString& request : quittest::Requests())
            for (const char* open : {"selection", "parts list", "exit question of EXIT",
                                     "exit question of the close box", "save dialog", "additional doors",
                                     "standards editor", "help"})
                QTest::addRow("%s, %s", open, qPrintable(request)) << open << request;
    }

    void endsTheProgram()
    {
        QFETCH(QString, open);
        QFETCH(QString, request);
        QWidget* selection = Shown("PDSELECT");
        QVERIFY(selection);
        QVERIFY(QTest::qWaitForWindowExposed(selection));
        QWidget* parts = nullptr;
        if (open == "parts list" || open == "save dialog") {
            ClickItem(selection, "File1", "B1.CBD");
            Click(selection, "ADDSINGLE");
            Click(selection, "PROCESS");
            parts = Shown("CUTLIST");
            QVERIFY(parts);
        } else if (open == "exit question of EXIT") {
            Click(selection, "CANCEL");
            QVERIFY(Shown("UNIDILG"));
        } else if (open == "exit question of the close box") {
            CloseBox(selection);  // hides the window, which keeps what it holds
            QVERIFY(!selection->isVisible());
            QVERIFY(Shown("UNIDILG"));
        } else if (open == "standards editor") {
            Click(selection, "EDITSTNDS");
            QVERIFY(Shown("PANSTDS"));
        } else if (open == "help") {
            Click(selection, "SSCommand1");
            QVERIFY(Shown("PDTEXT"));
        }
        // The modal dialogs come up inside the program's loop.
        std::function<void()> opensModal;
        if (open == "save dialog")
            opensModal = [&] { Click(parts, "Command2"); };
        else if (open == "additional doors")
            opensModal = [&] { Click(selection, "INDDORDF"); };
        quittest::CheckRequestEndsProgram(request, orbeny::ProgramFolder::Root(), opensModal);
    }
};

QTEST_MAIN(DesktopQuitTest)
#include "ui_desktop_quit.moc"
