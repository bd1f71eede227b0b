/*
 * Builds a modal form whose boxes fill one door record, and acts on that record from two buttons.
 * A box's value reaches the record when the box is left, so add() and saveClicked() read the
 * record, not the boxes. add() goes through its checks, the write and the listing in that order
 * and stops at the first that fails. saveClicked() checks the ID and passes the record on by
 * signal.
 */
#include "paneldoors/additionaldoorsdialog.h"

#include <QFile>
#include <QPushButton>

#include <vector>

#include "common/core/programfolder.h"
#include "common/widgets/buttonpictures.h"
#include "common/platform/focus.h"
#include "common/widgets/formbuilder.h"
#include "common/accessories/jobfilepicker.h"
#include "common/platform/messages.h"
#include "common/platform/programstarter.h"
#include "common/platform/scaling.h"
#include "common/widgets/widgets.h"
#include "paneldoors/core/additionaldoors.h"
#include "paneldoors/doorswait.h"

namespace vevora {

using orbeny::BgrColor;
using orbeny::ControlLook;
using orbeny::FormRow;
using orbeny::NumericEntryBox;
using Kind = orbeny::ControlKind;

namespace {

// In twips from the top of the frame: row i starts at 450 + 345 * i, so the seventh starts at 2520
// and, 285 high, ends at 2805, inside the frame's 3000.
constexpr int kRowTop = 450;
constexpr int kRowStep = 345;

}  // namespace

AdditionalDoorsDialog::AdditionalDoorsDialog(orbeny::TypingFlagRef typingFlag, TemporaryDoors& doors)
    : ModalDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      doors_(doors)
{
    setObjectName(QStringLiteral("INDDOOR"));
    setWindowTitle(QStringLiteral("Add Additional Doors and/or Drawer Fronts"));
    orbeny::SetBackColour(this, {0x00404000});
    orbeny::FixTwipsSize(this, 5880, 3240);

    door_.AdditionalDoorId = "";  // an empty box: no ID
    // The boxes in Enter order; the last hands on to Add.
    idBox_ = new NumericEntryBox(typingFlag, this);
    // The filtered text lands in id_ and is copied to the record when the box is left. "D7" is
    // kept as "D7" and six blanks; blanks alone count as no ID, because the checks trim it.
    idBox_->setCustomMode(std::string(kAdditionalDoorIdChars), &id_, AdditionalDoorIdText);
    idBox_->setTypingLimit(8);
    connect(idBox_, &NumericEntryBox::left, this, [this] { door_.AdditionalDoorId = id_; });
    // The box keeps writing through this pointer, so the value must live as long as the box; the
    // members of door_ do.
    auto sizeBox = [&](float* value) {
        auto* box = new NumericEntryBox(typingFlag, this);
        box->setFloatMode(value);
        return box;
    };
    auto countBox = [&](std::int16_t* value) {
        auto* box = new NumericEntryBox(typingFlag, this);
        box->setInt16Mode(value);
        return box;
    };
    struct BoxRow {
        const char* name;
        const char* caption;
        NumericEntryBox* box;
    };
    // This order sets the rows from top to bottom, the Enter order and the tab order. "Front
    // Length" fills AdditionalFrontWidth.
    const BoxRow boxes[] = {
        {"DOORID", "ID -------------:", idBox_},
        {"NUMDOORS", "# of Doors -----:", countBox(&door_.AdditionalDoorCount)},
        {"INDWIDTH", "Door Width -----:", sizeBox(&door_.AdditionalDoorWidth)},
        {"INDHEIGHT", "Door Height ----:", sizeBox(&door_.AdditionalDoorHeight)},
        {"NUMFRONTS", "# of Fronts ----:", countBox(&door_.AdditionalFrontCount)},
        {"INDFHEIGHT", "Front Height ---:", sizeBox(&door_.AdditionalFrontHeight)},
        {"INDFWIDTH", "Front Length ---:", sizeBox(&door_.AdditionalFrontWidth)},
    };

    // BuildForm fills these through the addresses in the table, so they are null until it has run.
    QWidget* frame = nullptr;
    QPushButton* add = nullptr;
    QPushButton* back = nullptr;
    orbeny::PictureButton* calculator = nullptr;
    const ControlLook button{"Courier New", 9.75, true};
    const FormRow controls[] = {
        {Kind::Panel, "Frame1", nullptr, {120, 120, 4200, 3000},
         {"MS Sans Serif", 8.25, false, {}, BgrColor{0x00C0C0C0}, false, true}, &frame},
        {Kind::Button, "ADDIND", "Add", {4500, 240, 1260, 405}, button, &add},
        {Kind::Button, "SAVE", "SAVE", {4500, 780, 1260, 405}, button, &save_},
        {Kind::Button, "CANCEL", "&RETURN", {4500, 1320, 1260, 405}, button, &back},
        {Kind::PictureButton, "SSCommand2", nullptr, {4770, 1980, 720, 435}, {}, &calculator},
    };
    orbeny::BuildForm(this, controls);
    calculator->setPicture(orbeny::CalculatorPicture(orbeny::Twips(360)));
    calculator->setToolTip(QStringLiteral("Calculator"));

    // A second table, because its rows copy the frame pointer, which is set only by the first
    // BuildForm.
    std::vector<FormRow> rows{{Kind::Label, "Label1", "Enter Dimensions in Decimal Inches", {105, 60, 3990, 300},
                               {"Courier New", 9.75, true, BgrColor{0x00400000}, BgrColor{0x00808080}, true, true},
                               {}, frame}};
    // Growing the vector would move the strings, and a short string's text moves with it, leaving
    // earlier rows with dangling pointers. The names must also outlive the second BuildForm.
    std::vector<std::string> captionNames;
    captionNames.reserve(std::size(boxes));  // the rows keep pointers to the names
    QList<QWidget*> tabOrder;
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        const int top = kRowTop + int(i) * kRowStep;
        captionNames.push_back(std::string("Label_") + boxes[i].name);
        rows.push_back({Kind::Label, captionNames.back().c_str(), boxes[i].caption, {120, top, 2640, 285},
                        {"Courier New", 9, false, BgrColor{0x00000000}}, {}, frame});
        rows.push_back({Kind::Placed, boxes[i].name, nullptr, {2820, top, 1200, 285},
                        {"MS Sans Serif", 8.25, false, {}, BgrColor{0x00FFFFFF}}, boxes[i].box, frame});
        boxes[i].box->setSuccessor(i + 1 < std::size(boxes) ? static_cast<QWidget*>(boxes[i + 1].box) : add);
        tabOrder << boxes[i].box;
    }
    orbeny::BuildForm(this, rows);
    orbeny::SetTabOrder(tabOrder + QList<QWidget*>{add, save_, back});

