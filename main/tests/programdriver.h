#pragma once
// vlwin325 run in the test as main() runs it (vlwinsteps.h), in a program
// folder emptied for it and given the files the test starts from (the shop's
// base standards unless it says otherwise), and driven as a user drives it:
// windows found among the top-level windows by objectName, buttons clicked,
// keys typed; nothing reaches into the windows' classes.
#include <QApplication>
#include <QDate>
#include <QObject>
#include <QTest>

#include <functional>
#include <utility>

#include "basecabinettestutil.h"
#include "common/testsupport/fixedsystem.h"
#include "common/testsupport/recordingprinter.h"
#include "common/testsupport/scriptedfiledialogs.h"
#include "vlwinsteps.h"

namespace programdriver {

using namespace basecabtest;

// The files a start finds in the emptied program folder, written by the test.
using FolderFiles = std::function<void()>;

// None: the program starts without standards (ACCEPT makes them, empty).
inline void NoFiles() {}

class Vlwin325 : public vlwinsteps::Vlwin325 {
public:
    // The program started in an emptied program folder holding `files`, by
    // default the shop's base standards; `endProgram` as
    // vlwinsteps::Vlwin325::start(). Its selection screen, or nullptr.
    QWidget* start(const FolderFiles& files = WriteStandards, std::function<void()> endProgram = {})
    {
        ClearProgramDir();
        files();
        return vlwinsteps::Vlwin325::start(std::move(endProgram));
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

// A test object whose tests each run vlwin325 afresh (startProgram(),
// mostly in init(); program.stop() in cleanup()), with the scripted file
// dialogs and the date 17 December 2026 in the place of the program's own
// while the object lives.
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
    // in an emptied program folder holding `files` (the shop's base standards
    // unless the test says otherwise; NoFiles for none). `endProgram` is what
    // ending the program does (by default the event loop is told to return).
    // Its selection screen, or nullptr.
    QWidget* startProgram(const FolderFiles& files = WriteStandards, std::function<void()> endProgram = {})
    {
        dialogs = orbeny::ScriptedFileDialogs();
        return program.start(files, std::move(endProgram));
    }
};

// A ProgramTest whose printouts go to a recording printer, emptied at each
// start.
class PrintingProgramTest : public ProgramTest {
protected:
    orbeny::RecordingPrinter printer;

    QWidget* startProgram(const FolderFiles& files = WriteStandards, std::function<void()> endProgram = {})
    {
        printer.clear();
        return ProgramTest::startProgram(files, std::move(endProgram));
    }

private:
    orbeny::testsupport::PrinterReplaced recorded_{&printer};
};

}  // namespace programdriver
