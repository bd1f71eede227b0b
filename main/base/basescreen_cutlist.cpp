// BASESCRN's Produce Cutlist: the boxes and the program-wide values go into
// the base cut list; a refusal is shown on the screen, a list is handed over
// to the cut-list window.
#include <QLineEdit>


#include "main/base/basescreen.h"
#include "main/base/core/basecutlist.h"
#include "main/frame/cutlistwindow.h"
#include "main/frame/frame.h"
#include "common/ui/clock.h"
#include "common/ui/focus.h"
#include "common/ui/messages.h"
#include "common/ui/numericbox.h"
#include "common/ui/text.h"

namespace vlwin {

namespace {

std::string BoxText(const BaseScreen& screen, const char* name)
{
    return screen.boxText(QString::fromLatin1(name));
}

// Does nothing when the screen has no box of this name. The text arrives in code page 1252 and is
// converted before it reaches the box.
void SetBoxText(BaseScreen& screen, const char* name, const std::string& text)
{
    if (QLineEdit* b = screen.box(QString::fromLatin1(name))) b->setText(orbeny::FromCp1252(text));
}

} // namespace

BaseBoxTexts ReadBaseBoxes(const BaseScreen& screen)
{
    BaseBoxTexts b;
    b.CABID = BoxText(screen, "CABID");
    b.CABLGTH = BoxText(screen, "CABLGTH");
    b.CABHGT = BoxText(screen, "CABHGT");
    b.CABDPTH = BoxText(screen, "CABDPTH");
    b.NUMOPENS = BoxText(screen, "NUMOPENS");
    b.SWIDTH = BoxText(screen, "SWIDTH");
    b.CSWIDTH = BoxText(screen, "CSWIDTH");
    b.APRONHGT = BoxText(screen, "APRONHGT");
    b.BRHGT = BoxText(screen, "BRHGT");
    b.KICKHGT = BoxText(screen, "KICKHGT");
    b.DOHGT = BoxText(screen, "DOHGT");
    b.BMATTHCK = BoxText(screen, "BMATTHCK");
    b.DOOROVLY = BoxText(screen, "DOOROVLY");
    b.CCDPTH = BoxText(screen, "CCDPTH");
    return b;
}

// Runs in a fixed order: read the boxes and program state, compute, store the work values, then
// either show the refusal or fill the cut-list window. On a refusal the screen stays visible, so
// the user can correct the entry and try again.
void RunBaseProduceCutList(BaseScreen& screen)
{
    Frame& frame = screen.frame();
    ProgramState& s = frame.state();
    CutListWindow* cutList = frame.cutListWindow();
    // Minimised or maximised like the screen; being active is not a state to copy.
    cutList->setWindowState(screen.windowState() & ~Qt::WindowActive);

    BaseCutListInput in;
    in.standards() = s.standards();
    in.boxes = ReadBaseBoxes(screen);
    in.CabinetType = s.CabinetType;
    in.DataSource = s.DataSource;
    in.DrawerPosition = s.DrawerPosition;
    in.JobName = s.JobName;

    // The computation works on a local set that starts from the program-wide values, because
    // values this cabinet type does not set must survive. The set is copied back whatever the
    // result is.
    BaseWorkValues work;
    work.values() = s.Work;
    const BaseCutListResult result = ProduceBaseCutList(in, work);
    s.Work = work.values();

    if (const auto* refused = std::get_if<CheckFailure>(&result)) {
        // The corner depth is corrected and the old list cleared before the message appears, so
        // the windows already agree with what the user reads.
        if (!refused->cornerDepthText.empty()) SetBoxText(screen, "CCDPTH", refused->cornerDepthText);
        if (refused->clearsList) cutList->clearList();
        s.MessageTitle = refused->title;
        s.MessageText = refused->message;
        orbeny::ShowMessage(&screen, orbeny::FromCp1252(refused->message),
                            orbeny::FromCp1252(refused->title));
        // An empty name, or one without a box, leaves the focus where it is.
        if (!refused->focusBox.empty())
            if (QLineEdit* b = screen.box(QString::fromStdString(refused->focusBox))) orbeny::GiveFocus(b);
        return;
    }

    const BaseCutList& list = std::get<BaseCutList>(result);
    if (!list.cornerDepthText.empty()) SetBoxText(screen, "CCDPTH", list.cornerDepthText);
    // The window is filled before it is shown, and shown before this screen hides, so old contents
    // do not appear and there is no moment with neither window on view.
    cutList->setList(list.lines);
    cutList->setJobName(list.jobName);
    cutList->setCabinetId(list.cabinetId);
    cutList->setDate(orbeny::ShortDateText());
    cutList->show();
    s.ScreenChangeFlag = "TRUE";
    screen.hide();
    Frame::showAndFocus(cutList);
}

} // namespace vlwin
