/*
 * Shows the base and the overhead standards in two table-driven forms, and reads and writes the
 * files behind them. The shared class makes one box per table entry and keeps them in boxes_ in
 * table order, so filling and reading back go by index, while the derived classes reach single
 * boxes by object name. Boxes and buttons exist before a derived constructor's body runs, which
 * then adds modes and the order of movement. A save joins the box values with numbers kept in the
 * program's state into a record for writeStandards.
 */
#include "main/frame/standardseditors.h"

#include <QLabel>
#include <QPushButton>

#include "common/core/textrules.h"
#include "main/frame/pictures.h"
#include "common/platform/focus.h"
#include "common/platform/fonts.h"
#include "common/platform/messages.h"
#include "common/widgets/numericbox.h"
#include "common/platform/scaling.h"
#include "common/widgets/formbuilder.h"
#include "common/widgets/widgets.h"

namespace vlwin {

using orbeny::NumericEntryBox;
using orbeny::TwipsRect;

namespace {
const char* const kStandardsNotSaved = "THE STANDARDS FILE COULD NOT BE SAVED.";
// In twips: row n starts at 1080 + 345 * n. A box is 285 high, so the fourteenth row ends at 5850,
// above the buttons.
constexpr int kRowTop = 1080;
constexpr int kRowStep = 345;
constexpr int kRowsPerColumn = 14;
} // namespace

// A failed read is told to the user here, so a caller that gets nullopt has only to stop.
std::optional<orbeny::CabinetFileRecord> ReadStandardsFile(QWidget* parent, const std::filesystem::path& path)
{
    const orbeny::CabinetRecordResult read = orbeny::ReadCabinetRecord(path, orbeny::CreateIfMissing::Yes);
    if (read.ok)
        return read.record;
    orbeny::ShowMessage(parent, QString::fromStdString(StandardsNotReadText(path, read)));
    return std::nullopt;
}

StandardsEditor::StandardsEditor(ProgramState& state, const char* objectName, const char* caption,
                                 const char* heading, const std::vector<StandardsBox>& table,
                                 const char* saveCaption, const char* switchName, const char* switchCaption)
    : state_(state)
    , table_(table)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    orbeny::SetBackColour(this, {0x00404000});
    orbeny::SetForeColour(this, {0x00FFFFFF});
    orbeny::ResizeTwips(this, 10800, 7800);

    auto* title = new QLabel(heading, this);
    title->setObjectName("Label1");
    title->setFont(orbeny::ProgramFont("Times New Roman", 18, true, true));
    title->setAlignment(Qt::AlignCenter);
    QPalette tp = title->palette();
    tp.setColor(QPalette::WindowText, QColor(255, 255, 0));
    title->setPalette(tp);
    title->setGeometry(TwipsRect(240, 240, 10320, 540));

    const QFont font = orbeny::ProgramFont("Courier New", 9.75, true);
    buildBoxes(table, font);
    buildButtons(saveCaption, switchName, switchCaption, font);
}

// Fills the first column downwards, then the second. Nine entries give five rows and a second
// column of four; twenty give fourteen rows, so entry 15 lands in column 1, row 1, at left 5520,
// top 1425. Twenty-eight is the most that fits, as a third column would begin at 10800, the form's
// whole width. An empty table gives zero rows, but the loop that divides by them does not run.
void StandardsEditor::buildBoxes(const std::vector<StandardsBox>& table, const QFont& font)
{
    const int rows = int(table.size()) > kRowsPerColumn ? kRowsPerColumn : (int(table.size()) + 1) / 2;
    for (int i = 0; i < int(table.size()); ++i) {
        const int column = i / rows, row = i % rows;
        const int left = 240 + column * 5280, top = kRowTop + row * kRowStep;
        auto* label = new QLabel(table[i].caption, this);
        label->setObjectName(QString("Label_%1").arg(table[i].name));
        label->setFont(font);
        label->setGeometry(TwipsRect(left, top, 3900, 285));
        auto* box = new NumericEntryBox(orbeny::TypingFlagRef(state_.TypingStarted), this);
        box->setObjectName(table[i].name);
        box->setFont(font);
        box->setFrame(false);
        box->setTypingLimit(8);
        box->setAlignment(Qt::AlignCenter);
        box->setGeometry(TwipsRect(left + 3960, top, 1080, 285));
        // The position in boxes_ must equal the position in the table, because fillNumericBoxes
        // and boxValues pair the two by index.
        boxes_.push_back(box);
    }
}

