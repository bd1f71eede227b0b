// View Elevation of BASESCRN: the public elevation procedure that the VIEWELEV
// button runs (screen) and the elevation window's PRINT ELEVATION runs again
// (printer). The drawing itself is computed in base/core/elevationbase.h; this
// file reads the screen, shows a refusal, replays the drawing on its target
// and hands over to BASEELVN.

#include <QCheckBox>
#include <QLineEdit>

#include <variant>

#include "main/base/basescreen.h"
#include "main/base/core/elevationbase.h"
#include "main/base/elevationwindow.h"
#include "main/frame/frame.h"
#include "main/frame/core/programstate.h"
#include "common/ui/clock.h"
#include "common/ui/focus.h"
#include "common/ui/messages.h"
#include "common/ui/numericbox.h"
#include "common/ui/printer.h"
#include "common/ui/text.h"

namespace vlwin {

namespace {

ElevationInput ReadInput(const BaseScreen& screen, const ProgramState& state)
{
    ElevationInput in;
    BaseBoxTexts& b = in.boxes;
    b.CABID = screen.boxText(QStringLiteral("CABID"));
    b.CABLGTH = screen.boxText(QStringLiteral("CABLGTH"));
    b.CABHGT = screen.boxText(QStringLiteral("CABHGT"));
    b.CABDPTH = screen.boxText(QStringLiteral("CABDPTH"));
    b.NUMOPENS = screen.boxText(QStringLiteral("NUMOPENS"));
    b.SWIDTH = screen.boxText(QStringLiteral("SWIDTH"));
    b.CSWIDTH = screen.boxText(QStringLiteral("CSWIDTH"));
    b.APRONHGT = screen.boxText(QStringLiteral("APRONHGT"));
    b.BRHGT = screen.boxText(QStringLiteral("BRHGT"));
    b.KICKHGT = screen.boxText(QStringLiteral("KICKHGT"));
    b.DOHGT = screen.boxText(QStringLiteral("DOHGT"));
    b.BMATTHCK = screen.boxText(QStringLiteral("BMATTHCK"));
    b.DOOROVLY = screen.boxText(QStringLiteral("DOOROVLY"));
    b.CCDPTH = screen.boxText(QStringLiteral("CCDPTH"));
    in.LEFTCHECK = screen.leftCheck()->isChecked();
    in.RIGHTCHECK = screen.rightCheck()->isChecked();

    in.standards() = state.standards();
    in.CabinetType = state.CabinetType;
    in.JobName = state.JobName;
    in.DateText = orbeny::ToCp1252(orbeny::ShortDateText());
    return in;
}

} // namespace

void BaseScreen::VIEWELEV_Click()
{
    BaseScreen& screen = *this;
    Frame& frame = frame_;
    ProgramState& state = frame.state();

    // The elevation window takes the screen's window state before anything
    // is checked, so a refused request still passes it on.
    ElevationWindow* window = frame.elevationWindow();
    window->setWindowState(screen.windowState());

    ElevationTarget target;
    target.ElevationOutputMode = state.ElevationOutputMode;
    const bool onPrinter = target.isPrinter();
    if (onPrinter) {
        const orbeny::Printer& printer = orbeny::ThePrinter();
        target.ScaleWidth = printer.scaleWidth();
        target.ScaleHeight = printer.scaleHeight();
    }

    BaseElevationResult result =
        DrawBaseElevation(ReadInput(screen, state), state.Elevation, state.Work, target);

    if (const auto* refusal = std::get_if<CheckFailure>(&result)) {
        state.MessageTitle = refusal->title;
        state.MessageText = refusal->message;
        orbeny::ShowMessage(&screen, orbeny::FromCp1252(state.MessageText),
                            orbeny::FromCp1252(state.MessageTitle));
        if (!refusal->focusBox.empty()) {
            if (auto* box = screen.findChild<QWidget*>(QString::fromStdString(refusal->focusBox)))
                orbeny::GiveFocus(box);
        }
        return;
    }

    const BaseElevation& drawing = std::get<BaseElevation>(result);
    if (!drawing.cornerDepthText.empty()) {
        if (QLineEdit* ccdpth = screen.box(QStringLiteral("CCDPTH")))
            ccdpth->setText(orbeny::FromCp1252(drawing.cornerDepthText));
    }

    // The hand-over, on both targets.
    window->setJobName(drawing.jobNameCaption);
    window->setCabinetId(drawing.cabinetIdCaption);
    window->setDate(orbeny::FromCp1252(drawing.dateCaption));
    state.ScreenChangeFlag = "TRUE";
    screen.hide();
    Frame::showAndFocus(window);

    window->drawElevation(drawing.ops, onPrinter);
}

} // namespace vlwin
