/*
 * Builds the window that edits the door and drawer-front standards and moves them between the
 * record file and the screen. The table kBoxes drives the numeric boxes: the constructor makes one
 * box per row and binds it to its field in values_, and load fills the boxes in the same order. A
 * change of construction stays in the option buttons until save turns it into a letter and writes
 * the whole record. Leaving the window emits returned, unless the close comes from a quit request.
 */
#include "paneldoors/standardseditor.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShortcut>

#include <string>
#include <vector>

#include "common/core/numbertext.h"
#include "common/widgets/buttonpictures.h"
#include "common/platform/focus.h"
#include "common/widgets/formbuilder.h"
#include "common/platform/messages.h"
#include "common/widgets/optionbuttons.h"
#include "common/platform/programstarter.h"
#include "common/platform/scaling.h"
#include "common/platform/text.h"
#include "common/widgets/widgets.h"
#include "common/platform/windows.h"
#include "paneldoors/core/job.h"

namespace vevora {

using orbeny::BgrColor;
using orbeny::ControlLook;
using orbeny::FormRow;
using Kind = orbeny::ControlKind;

namespace {

// The values index groups and rowInGroup in the constructor, so they must run from 0 and stay
// below 3.
enum Group { Doors, Fronts, Miscellaneous };

// One box: its field of the record, and whether it first shows the value as
// plain text (the four limits) rather than as a box writes a number.
struct StandardsBoxRow {
    const char* name;
    const char* caption;
    // A pointer to member, so the same row can both bind the box and read the field in load.
    float PanelDoorStandards::*field;
    bool plainWhenLoaded;
    Group group;
};

// In Enter order: each group's centre stile width, then its two limits, then
// its centre rail width; the last box hands on to SAVE STANDARDS.
constexpr StandardsBoxRow kBoxes[] = {
    {"SDSW", "Stile Width ----:", &PanelDoorStandards::DoorStileWidth, false, Doors},
    {"SDTRW", "Top Rail Width -:", &PanelDoorStandards::DoorTopRailWidth, false, Doors},
    {"SDBRW", "Bot Rail Width -:", &PanelDoorStandards::DoorBottomRailWidth, false, Doors},
    {"SDCSW", "C. Stile Width -:", &PanelDoorStandards::DoorCenterStileWidth, false, Doors},
    {"SDMAXWDTH", "Max Width w/o Center Stile:", &PanelDoorStandards::DoorMaxWidth, true, Doors},
    {"SDMAXHGT", "Max Height w/o Center Rail:", &PanelDoorStandards::DoorMaxHeight, true, Doors},
    {"SDCRW", "C. Rail Width --:", &PanelDoorStandards::DoorCenterRailWidth, false, Doors},
    {"SFSW", "Stile Width ----:", &PanelDoorStandards::FrontStileWidth, false, Fronts},
    {"SFTRW", "Top Rail Width -:", &PanelDoorStandards::FrontTopRailWidth, false, Fronts},
    {"SFBRW", "Bot Rail Width -:", &PanelDoorStandards::FrontBottomRailWidth, false, Fronts},
    {"SFCSW", "C. Stile Width -:", &PanelDoorStandards::FrontCenterStileWidth, false, Fronts},
    {"SFMAXWDTH", "Max Width w/o Center Stile:", &PanelDoorStandards::FrontMaxWidth, true, Fronts},
    {"SFMAXHEIGHT", "Max Height w/o Center Rail:", &PanelDoorStandards::FrontMaxHeight, true, Fronts},
    {"SFCRW", "C. Rail Width --:", &PanelDoorStandards::FrontCenterRailWidth, false, Fronts},
    {"SCUTDPTH", "Cutter Depth ----:", &PanelDoorStandards::CutterDepth, false, Miscellaneous},
    {"SPANRELIEF", "Vevora Clearance-:", &PanelDoorStandards::PanelClearance, false, Miscellaneous},
};

// Seven rows end at 420 + 6 * 330 + 285 = 2685, just above the construction buttons at 2730; an
// eighth row in the door or front frame would run into them.
constexpr int kRowTop = 420;
constexpr int kRowStep = 330;

// The letter the options of a pair give; with neither set the letter stays.
void TakeLetter(orbeny::FixedText<1>& letter, const orbeny::OptionButton* rails, const orbeny::OptionButton* stiles)
{
    if (rails->isChecked())
        letter = ConstructionLetter(Construction::RailsBetweenStiles);
    else if (stiles->isChecked())
        letter = ConstructionLetter(Construction::StilesBetweenRails);
}

// Sets the option of a stored letter; any other letter leaves the pair as it is.
void ShowLetter(const orbeny::FixedText<1>& letter, orbeny::OptionButton* rails, orbeny::OptionButton* stiles)
{
    // ParseConstruction tells a letter that was never chosen, such as a zero byte, from a stored
    // R. When the constructor loads such a record its default option stays set, and a save from
    // there stores R.
    if (const std::optional<Construction> construction = ParseConstruction(letter))
        (*construction == Construction::RailsBetweenStiles ? rails : stiles)->setChecked(true);
}

}  // namespace

// The order matters: frames before the controls placed in them, widgets before the connections
// that use their pointers, and load last, since it writes to the boxes and options.
StandardsEditor::StandardsEditor(orbeny::TypingFlagRef typingFlag)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("PANSTDS"));
    setWindowTitle(QStringLiteral("Vellard   Vevora Door Accessory v1.0"));
    orbeny::SetBackColour(this, {0x00404000});
    orbeny::FixTwipsSize(this, 9495, 5700);
    orbeny::AddTitleBand(this, "Vellard", "Vevora Doors");

    const BgrColor grey{0x00C0C0C0};
    const ControlLook frame{"MS Sans Serif", 8.25, false, {}, grey, false, true};
    const ControlLook heading{"Courier New", 9.75, true, BgrColor{0x00400000}, BgrColor{0x00808080}, true, true};
    QWidget* groups[3] = {};
    const FormRow frames[] = {
        {Kind::Panel, "Frame1", nullptr, {135, 765, 4500, 3510}, frame, &groups[Doors]},
        {Kind::Panel, "Frame2", nullptr, {4860, 765, 4500, 3510}, frame, &groups[Fronts]},
        {Kind::Panel, "Frame3", nullptr, {135, 4395, 4500, 1170}, frame, &groups[Miscellaneous]},
    };
    orbeny::BuildForm(this, frames);
    // These rows copy the pointers in groups, so they can be set up only after BuildForm has
    // filled those in from the frame rows.
    const FormRow headings[] = {
        {Kind::Label, "Label1", "DOOR STANDARDS", {105, 60, 4290, 300}, heading, {}, groups[Doors]},
        {Kind::Label, "Label2", "DRAWER FRONT STANDARDS", {105, 60, 4290, 300}, heading, {}, groups[Fronts]},
        {Kind::Label, "Label3", "MISCELLANEOUS STANDARDS", {105, 60, 4290, 300}, heading, {}, groups[Miscellaneous]},
    };
    orbeny::BuildForm(this, headings);

    // The boxes with their captions (named after them), each group's rows from its top.
    const ControlLook caption{"Courier New", 9, false, BgrColor{0x00000000}};
    const ControlLook box{"MS Sans Serif", 8.25, false, {}, BgrColor{0x00FFFFFF}, true};
    std::vector<std::string> captionNames;
    captionNames.reserve(std::size(kBoxes));  // the rows keep pointers to the names
    std::vector<FormRow> rows;
    int rowInGroup[3] = {};
    for (const StandardsBoxRow& b : kBoxes) {
        auto* entry = new orbeny::NumericEntryBox(typingFlag, this);
        // The box gets the address of the field inside values_, and save reads no box, so typed
        // numbers must reach the record through this pointer. values_ therefore has to stay in
        // place for as long as the boxes use it.
        entry->setFloatMode(&(values_.*b.field));
        entry->setTypingLimit(8);
        boxes_.push_back(entry);
        // Each group counts its own rows: SDTRW, second among the doors, lands at 420 + 330 = 750,
        // while SFSW starts again at 420.
        const int top = kRowTop + rowInGroup[b.group]++ * kRowStep;
        // Growth would move the strings, and a short string's characters can move with it, leaving
        // c_str() in earlier rows dangling.
        captionNames.push_back(std::string("Label_") + b.name);
        rows.push_back({Kind::Label, captionNames.back().c_str(), b.caption, {120, top, 3300, 285}, caption, {},
                        groups[b.group]});
        rows.push_back({Kind::Placed, b.name, nullptr, {3450, top, 900, 285}, box, entry, groups[b.group]});
    }
    orbeny::BuildForm(this, rows);

    QPushButton* doorRailsCaption = nullptr;
    QPushButton* doorStilesCaption = nullptr;
    QPushButton* frontRailsCaption = nullptr;
    QPushButton* frontStilesCaption = nullptr;
    QPushButton* save = nullptr;
    QPushButton* back = nullptr;
    orbeny::PictureButton* help = nullptr;
    orbeny::PictureButton* calculator = nullptr;
    const ControlLook button{"Courier New", 9.75, true};
    // The option buttons are given no text of their own; the push button beside each serves as its
    // caption and is wired to it below.
    const FormRow controls[] = {
        {Kind::Option, "DOOROPT", nullptr, {120, 2760, 240, 225}, {}, &doorRails_, groups[Doors]},
        {Kind::Button, "DOORS", "Rails Between Stiles", {390, 2730, 2700, 270}, {}, &doorRailsCaption, groups[Doors]},
        {Kind::Option, "DOOROPT2", nullptr, {120, 3120, 240, 225}, {}, &doorStiles_, groups[Doors]},
        {Kind::Button, "DOORS2", "Stiles Between Rails", {390, 3090, 2700, 270}, {}, &doorStilesCaption, groups[Doors]},
        {Kind::Option, "FRONTOPT", nullptr, {120, 2760, 240, 225}, {}, &frontRails_, groups[Fronts]},
        {Kind::Button, "Command2", "Rails Between Stiles", {390, 2730, 2700, 270}, {}, &frontRailsCaption,
         groups[Fronts]},
        {Kind::Option, "FRONTOPT2", nullptr, {120, 3120, 240, 225}, {}, &frontStiles_, groups[Fronts]},
        {Kind::Button, "Command1", "Stiles Between Rails", {390, 3090, 2700, 270}, {}, &frontStilesCaption,
         groups[Fronts]},
        {Kind::Button, "EDITSTNDS", "SAVE STANDARDS", {4860, 4440, 2160, 405}, button, &save},
        {Kind::Button, "CANCEL", "RETURN", {7200, 4440, 2160, 405}, button, &back},
        {Kind::PictureButton, "SSCommand1", nullptr, {5580, 5040, 720, 435}, {}, &help},
        {Kind::PictureButton, "SSCommand2", nullptr, {7920, 5040, 720, 435}, {}, &calculator},
    };
    // The local pointers are null until this call fills them in, and the code below uses them.
    orbeny::BuildForm(this, controls);
    help->setPicture(orbeny::ManualPicture(orbeny::Twips(360)));
    help->setToolTip(QStringLiteral("Help"));
    calculator->setPicture(orbeny::CalculatorPicture(orbeny::Twips(360)));
    calculator->setToolTip(QStringLiteral("Calculator"));
    // One group per pair, so that the door and front choices stay independent of each other.
    new orbeny::OptionGroup({doorRails_, doorStiles_}, this);
    new orbeny::OptionGroup({frontRails_, frontStiles_}, this);
    // Gives both pairs a choice before load, which sets an option only for a stored R or S; it is
    // the same default as ConstructionFromLetter's.
    doorRails_->setChecked(true);
    frontRails_->setChecked(true);

    // Chains the boxes in table order; with 16 boxes i stops at 14, and the last box gets SAVE
    // STANDARDS instead.
    for (int i = 0; i + 1 < boxes_.size(); ++i)
        boxes_[i]->setSuccessor(boxes_[i + 1]);
    boxes_.back()->setSuccessor(save);
    // Tab visits the boxes in the same order as Enter, but then stops at the options and their
    // captions, which Enter passes over.
    QList<QWidget*> tabOrder(boxes_.begin(), boxes_.end());
    orbeny::SetTabOrder(tabOrder + QList<QWidget*>{doorRails_, doorRailsCaption, doorStiles_, doorStilesCaption,
                                                   frontRails_, frontRailsCaption, frontStiles_, frontStilesCaption,
                                                   save, back, help, calculator});

    // A caption inverts its option.
    connect(doorRailsCaption, &QPushButton::clicked, this, [this] { doorRails_->invert(); });
    connect(doorStilesCaption, &QPushButton::clicked, this, [this] { doorStiles_->invert(); });
    connect(frontRailsCaption, &QPushButton::clicked, this, [this] { frontRails_->invert(); });
    connect(frontStilesCaption, &QPushButton::clicked, this, [this] { frontStiles_->invert(); });

    connect(save, &QPushButton::clicked, this, &StandardsEditor::save);
    // Hides rather than closes, so closeEvent does not run and returned is emitted once.
    connect(back, &QPushButton::clicked, this, [this] {
        hide();
        emit returned();
    });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, back, &QPushButton::click);
    connect(help, &QPushButton::clicked, this, &StandardsEditor::helpRequested);
    connect(calculator, &QPushButton::clicked, this,
            [] { orbeny::TheProgramStarter().start(QStringLiteral("VLCALC.EXE")); });

    load();
}