// save_ and switch_ are kept because the derived constructors link the last boxes to them.
void StandardsEditor::buildButtons(const char* saveCaption, const char* switchName, const char* switchCaption,
                                   const QFont& font)
{
    auto button = [&](const char* name, const char* text, int left, int width) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setFont(font);
        b->setGeometry(TwipsRect(left, 6900, width, 420));
        b->setAutoDefault(false);
        orbeny::TakeFocusOnClick(b);
        return b;
    };
    save_ = button("SAVE", saveCaption, 240, 2400);
    switch_ = button(switchName, switchCaption, 2880, 3000);
    QPushButton* back = button("RETURN", "RETURN", 6120, 1800);
    connect(save_, &QPushButton::clicked, this, [this] { saveClicked(); });
    connect(switch_, &QPushButton::clicked, this, &StandardsEditor::switchRequested);
    // The editor is hidden, not destroyed, so its boxes keep their text until the next fill. It
    // goes before the signal, so it is off the screen when the receiver acts.
    connect(back, &QPushButton::clicked, this, [this] {
        hide();
        emit returned();
    });

    auto picture = [&](const char* name, int left, const QPixmap& face, const char* tip) {
        auto* b = new orbeny::PictureButton(this);
        b->setObjectName(name);
        b->setGeometry(TwipsRect(left, 6750, 720, 720));
        b->setPicture(face);
        b->setToolTip(tip);
        b->setAutoDefault(false);
        // Without a focus policy, a click on the calculator or the manual leaves the focus in the
        // box being edited.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    connect(picture("SSCommand1", 8520, CalculatorPicture(orbeny::Twips(600)), "Calculator"), &QPushButton::clicked,
            this, &StandardsEditor::calculatorRequested);
    connect(picture("SSCommand2", 9480, ManualPicture(orbeny::Twips(600)), "Manual"), &QPushButton::clicked, this,
            &StandardsEditor::manualRequested);
}

// Gives null for an unknown name. The derived constructors use the result unchecked, so the names
// they ask for must stay in the tables.
NumericEntryBox* StandardsEditor::box(const QString& objectName) const
{
    for (NumericEntryBox* b : boxes_)
        if (b->objectName() == objectName)
            return b;
    return nullptr;
}

// An entry for which CabinetFloatMember gives null leaves its box as it was.
void StandardsEditor::fillNumericBoxes(const orbeny::CabinetFileRecord& r)
{
    for (std::size_t i = 0; i < table_.size(); ++i)
        if (const float* member = orbeny::CabinetFloatMember(r, table_[i].member))
            boxes_[int(i)]->setCpText(PlainNumberText(*member));
}

// The last two table entries are left out, so twenty entries give eighteen values. Writing the
// test as i + 2 keeps it right for a table of fewer than two, where size() - 2 would wrap round to
// a huge unsigned number.
std::vector<float> StandardsEditor::boxValues() const
{
    std::vector<float> values;
    for (std::size_t i = 0; i + 2 < table_.size(); ++i)
        values.push_back(static_cast<float>(orbeny::TextValue(boxes_[int(i)]->cpText())));
    return values;
}

// The editor stays open with its text after success and failure alike, so a failed save can be
// tried again.
void StandardsEditor::writeStandards(const std::filesystem::path& path, const orbeny::CabinetFileRecord& r,
                                     const char* savedMessage)
{
    const orbeny::FileResult written = orbeny::WriteCabinetRecord(path, r);
    orbeny::ShowMessage(this, written.ok ? QString::fromLatin1(savedMessage)
                                         : orbeny::WithDiskTrouble(kStandardsNotSaved, written,
                                                                  path.parent_path()));
    // Asks for the activation back once the message box is gone.
    activateWindow();
}

// ---- BASESTDS -----------------------------------------------------------------

