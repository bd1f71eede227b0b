// The desktop's quit request (logout, quit, every window closed at once) ends
// Tallycut promptly whatever is open, asking nothing, showing nothing and
// writing nothing; the user's close box keeps asking (ui_selection_window).
#include <QtTest>

#include <functional>
#include <memory>

#include "common/core/programfolder.h"
#include "common/tests/quitrequest.h"
#include "common/testsupport/uitest.h"
#include "reporter/tallycutprogram.h"
#include "reporter/tests/savedcabinets.h"

using namespace uitest;

class DesktopQuitTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<tallycut::TallycutProgram> program;

private slots:
    void init()
    {
        const fs::path job = FreshJobFolder();
        fs::create_directories(orbeny::ProgramFolder::Vlwin());  // as the program's first run leaves it
        savedcabinets::WriteCabinet(job / "B1.cbd", savedcabinets::BaseCabinet("S", 36, 2));
        program = std::make_unique<tallycut::TallycutProgram>();
        // As main() connects it.
        connect(program.get(), &tallycut::TallycutProgram::finished, qApp, &QApplication::quit,
                Qt::QueuedConnection);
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
            for (const char* open : {"selection", "list", "exit question of EXIT", "exit question of the close box",
                                     "save dialog", "help"})
                QTest::addRow("%s, %s", open, qPrintable(request)) << open << request;
    }

    void endsTheProgram()
    {
        QFETCH(QString, open);
        QFETCH(QString, request);
        QWidget* selection = Shown("REPSELECT");
        QVERIFY(selection);
        QVERIFY(QTest::qWaitForWindowExposed(selection));
        QWidget* list = nullptr;
        if (open == "list" || open == "save dialog") {
            ClickItem(selection, "File1", "B1.cbd");
            Click(selection, "ADDSINGLE");
            Click(selection, "PROCESS");
            list = Shown("CUTLIST");
            QVERIFY(list);
        } else if (open == "exit question of EXIT") {
            Click(selection, "CANCEL");
            QVERIFY(Shown("UNIDILG"));
        } else if (open == "exit question of the close box") {
            CloseBox(selection);  // hides the window, which keeps what it holds
            QVERIFY(!selection->isVisible());
            QVERIFY(Shown("UNIDILG"));
        } else if (open == "help") {
            Click(selection, "SSCommand1");
            QVERIFY(Shown("REPTEXT"));
        }
        // The modal dialog comes up inside the program's loop.
        std::function<void()> opensModal;
        if (open == "save dialog")
            opensModal = [&] { Click(list, "SAVETEXT"); };
        quittest::CheckRequestEndsProgram(request, orbeny::ProgramFolder::Root(), opensModal);
    }
};

QTEST_MAIN(DesktopQuitTest)
#include "ui_desktop_quit.moc"
