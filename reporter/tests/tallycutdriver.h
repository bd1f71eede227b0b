#pragma once
// Tallycut run in the test as main() runs it, on a job folder of the test's
// own and an emptied program folder, and driven as a user drives it from
// REPSELECT on: windows found among the top-level windows by objectName,
// buttons clicked, keys typed; nothing reaches into the windows' classes.
#include <QApplication>
#include <QDate>
#include <QObject>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>

#include "common/testsupport/fixedsystem.h"
#include "common/testsupport/recordingprinter.h"
#include "common/testsupport/scriptedfiledialogs.h"
#include "common/testsupport/uitest.h"
#include "reporter/tallycutprogram.h"

namespace tallycutdriver {

// What a test puts into its job folder before Tallycut starts.
using JobFiles = std::function<void(const std::filesystem::path& job)>;

// A test object whose tests each run Tallycut afresh (startAfresh(), mostly
// in init(); stopTallycut() in cleanup()), its printouts going to a
// recording printer, the file dialogs scripted and the date 17 December 2026
// in the place of the program's own while the object lives.
class TallycutTest : public QObject {
protected:
    orbeny::RecordingPrinter printer;
    orbeny::ScriptedFileDialogs dialogs;

private:
    orbeny::testsupport::PrinterReplaced recorded_{&printer};
    orbeny::testsupport::FileDialogsReplaced scripted_{&dialogs};
    orbeny::testsupport::TodayFixed today_{QDate(2026, 12, 17)};

protected:
    // Gone first, before the fakes its windows use.
    std::unique_ptr<tallycut::TallycutProgram> program;
    // The job folder of the test, the current folder as Tallycut starts.
    std::filesystem::path job;

    // Each test's own world: a job folder made afresh holding what `files`
    // puts there, the program folder emptied, no printout and no answer
    // scripted yet; then Tallycut started (startTallycut).
    QWidget* startAfresh(const JobFiles& files)
    {
        job = uitest::FreshJobFolder();
        files(job);
        for (const auto& entry : std::filesystem::directory_iterator(uitest::ProgramDir()))
            std::filesystem::remove_all(entry.path());
        printer.clear();
        dialogs = orbeny::ScriptedFileDialogs();
        return startTallycut();
    }

    // Tallycut started as main() starts it, in the folders as they are: its
    // selection window REPSELECT, shown and exposed, or nullptr.
    QWidget* startTallycut()
    {
        program = std::make_unique<tallycut::TallycutProgram>();
        program->start();
        QWidget* selection = uitest::Shown("REPSELECT");
        return selection && QTest::qWaitForWindowExposed(selection) ? selection : nullptr;
    }

    // Tallycut ended and its windows gone.
    void stopTallycut()
    {
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace tallycutdriver