BaseStandardsEditor::BaseStandardsEditor(ProgramState& state)
    : StandardsEditor(state, "BASESTDS", "BASE CABINET STANDARDS", "Base Cabinet Standards", kBaseStandardsBoxes,
                      "SAVE BASE", "OHSTDS", "OVERHEAD STANDARDS")
{
    ProgramState& s = state_;
    const QFont font = orbeny::ProgramFont("Courier New", 9.75, true);
    auto* label = new QLabel("Current Job Name:", this);
    label->setObjectName("Label_EDITJOB");
    label->setFont(font);
    // One row below a full column: 1080 + 14 * 345 + 120 = 6030.
    label->setGeometry(TwipsRect(240, kRowTop + kRowsPerColumn * kRowStep + 120, 2700, 285));
    auto* job = new NumericEntryBox(orbeny::TypingFlagRef(s.TypingStarted), this);
    job->setObjectName("EDITJOB");
    job->setFont(font);
    job->setFrame(false);
    job->setTypingLimit(40);
    job->setAlignment(Qt::AlignCenter);
    job->setGeometry(TwipsRect(3000, kRowTop + kRowsPerColumn * kRowStep + 120, 5400, 285));
    job->setPlainTextMode();
    // Appended after the table's boxes, so the index pairing still holds. It must come before the
    // loops below, which then link the last table box to the job name, and before fill can find it
    // by name.
    boxes_.push_back(job);

    box("EDITCabinetHght")->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box("FLRTHCK")->setFloat15Mode();
    // These two boxes are given the addresses of numbers in the program's state, so the state must
    // outlive the editor.
    box("BACKMT")->setFloatMode(&s.EditedBaseBackThickness);
    box("BACKDAD")->setFloatMode(&s.EditedBaseBackOverlayEnds);
    for (int i = 0; i + 1 < boxes_.size(); ++i)
        boxes_[i]->setSuccessor(boxes_[i + 1]);
    job->setSuccessor(switch_);
    // setTabOrder places its second widget behind its first, so the pairs have to be set from
    // front to back to form one chain.
    for (int i = 0; i + 1 < boxes_.size(); ++i)
        setTabOrder(boxes_[i], boxes_[i + 1]);
    setTabOrder(job, save_);
}

void BaseStandardsEditor::fill(const orbeny::CabinetFileRecord& r)
{
    fillNumericBoxes(r);
    // The job name as stored, trailing blanks kept.
    box("EDITJOB")->setCpText(r.JobName.Text());
    ProgramState& s = state_;
    // Set after the boxes are filled, so the state ends with the record's own floats whatever
    // filling the boxes did.
    s.EditedBaseBackThickness = r.BackThickness;
    s.EditedBaseBackOverlayEnds = r.BackOverlayEnds;
}

// The job name is passed separately because its box lies outside the table and boxValues does not
// return it.
void BaseStandardsEditor::saveClicked()
{
    const orbeny::CabinetFileRecord r =
        BaseStandardsRecord(box("EDITJOB")->cpText(), boxValues(), state_);
    writeStandards(orbeny::BaseStandardsPath(), r, "BASE CABINET STANDARDS HAVE BEEN SAVED.");
}

// ---- OVHDSTDS -----------------------------------------------------------------

OverheadStandardsEditor::OverheadStandardsEditor(ProgramState& state)
    : StandardsEditor(state, "OVHDSTDS", "OVERHEAD CABINET STANDARDS", "Overhead Cabinet Standards",
                      kOverheadStandardsBoxes, "SAVE OVERHEAD", "BSTDS", "BASE STANDARDS")
{
    ProgramState& s = state_;
    box("EDITOHCABHEIGHT")->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (const char* name : {"EDITOHDOOROVERLAY", "EDITOHTOPDOOROVLY", "EDITOHBOTDOOROVLY"})
        box(name)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    box("BACKMT")->setFloatMode(&s.EditedOverheadBackThickness);
    box("BACKDAD")->setFloatMode(&s.EditedOverheadBackOverlayEnds);
    // One loop can set both chains here because no box is added after the table's own. The calls
    // to back() below need at least one entry in the table.
    for (int i = 0; i + 1 < boxes_.size(); ++i) {
        boxes_[i]->setSuccessor(boxes_[i + 1]);
        setTabOrder(boxes_[i], boxes_[i + 1]);
    }
    boxes_.back()->setSuccessor(save_);
    setTabOrder(boxes_.back(), save_);
}

void OverheadStandardsEditor::fill(const orbeny::CabinetFileRecord& r)
{
    fillNumericBoxes(r);
    ProgramState& s = state_;
    s.EditedOverheadBackThickness = r.OverheadBackThickness;
    s.EditedOverheadBackOverlayEnds = r.OverheadBackOverlayEnds;
}

// Takes the state as well as the box values, since boxValues leaves out the table's last two
// entries.
void OverheadStandardsEditor::saveClicked()
{
    const orbeny::CabinetFileRecord r = OverheadStandardsRecord(boxValues(), state_);
    writeStandards(orbeny::OverheadStandardsPath(), r, "OVERHEAD CABINET STANDARDS HAVE BEEN SAVED.");
}

} // namespace vlwin
