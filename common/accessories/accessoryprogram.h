#pragma once
// What Tallycut and vevora share as programs: the selection window they start
// with (an AccessorySelectionWindow of the program's own kind, in the
// program's own WindowSlot), the exit question UNIDILG and the help viewer,
// each loaded on first use, and how the program ends.
//
// - EXIT, Escape and the selection window's close box ask UNIDILG, which is
//   not modal. YES ends the program after the program's own last step
//   (exitConfirmed). Cancel unloads the question and shows the selection
//   window as it was (its close box only hid it), the focus in its job name.
//   The question's close box leaves it unanswered; when the selection window
//   was closed too no window is left, and the program ends.
// - The desktop's quit request (orbeny::IsQuitRequest: logout, quit, every
//   window closed at once) ends the program whatever is open, asking
//   nothing, showing nothing, writing and deleting nothing. The selection
//   window, open until the program ends or under the exit question of its
//   close box, reports it; the other windows' close handlers show nothing
//   for it.
#include <QObject>

#include "common/accessories/accessorydialogs.h"
#include "common/accessories/accessoryselection.h"
#include "common/widgets/helpviewer.h"
#include "common/platform/windows.h"

namespace orbeny {

// The help viewer as the accessories have it, over the program's help file:
// captioned "MANUAL.TXT", the title in Label3 above "HELP" in Label4, OK
// ("&OK") hides it.
HelpViewerSettings AccessoryHelpSettings(const char* objectName, const char* helpFileName, const char* title,
                                         const char* printAllCaption);

class AccessoryProgram : public QObject {
    Q_OBJECT
public:
    ~AccessoryProgram() override;

    // Shows the selection window, the focus in its folder list.
    void start();

signals:
    // YES in the exit question, no window left, or the desktop's quit request:
    // the program ends.
    void finished();

protected:
    explicit AccessoryProgram(const HelpViewerSettings& help);

    // The program's selection window, loaded when it is not; whether it is loaded.
    virtual AccessorySelectionWindow* selection() = 0;
    virtual bool isSelectionLoaded() const = 0;
    // What every selection window the program loads is wired to: Help, EXIT
    // (Escape, the close box) and the desktop's quit request.
    void connectSelection(AccessorySelectionWindow* window);

    // The selection window shown (loaded when it is not), the focus in its job-name box.
    void showSelection();
    void showHelp();
    // YES in the exit question: the program ends; a program adds its own last step first.
    virtual void exitConfirmed();
    // Cancel in the exit question.
    void exitCancelled();

private:

    WindowSlot<ExitDialog> exit_;
    WindowSlot<HelpTextViewer> help_;
};

}  // namespace orbeny
