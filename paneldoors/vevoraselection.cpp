/*
 * Builds the window in which a job's files and processing options are chosen, and turns a click on
 * PROCESS into a processed job. The constructor creates the controls in layers, from the window to
 * the option boxes, then groups the options, sets their defaults and connects the buttons.
 * Processing reads the options at the moment of the click and either shows a refusal or emits the
 * job. Standards and additional doors are only requested by signal, and VevoraProgram opens those
 * windows.
 */
#include "paneldoors/vevoraselection.h"

#include <QFrame>
#include <QPushButton>

#include "common/widgets/buttonpictures.h"
#include "common/widgets/formbuilder.h"
#include "common/widgets/optionbuttons.h"
#include "common/platform/scaling.h"
#include "common/widgets/widgets.h"

namespace vevora {

using orbeny::BgrColor;
using orbeny::ControlLook;
using orbeny::FormRow;
using Kind = orbeny::ControlKind;

SelectionWindow::SelectionWindow(orbeny::TypingFlagRef typingFlag)
    : AccessorySelectionWindow({"PDSELECT", "Vellard   Vevora Door Accessory v1.0", "Vevora Doors",
                                {QStringLiteral("*.CBD;*.CDD"), 135, false}, {6375, 4935, 2685, 315}},
                               typingFlag)
{
    // These pointers are needed only while the window is put together. The options and the mask
    // are members instead, because process() and setMasked() use them later.
    QWidget* picture1 = nullptr;
    orbeny::PictureButton* help = nullptr;
    QPushButton* additional = nullptr;
    QPushButton* editStandards = nullptr;
    QPushButton* process = nullptr;
    QPushButton* cancel = nullptr;
    const BgrColor grey{0x00808080};
    const ControlLook panel{"MS Sans Serif", 8.25, false, {}, BgrColor{0x00C0C0C0}, false, true};
    // The control names are more than labels: the tests find controls by them, EDITSTNDS for one,
    // so renaming a control breaks its lookup.
    const FormRow outer[] = {
        {Kind::PictureButton, "SSCommand1", nullptr, {4500, 3180, 720, 435}, {}, &help},
        {Kind::Button, "INDDORDF", "Additional Doors and Drawer Fronts", {6180, 3900, 2750, 405}, {}, &additional},
        {Kind::Panel, "Picture1", nullptr, {135, 3960, 3945, 1635}, panel, &picture1},
        {Kind::Label, "Label2", "JOB NAME ---:", {4695, 4935, 1680, 315}, {"Courier New", 9.75, false, {}, grey, false, true}},
        {Kind::Button, "EDITSTNDS", "EDIT STANDARDS", {135, 5940, 1965, 300}, {}, &editStandards},
        {Kind::Button, "PROCESS", "PROCESS", {3945, 5850, 1770, 480}, {"Times New Roman", 14.25}, &process},
        {Kind::Button, "CANCEL", "&EXIT", {7425, 5940, 1965, 300}, {}, &cancel},
    };
    orbeny::BuildForm(this, outer);
    help->setPicture(orbeny::ManualPicture(orbeny::Twips(360)));
    help->setToolTip(QStringLiteral("Help"));

    // Picture3 and DORK lie at 315, 4410 and 2340, 4410 on the window; the
    // centring option at 315, 5175.
    QWidget* doorBox = nullptr;
    QWidget* frontBox = nullptr;
    QPushButton* autoCaption = nullptr;
    const ControlLook lightBox{"MS Sans Serif", 8.25, false, {}, BgrColor{0x00E0E0E0}};
    // This table must come after the outer form is built: each row copies picture1 as its parent,
    // and that pointer is null until BuildForm fills it. Positions count from the parent's corner,
    // so Picture3 at 180, 450 inside Picture1 at 135, 3960 lands at 315, 4410. The boxes end at
    // 450 + 750 = 1200, just above the automatic option's row at 1215.
    const FormRow inPicture1[] = {
        {Kind::Label, "Label6", "PROCESSING  OPTIONS", {105, 60, 3705, 300},
         {"Courier New", 9.75, true, BgrColor{0x00400000}, grey, true, true}, {}, picture1},
        {Kind::Panel, "Picture3", nullptr, {180, 450, 1650, 750}, lightBox, &doorBox, picture1},
        {Kind::Panel, "DORK", nullptr, {2205, 450, 1650, 750}, lightBox, &frontBox, picture1},
        {Kind::Option, "AUTOOPT", nullptr, {180, 1215, 210, 270}, {}, &autoCenter_, picture1},
        {Kind::Button, "AUTOMATIC", "Automatic Center Stiles and Center Rails", {435, 1215, 3390, 270}, {}, &autoCaption,
         picture1},
    };
    orbeny::BuildForm(this, inPicture1);
    QPushButton* slabDoorsCaption = nullptr;
    QPushButton* panelDoorsCaption = nullptr;
    QPushButton* slabFrontsCaption = nullptr;
    QPushButton* panelFrontsCaption = nullptr;
    // Built third for the same reason: doorBox and frontBox get their values from the form before.
    // Both boxes use nearly the same inner positions, since each counts from its own corner.
    const FormRow inBoxes[] = {
        {Kind::Option, "DOOROPT", nullptr, {0, 60, 240, 225}, {}, &slabDoors_, doorBox},
        {Kind::Button, "DOORS", "Slab Doors", {255, 30, 1350, 270}, {}, &slabDoorsCaption, doorBox},
        {Kind::Option, "DOOROPT2", nullptr, {0, 420, 240, 225}, {}, &panelDoors_, doorBox},
        {Kind::Button, "DOORS2", "Vevora Doors", {255, 405, 1350, 270}, {}, &panelDoorsCaption, doorBox},
        {Kind::Option, "DRWFRNTOPT", nullptr, {0, 75, 240, 225}, {}, &slabFronts_, frontBox},
        {Kind::Button, "DRWFRNTS", "Slab  Fronts", {255, 45, 1350, 270}, {}, &slabFrontsCaption, frontBox},
        {Kind::Option, "DRWFRNTOPT2", nullptr, {0, 420, 240, 225}, {}, &panelFronts_, frontBox},
        {Kind::Button, "DRWFRNTS2", "Vevora  Fronts", {255, 405, 1350, 270}, {}, &panelFrontsCaption, frontBox},
    };
    orbeny::BuildForm(this, inBoxes);
    // Two groups, so that choosing a door type leaves the front type alone. The automatic option
    // belongs to neither and switches by itself.
    new orbeny::OptionGroup({slabDoors_, panelDoors_}, this);
    new orbeny::OptionGroup({slabFronts_, panelFronts_}, this);
    // With these defaults an untouched window processes with the options true, false, true: vevora
    // doors, slab fronts, automatic centres.
    panelDoors_->setChecked(true);
    slabFronts_->setChecked(true);
    autoCenter_->setChecked(true);

    // Over everything else, below the title band.
    const FormRow mask[] = {
        {Kind::Panel, "MASK", nullptr, {0, 612, 9705, 6555}, {"MS Sans Serif", 8.25, false, {}, BgrColor{0x00404040}},
         &mask_},
    };
    // Built last, so it starts out above its siblings. It spans 612 to 612 + 6555 = 7167
    // downwards, which covers every control placed in this constructor.
    orbeny::BuildForm(this, mask);
    mask_->hide();

    // The captions and command buttons come before the option marks, so tabbing meets the wording
    // first.
    setTabOrderAfterFiles({slabDoorsCaption, panelDoorsCaption, slabFrontsCaption, panelFrontsCaption, autoCaption,
                           additional, process, editStandards, cancel, slabDoors_, panelDoors_, slabFronts_,
                           panelFronts_, autoCenter_, help},
                          autoCenter_);

    // A caption inverts its option.
    connect(slabDoorsCaption, &QPushButton::clicked, this, [this] { slabDoors_->invert(); });
    connect(panelDoorsCaption, &QPushButton::clicked, this, [this] { panelDoors_->invert(); });
    connect(slabFrontsCaption, &QPushButton::clicked, this, [this] { slabFronts_->invert(); });
    connect(panelFrontsCaption, &QPushButton::clicked, this, [this] { panelFronts_->invert(); });
    connect(autoCaption, &QPushButton::clicked, this, [this] { autoCenter_->invert(); });

    connect(process, &QPushButton::clicked, this, &SelectionWindow::process);
    // Signal to signal: the click is passed on as a request, and this window needs to know nothing
    // of the editor.
    connect(editStandards, &QPushButton::clicked, this, &SelectionWindow::standardsRequested);
    connect(additional, &QPushButton::clicked, this, &SelectionWindow::additionalDoorsRequested);
    connectExitAndHelp(cancel, help);
}

void SelectionWindow::setMasked(bool masked)
{
    // Raised on each showing, so that the mask also covers a sibling that was created or raised
    // after it.
    mask_->setVisible(masked);
    if (masked)
        mask_->raise();
}

void SelectionWindow::process()
{
    // Only the second option of each pair is read. A pair with neither option checked therefore
    // gives false, the same as slab.
    const JobOptions options{panelDoors_->isChecked(), panelFronts_->isChecked(), autoCenter_->isChecked()};
    const auto result = ProcessJobWithSavedStandards(picker_->paths(), options);
    // A refusal ends here without a signal, so VevoraProgram keeps the job of the last successful
    // run and its lists stay available.
    if (const Refusal* refusal = std::get_if<Refusal>(&result)) {
        showRefusal(*refusal);
        return;
    }
    // The job lives in the local result, so a receiver that needs it after the signal must copy
    // it, as VevoraProgram::processed() does.
    emit jobProcessed(std::get<ProcessedJob>(result));
}

}  // namespace vevora