    connect(add, &QPushButton::clicked, this, &AdditionalDoorsDialog::add);
    connect(save_, &QPushButton::clicked, this, &AdditionalDoorsDialog::saveClicked);
    connect(back, &QPushButton::clicked, this, [this] { finish(Rejected); });
    connect(calculator, &QPushButton::clicked, this,
            [] { orbeny::TheProgramStarter().start(QStringLiteral("VLCALC.EXE")); });
    typingFlag.lower();
}

void AdditionalDoorsDialog::ask(QWidget* over, orbeny::JobFilePicker& files)
{
    // add() uses files_ without a null check, so it may run only while runModal does.
    files_ = &files;
    orbeny::CentreOver(this, over);
    runModal(idBox_);
    files_ = nullptr;
}

void AdditionalDoorsDialog::add()
{
    if (const auto refusal = CheckAddAdditionalDoor(door_, files_->paths())) {
        orbeny::ShowRefusal(this, *refusal);
        return;
    }
    AddedDoor added;
    // Each try overwrites the result, which is declared outside so that the last one can be read
    // below. A busy try has written nothing, so repeating it is harmless.
    if (!RunWhenDoorsFree(this, [&] {
            added = doors_.add(door_);
            return added.busy;
        }))
        return;
    // Tested before the write result: a refusal comes back with written.ok true and an empty line,
    // which would otherwise be listed.
    if (added.refusal) {
        orbeny::ShowRefusal(this, *added.refusal);
        return;
    }
    if (!added.written.ok) {
        orbeny::ShowMessage(this, orbeny::NotSavedText(
                                      orbeny::ProgramFolder::TempAddIfAny() / AdditionalDoorFileName(door_),
                                      added.written));
        return;
    }
    orbeny::GiveFocus(save_);
    // Once the path is listed, a second ADD of the same ID is refused by the check at the top.
    files_->addPath(added.line);
    orbeny::ShowMessage(this, QStringLiteral("ADDITIONAL DOOR(S) AND FRONT(S) ADDED"));
}

void AdditionalDoorsDialog::saveClicked()
{
    // Counts and sizes are not checked here, unlike in add().
    if (const auto refusal = CheckSaveAdditionalDoor(door_)) {
        orbeny::ShowRefusal(this, *refusal);
        return;
    }
    emit saveRequested(door_);
}

}  // namespace vevora
