#pragma once
// vlwin325 run in the test as main() runs it (vlwinsteps.h), in a program
// folder holding the shop's base standards, and driven as a user drives it:
// windows found among the top-level windows by objectName, buttons clicked,
// keys typed; nothing reaches into the windows' classes.
#include <QApplication>
#include <QDate>
#include <QObject>
#include <QTest>

#include "basecabinettestutil.h"
#include "common/testsupport/fixedsystem.h"
#include "common/testsupport/scriptedfiledialogs.h"
#include "vlwinsteps.h"

namespace programdriver {

using namespace basecabtest;

class Vlwin325 : public vlwinsteps::Vlwin325 {
public:
    // The program started in an emptied program folder holding the shop's
    // base standards: its selection screen, or nullptr.
    QWidget* start()
    {
        ClearProgramDir();
        WriteStandards();
        return vlwinsteps::Vlwin325::start();
    }

    // BASE, STANDARD, a standard cabinet and ACCEPT on the selection screen;
    // cabinet `id`, 36" long with two openings typed in with Enter, and
    // Produce Cutlist: the cut-list window, or nullptr.
    QWidget* cutListOfStandardBase(const QString& id)
    {
        QWidget* base = vlwinsteps::AcceptCabinet("BASE", "STANDARD", "SCAB");
        if (!base) return nullptr;
        for (const QString& text : {id, QStringLiteral("36"), QStringLiteral("2")}) {
            QWidget* box = QApplication::focusWidget();
            if (!box) return nullptr;
            QTest::keyClicks(box, text);
            QTest::keyClick(box, Qt::Key_Return);
        }
        Click(base, "PRDCLIST");
        return WaitShown("CUTLIST");
    }

    // The same cabinet's cut list, RETURN and View Elevation: the elevation
    // window, or nullptr.
    QWidget* elevationOfStandardBase(const QString& id)
    {
        QWidget* cutList = cutListOfStandardBase(id);
        if (!cutList) return nullptr;
        Click(cutList, "RETURN");
        QWidget* base = WaitShown("BASESCRN");
        if (!base) return nullptr;
        Click(base, "VIEWELEV");
        return WaitShown("BASEELVN");
    }
};

// A test object whose tests each run vlwin325 afresh (startProgram() in
// init(), program.stop() in cleanup()), with the scripted file dialogs and
// the date 17 December 2026 in the place of the program's own while the
// object lives.
class ProgramTest : public QObject {
protected:
    orbeny::ScriptedFileDialogs dialogs;

private:
    orbeny::testsupport::FileDialogsReplaced scripted_{&dialogs};
    orbeny::testsupport::TodayFixed today_{QDate(2026, 12, 17)};

protected:
    // Gone first, before the fakes its windows use.
    Vlwin325 program;

    // Each test's own world: no answers scripted yet, and the program started
    // in an emptied program folder holding the shop's base standards. Its
    // selection screen, or nullptr.
    QWidget* startProgram()
    {
        dialogs = orbeny::ScriptedFileDialogs();
        return program.start();
    }
};

}  // namespace programdriver