void StandardsEditor::load()
{
    const std::filesystem::path path = PanelDoorStandardsPath();
    const StandardsReadResult read = ReadPanelDoorStandards(path);
    if (!read.ok)
        orbeny::ShowMessage(this, QString::fromStdString(StandardsNotRead(path, read).text));
    // Assigns into the existing record, which keeps the boxes' field pointers valid; after a
    // failed read the standards are all zeros and are shown as such.
    values_ = read.standards;
    for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
        const float value = values_.*kBoxes[i].field;
        // Box i belongs to row i because the constructor appended the boxes in table order.
        boxes_[int(i)]->setCpText(kBoxes[i].plainWhenLoaded ? orbeny::PlainNumberText(value)
                                                            : orbeny::NumberText(value));
    }
    ShowLetter(values_.DoorConstruction, doorRails_, doorStiles_);
    ShowLetter(values_.FrontConstruction, frontRails_, frontStiles_);
}

void StandardsEditor::showEditor()
{
    // Does not read the file again: the boxes show what they last held.
    orbeny::ShowAndActivate(this);
    orbeny::GiveFocus(boxes_.front());
}

void StandardsEditor::save()
{
    // The options are not bound to values_, so their letters must be taken before the record is
    // written.
    TakeLetter(values_.DoorConstruction, doorRails_, doorStiles_);
    TakeLetter(values_.FrontConstruction, frontRails_, frontStiles_);
    const std::filesystem::path path = PanelDoorStandardsPath();
    const orbeny::FileResult written = WritePanelDoorStandards(path, values_);
    orbeny::ShowMessage(this, written.ok ? QStringLiteral("VEVORA DOOR AND DRAWER FRONT STANDARDS HAVE BEEN SAVED.")
                                         : orbeny::NotSavedText(path, written));
}

void StandardsEditor::closeEvent(QCloseEvent* event)
{
    // The base class runs first because it settles whether the event is accepted; returned is
    // emitted only for a close that takes place.
    QWidget::closeEvent(event);
    // The desktop's quit request brings no other window back.
    if (event->isAccepted() && !orbeny::IsQuitRequest(*event))
        emit returned();
}

}  // namespace vevora
