#pragma once
// The steps that bring a window test of vlwin325 to its window the way the
// user gets there: the program started as main() starts it, up to the
// selection screen SELSCRN; an input screen opened from SELSCRN with ACCEPT
// or with Load Saved Cabinet Data; the standards editors opened from SELSCRN.
// Each step returns the window that comes up, found by its objectName
// (uitest.h), shown and active; a test then works in it with clicks and keys
// and checks what it shows, prints or saves. Nothing here reaches into the
// frame or into a window's class.
//
//   vlwinsteps::Vlwin325 program;
//   program.start();                                     // SELSCRN is up
//   QWidget* base = vlwinsteps::AcceptCabinet("BASE", "STANDARD", "SCAB");
//   uitest::TypeInto(base, "CABID", "K1\r36\r2\r");      // Enter walks on
//   uitest::Click(base, "PRDCLIST");
//   QWidget* cutList = uitest::WaitShown("CUTLIST");
#include <QApplication>
#include <QString>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "common/platform/application.h"
#include "common/testsupport/scriptedfiledialogs.h"
#include "common/testsupport/uitest.h"
#include "main/frame/frame.h"
#include "main/inputscreens.h"

namespace vlwinsteps {

// vlwin325 running in the test as main() runs it: the application set up
// for it, its frame made and started. The splash is closed with its close
// box, which only shortens its two seconds, so SELSCRN comes up at once.
// The program's windows go with stop() or the object.
class Vlwin325 {
public:
    Vlwin325() = default;
    ~Vlwin325() { stop(); }
    Vlwin325(const Vlwin325&) = delete;
    Vlwin325& operator=(const Vlwin325&) = delete;

    // SELSCRN once it is up, or nullptr. `endProgram` is what ending the
    // program does (QUITDILG's YES, the desktop's quit request); by default
    // the application's event loop is told to return.
    QWidget* start(std::function<void()> endProgram = {})
    {
        QWidget* splash = startToSplash(std::move(endProgram));
        if (!splash)
            return nullptr;
        uitest::CloseBox(splash);  // ignored by the splash, which makes way at once
        return uitest::WaitShown("SELSCRN");
    }

    // The program started as start() starts it, up to its splash: STARTSCRN
    // once it is up (SELSCRN follows two seconds later), or nullptr.
    QWidget* startToSplash(std::function<void()> endProgram = {})
    {
        stop();
        if (!orbeny::InitApplication(*qApp, QStringLiteral("vlwin325")))
            qFatal("vlwin325 could not be set up");
        frame_ = std::make_unique<vlwin::Frame>(vlwin::InputScreens(), std::move(endProgram));
        frame_->start();
        return uitest::WaitShown("STARTSCRN");
    }

    void stop()
    {
        // Windows unloaded during the test go before the frame they refer to.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frame_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    std::unique_ptr<vlwin::Frame> frame_;
};

// The option button of SELSCRN for a type code ("S", "SC", "SS", "C", "BE",
// "OC", "CBE", "SD"); base and overhead types share the first five.
inline const char* TypeButton(const QString& type)
{
    if (type == "S") return "SCAB";
    if (type == "SC") return "SCCAB";
    if (type == "SS") return "SSICAB";
    if (type == "C") return "CCAB";
    if (type == "BE") return "BECAB";
    if (type == "OC") return "OCCAB";
    if (type == "CBE") return "CBECAB";
    if (type == "SD") return "SDCAB";
    qFatal("no type button for %s", qPrintable(type));
    return nullptr;
}

// The input screen that is shown (BASESCRN, SDSCRN or OVHDSCRN) once one is,
// made the active window: the user works in it. nullptr (and a warning)
// when none comes within five seconds.
inline QWidget* WaitInputScreen()
{
    QWidget* screen = nullptr;
    const auto shown = [&screen] {
        for (const char* name : {"BASESCRN", "SDSCRN", "OVHDSCRN"})
            if ((screen = uitest::Shown(name)))
                return true;
        return false;
    };
    if (!QTest::qWaitFor(shown, 5000)) {
        qWarning("no input screen shown");
        return nullptr;
    }
    if (!uitest::MakeActive(screen))
        qWarning("%s did not become active", qPrintable(screen->objectName()));
    return screen;
}

// On SELSCRN once it is shown: the orientation, the data source and the type
// clicked, each by its option button ("BASE" or "OVERHEAD", "STANDARD" or
// "CUSTOM", TypeButton's), then ACCEPT. The input screen that comes up, with
// the focus in its CABID box (ACCEPT ticks LEFT where the type has the
// placement boxes; the test clicks RIGHTCHECK for the other side).
inline QWidget* AcceptCabinet(const char* orientation, const char* source, const char* type)
{
    QWidget* selection = uitest::WaitShown("SELSCRN");
    if (!selection)
        return nullptr;
    for (const char* option : {orientation, source, type, "ACCEPT"})
        uitest::Click(selection, option);
    return WaitInputScreen();
}

// On SELSCRN once it is shown: Load Saved Cabinet Data, its file dialog answered
// with `file` (the test has put `dialogs` in the place of the program's, a
// scoped orbeny::testsupport::FileDialogsReplaced). The input screen of the
// cabinet that comes up, with the focus on Produce Cutlist.
inline QWidget* LoadSavedCabinet(orbeny::ScriptedFileDialogs& dialogs, const std::filesystem::path& file)
{
    QWidget* selection = uitest::WaitShown("SELSCRN");
    if (!selection)
        return nullptr;
    dialogs.answer(file);
    uitest::Click(selection, "LOADCAB");
    return WaitInputScreen();
}

// On SELSCRN once it is shown: Edit Cabinet Standards. The base standards editor
// BASESTDS that comes up, filled from its file (its OHSTDS button leads on
// to the overhead one, OVHDSTDS).
inline QWidget* OpenStandardsEditors()
{
    QWidget* selection = uitest::WaitShown("SELSCRN");
    if (!selection)
        return nullptr;
    uitest::Click(selection, "STANEDIT");
    QWidget* editor = uitest::WaitShown("BASESTDS");
    if (editor && !uitest::MakeActive(editor))
        qWarning("BASESTDS did not become active");
    return editor;
}

// On an input screen: Save Cabinet, its file dialog answered with `name` in
// the program folder's VLWIN (the test has put `dialogs` in the place of the
// program's). The bytes written there (empty when nothing was).
inline std::string SaveCabinetAs(QWidget* screen, orbeny::ScriptedFileDialogs& dialogs, const char* name)
{
    const std::filesystem::path file = uitest::ProgramDir() / name;
    dialogs.answer(file);
    uitest::Click(screen, "SAVECAB");
    return uitest::ReadBytes(file);
}

}  // namespace vlwinsteps
