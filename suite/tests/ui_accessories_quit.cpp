// The desktop's quit request (logout, quit, every window closed at once) ends
// Tallycut and vevora promptly whatever is open, asking nothing, showing
// nothing, writing and deleting nothing: unlike YES in the exit question, it
// leaves vevora's temporary door files where they are, as after a crash. The
// user's close box keeps asking (each program's selection window tests).
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

#include "common/core/cabinetrecord.h"
#include "common/core/programfolder.h"
#include "common/testsupport/quitrequest.h"
#include "common/testsupport/uitest.h"
#include "common/accessories/accessoryprogram.h"
#include "paneldoors/vevoraprogram.h"
#include "reporter/tallycutprogram.h"
#include "main/testsupport/savedcabinets.h"

using namespace uitest;

namespace {

// A window the selection window opens with a button: shown beside it, or
// modal (it comes up inside the program's loop).
struct OpenedWindow {
    const char* situation;
    const char* button;
    const char* shown;  // nullptr: modal
};

struct Accessory {
    const char* name;
    const char* selection;
    // The job's cabinet, listed in File1, and what else the job leaves.
    const char* cabinet;
    std::function<bool(const fs::path& job)> writeJob;
    // The list's button that opens its save dialog.
    const char* saveList;
    std::vector<OpenedWindow> windows;
    std::function<std::unique_ptr<orbeny::AccessoryProgram>()> make;
};

const Accessory kAccessories[] = {
    {"Tallycut", "REPSELECT", "B1.cbd",
     [](const fs::path& job) {
         savedcabinets::WriteCabinet(job / "B1.cbd", savedcabinets::BaseCabinet("S", 36, 2));
         return true;
     },
     "SAVETEXT", {{"help", "SSCommand1", "REPTEXT"}},
     [] { return std::make_unique<tallycut::TallycutProgram>(); }},
    {"vevora", "PDSELECT", "B1.CBD",
     [](const fs::path& job) {
         WriteBytes(orbeny::ProgramFolder::TempAdd() / "K1.CDD", "x");
         return orbeny::WriteCabinetRecord(job / "B1.CBD", savedcabinets::BaseCabinet("S", 36, 2)).ok;
     },
     "Command2",
     {{"help", "SSCommand1", "PDTEXT"},
      {"standards editor", "EDITSTNDS", "PANSTDS"},
      {"additional doors", "INDDORDF", nullptr}},
     [] { return std::make_unique<vevora::VevoraProgram>(); }},
};

const Accessory& Named(const QString& name)
{
    for (const Accessory& accessory : kAccessories)
        if (name == QLatin1String(accessory.name))
            return accessory;
    qFatal("no accessory %s", qPrintable(name));
}

}  // namespace

class AccessoriesQuitTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<orbeny::AccessoryProgram> program;

private slots:
    void cleanup()
    {
        program.reset();
        // A quit still queued does nothing outside the program's loop.
        QCoreApplication::sendPostedEvents();
    }

    void endsTheProgram_data()
    {
        QTest::addColumn<QString>("accessory");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("request");
        for (const Accessory& accessory : kAccessories) {
            QStringList situations{"selection", "list", "exit question of EXIT", "exit question of the close box",
                                   "save dialog"};
            for (const OpenedWindow& window : accessory.windows)
                situations << window.situation;
            for (const QString& request : quittest::Requests())
                for (const QString& open : situations)
                    QTest::addRow("%s, %s, %s", accessory.name, qPrintable(open), qPrintable(request))
                        << accessory.name << open << request;
        }
    }

    void endsTheProgram()
    {
        QFETCH(QString, accessory);
        QFETCH(QString, open);
        QFETCH(QString, request);
        const Accessory& a = Named(accessory);
        const fs::path job = FreshJobFolder();
        fs::create_directories(orbeny::ProgramFolder::Vlwin());  // as the program's first run leaves it
        QVERIFY(a.writeJob(job));
        program = a.make();
        // As main() connects it.
        connect(program.get(), &orbeny::AccessoryProgram::finished, qApp, &QApplication::quit, Qt::QueuedConnection);
        program->start();

        QWidget* selection = Shown(a.selection);
        QVERIFY(selection);
        QVERIFY(QTest::qWaitForWindowExposed(selection));
        // The modal windows come up inside the program's loop.
        std::function<void()> opensModal;
        if (open == "list" || open == "save dialog") {
            ClickItem(selection, "File1", a.cabinet);
            Click(selection, "ADDSINGLE");
            Click(selection, "PROCESS");
            QWidget* list = Shown("CUTLIST");
            QVERIFY(list);
            if (open == "save dialog")
                opensModal = [list, &a] { Click(list, a.saveList); };
        } else if (open == "exit question of EXIT") {
            Click(selection, "CANCEL");
            QVERIFY(Shown("UNIDILG"));
        } else if (open == "exit question of the close box") {
            CloseBox(selection);  // hides the window, which keeps what it holds
            QVERIFY(!selection->isVisible());
            QVERIFY(Shown("UNIDILG"));
        }
        for (const OpenedWindow& window : a.windows) {
            if (open != QLatin1String(window.situation))
                continue;
            if (window.shown) {
                Click(selection, window.button);
                QVERIFY(Shown(window.shown));
            } else {
                opensModal = [selection, &window] { Click(selection, window.button); };
            }
        }
        quittest::CheckRequestEndsProgram(request, orbeny::ProgramFolder::Root(), opensModal);
    }
};

QTEST_MAIN(AccessoriesQuitTest)
#include "ui_accessories_quit.moc"
