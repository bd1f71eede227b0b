/*
 * Builds the start form from tables of rows and turns the state of its controls into two signals.
 * The tables are built from the outside in, because inner rows need the panels that earlier
 * BuildForm calls filled in. Both requests read the picked paths and the job name at the click. A
 * cut list is produced here and its lines are emitted, while diagrams are requested with the paths
 * alone.
 */
#include "reporter/tallycutselection.h"

#include <QPushButton>

#include "common/platform/windows.h"
#include "common/widgets/formbuilder.h"
#include "common/widgets/optionbuttons.h"

namespace tallycut {

using orbeny::BgrColor;
using orbeny::ControlLook;
using orbeny::FormRow;
using Kind = orbeny::ControlKind;

SelectionWindow::SelectionWindow(orbeny::TypingFlagRef typingFlag)
    : AccessorySelectionWindow({"REPSELECT", "Vellard   Master Cutlists Accessory v1.0", "Master Cutlists",
                                {QStringLiteral("*.CBD"), 120, true}, {6360, 4935, 2685, 315}},
                               typingFlag)
{
    // BuildForm sets these through the addresses in the tables. Controls needed only for wiring
    // stay local; the four options are members because listKind() compares against them later.
    QWidget* picture1 = nullptr;
    QWidget* picture3 = nullptr;
    QPushButton* help = nullptr;
    QPushButton* process = nullptr;
    QPushButton* sheets = nullptr;
    QPushButton* cancel = nullptr;
    const BgrColor grey{0x00808080};
    const ControlLook panel{"MS Sans Serif", 8.25, false, {}, BgrColor{0x00C0C0C0}, false, true};
    const FormRow outer[] = {
        {Kind::PictureButton, "SSCommand1", "&Help", {4515, 3150, 720, 435}, {}, &help},
        {Kind::Panel, "Picture1", nullptr, {120, 3960, 3945, 1920}, panel, &picture1},
        {Kind::Label, "Label2", "JOB NAME ---:", {4680, 4935, 1680, 315}, {"Courier New", 9.75, false, {}, grey, false, true}},
        {Kind::Button, "PROCESS", "PRODUCE CUTLIST", {3150, 5970, 3305, 480}, {"Times New Roman", 14.25}, &process},
        {Kind::Button, "SHEETS", "CUTTING &DIAGRAMS", {120, 5970, 2910, 480}, {"Times New Roman", 12}, &sheets},
        {Kind::Button, "CANCEL", "&EXIT", {7410, 5940, 1965, 300}, {}, &cancel},
    };
    orbeny::BuildForm(this, outer);
    // This table has to follow the BuildForm call above: it takes the value of picture1, which is
    // null until that call. Positions count from the parent, so Picture3 at 180, 450 inside
    // Picture1 at 120, 3960 comes to 300, 4410.
    const FormRow inPicture1[] = {
        {Kind::Label, "Label6", "MASTER CUTLIST SELECTIONS", {105, 60, 3705, 300},
         {"Courier New", 9.75, true, BgrColor{0x00400000}, grey, true, true}, {}, picture1},
        // Picture3 lies at 300, 4410 on the window.
        {Kind::Panel, "Picture3", nullptr, {180, 450, 3630, 1425}, {"MS Sans Serif", 8.25, false, {}, BgrColor{0x00C0C0C0}},
         &picture3, picture1},
    };
    orbeny::BuildForm(this, inPicture1);
    QPushButton* boxesCaption = nullptr;
    QPushButton* framesCaption = nullptr;
    QPushButton* drawersCaption = nullptr;
    QPushButton* doorsCaption = nullptr;
    // Go by the member each row fills, not by its name: DOOROPT is the cabinet box option, and the
    // doors option is Option1.
    const FormRow inPicture3[] = {
        {Kind::Option, "DOOROPT", nullptr, {0, 60, 240, 225}, {}, &boxes_, picture3},
        {Kind::Button, "DOORS", "Master Cutlist for Cabinet Box Parts", {255, 30, 3300, 270}, {}, &boxesCaption, picture3},
        {Kind::Option, "DOOROPT2", nullptr, {0, 405, 240, 225}, {}, &frames_, picture3},
        {Kind::Button, "DOORS2", "Master Cutlist for Face Frame Parts", {255, 390, 3300, 270}, {}, &framesCaption, picture3},
        {Kind::Option, "AUTOOPT", nullptr, {0, 765, 210, 270}, {}, &drawers_, picture3},
        {Kind::Button, "AUTOMATIC", "Master Cutlist for Drawer Box Parts", {255, 750, 3300, 270}, {}, &drawersCaption,
         picture3},
        {Kind::Option, "Option1", nullptr, {0, 1110, 210, 270}, {}, &doors_, picture3},
        {Kind::Button, "Command2", "Master Cutlist for Doors and Drawer Fronts", {255, 1110, 3300, 270}, {}, &doorsCaption,
         picture3},
    };
    orbeny::BuildForm(this, inPicture3);
    // Grouping comes after the build, when the four pointers are set. Checking boxes_ gives the
    // window a list kind from the start.
    kinds_ = new orbeny::OptionGroup({boxes_, frames_, drawers_, doors_}, this);
    boxes_->setChecked(true);

    // The tab order differs from the order on screen: drawers come before frames and boxes, with
    // doors after them.
    setTabOrderAfterFiles({process, sheets, cancel, drawersCaption, drawers_, framesCaption, frames_, boxes_, boxesCaption,
                           doorsCaption, doors_, help},
                          cancel);

    // A caption inverts its option.
    connect(boxesCaption, &QPushButton::clicked, this, [this] { boxes_->invert(); });
    connect(framesCaption, &QPushButton::clicked, this, [this] { frames_->invert(); });
    connect(drawersCaption, &QPushButton::clicked, this, [this] { drawers_->invert(); });
    connect(doorsCaption, &QPushButton::clicked, this, [this] { doors_->invert(); });

    connect(process, &QPushButton::clicked, this, &SelectionWindow::produceCutList);
    connect(sheets, &QPushButton::clicked, this, &SelectionWindow::produceDiagrams);
    connectExitAndHelp(cancel, help);
}

// Finds the kind by comparing pointers, so an option added to the group needs a branch here too,
// or choosing it would read as no choice.
std::optional<ListKind> SelectionWindow::listKind() const
{
    const orbeny::OptionButton* selected = kinds_->selected();
    if (selected == boxes_)
        return ListKind::CabinetBoxes;
    if (selected == frames_)
        return ListKind::FaceFrames;
    if (selected == drawers_)
        return ListKind::DrawerBoxes;
    if (selected == doors_)
        return ListKind::DoorsAndFronts;
    // Reached when no option is on, for instance after a caption has inverted the chosen one. The
    // empty kind is passed to ProduceCutList as it is.
    return std::nullopt;
}

void SelectionWindow::produceCutList()
{
    const ProduceResult result = ProduceCutList(picker_->paths(), listKind());
    // The result holds either a refusal or the lines. Returning here keeps std::get below from
    // throwing on a refusal, and no signal is sent.
    if (const Refusal* refusal = std::get_if<Refusal>(&result)) {
        showRefusal(*refusal);
        return;
    }
    emit listProduced(jobName(), std::get<std::vector<std::string>>(result));
}

// Nothing is checked before the signal, so an empty list is handed on as well.
void SelectionWindow::produceDiagrams() { emit diagramsRequested(jobName(), picker_->paths()); }

}  // namespace tallycut
