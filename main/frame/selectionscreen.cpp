/*
 * Builds the screen where a cabinet's orientation, data source and type are chosen, and turns a
 * whole choice or a saved file into the program's state. A click goes to optionClicked, which
 * changes the lit bits, writes the matching code with setCode and has showOptions redraw from the
 * bits. Bits and codes record the same choice separately and can differ, so acceptClicked tests
 * the bits and typeChosen compares the two before a standards file is read. Accepting and loading
 * both read first, change the state next and emit last, so a failed read leaves the state as it
 * was.
 */
#include "main/frame/selectionscreen.h"

#include <QLabel>
#include <QPushButton>

#include <variant>

#include "common/core/cabinetrecord.h"
#include "common/core/diskerrors.h"
#include "common/core/programfolder.h"
#include "common/core/savedcabinet.h"
#include "common/core/selectioncodes.h"
#include "main/frame/core/cabinetsetup.h"
#include "main/frame/pictures.h"
#include "main/frame/standardseditors.h"
#include "common/platform/filedialogs.h"
#include "common/platform/focus.h"
#include "common/platform/fonts.h"
#include "common/platform/messages.h"
#include "common/platform/scaling.h"
#include "common/widgets/formbuilder.h"
#include "common/platform/text.h"
#include "common/widgets/widgets.h"

namespace vlwin {

using orbeny::TwipsRect;

namespace {

const char* const kMissingOrientation = "YOU HAVE FORGOTTEN TO SELECT YOUR CABINET'S 'ORIENTATION'.";
const char* const kMissingSource = "YOU HAVE FORGOTTEN TO SELECT YOUR CABINET'S 'DATA SOURCE'.";
const char* const kMissingType = "YOU HAVE FORGOTTEN TO SELECT YOUR CABINET'S 'TYPE'.";
const char* const kCabinetUnreadable = "THE CABINET FILE COULD NOT BE READ.";
const char* const kNotACabinet = "THIS FILE IS NOT A SAVED CABINET.";

// Option frames: the picture sticks out this far around its button.
constexpr int kFrameTwips = 75;
// In twips, 1440 to the inch: a button is 1.875 inches wide, and its frame stands out about a
// twentieth of an inch.
constexpr int kOptionWidth = 2700;
constexpr int kOptionHeight = 375;

// None is the answer for the orientation and data source options and for OptionCount. IsBaseOnly
// and typeChosen count on that, so a new type option needs its own case here or it is taken for no
// type.
orbeny::CabinetType TypeOf(SelectionScreen::Option o)
{
    using Type = orbeny::CabinetType;
    switch (o) {
    case SelectionScreen::TypeS: return Type::Standard;
    case SelectionScreen::TypeSC: return Type::StandardCorner;
    case SelectionScreen::TypeSS: return Type::StandardSlideIn;
    case SelectionScreen::TypeC: return Type::Corner;
    case SelectionScreen::TypeBE: return Type::BlindEnd;
    case SelectionScreen::TypeOC: return Type::OutsideCorner;
    case SelectionScreen::TypeCBE: return Type::CornerBlindEnd;
    case SelectionScreen::TypeSD: return Type::StackedDrawer;
    default: return Type::None;
    }
}

// The types only a base cabinet can be (OUTSIDE CORNER, CORNER/BLIND-END and
// STACKED DRAWER).
bool IsBaseOnly(SelectionScreen::Option option)
{
    // None is tested first so that HasType is asked about real types only; BASE or CUSTOM stops
    // there and is never hidden along with the base-only types.
    const orbeny::CabinetType type = TypeOf(option);
    return type != orbeny::CabinetType::None && !orbeny::HasType(orbeny::Orientation::Overhead, type);
}

} // namespace

// showOptions comes last because it dereferences the button and picture pointers that buildOptions
// stores. No option is lit at the start, so it leaves the unlit pictures in view.
SelectionScreen::SelectionScreen(ProgramState& state)
    : state_(state)
{
    setObjectName("SELSCRN");
    setWindowTitle("Cabinet Selection Screen");
    orbeny::SetBackColour(this, {0x00400000});
    orbeny::SetForeColour(this, {0x00FFFFFF});
    orbeny::FixTwipsSize(this, 9495, 6810);
    buildCaptions();
    buildOptions();
    buildButtons();
    showOptions();
}

// The colour goes into each label's own palette, where it overrides the form's fore colour for
// that label alone.
void SelectionScreen::buildCaptions()
{
    auto label = [this](const char* name, const QString& text, const QRect& r, const QFont& f, const QColor& c,
                        Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->setGeometry(r);
        l->setFont(f);
        l->setAlignment(a);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, c);
        l->setPalette(p);
    };
    const QFont heading = orbeny::ProgramFont("Courier New", 9.75, true);
    label("Label1", "Vellard", TwipsRect(240, 120, 3600, 600), orbeny::ProgramFont("Times New Roman", 24, true, true),
          QColor(255, 255, 0));
    label("Label2", "Version 3.25", TwipsRect(240, 720, 3600, 300), orbeny::ProgramFont("Times New Roman", 10, true),
          Qt::white);
    label("Label3", "ORBENY", TwipsRect(6600, 120, 2640, 420), orbeny::ProgramFont("Times New Roman", 18, true),
          QColor(0, 255, 255), Qt::AlignRight | Qt::AlignVCenter);
    label("Label4", "Software", TwipsRect(6600, 540, 2640, 300), orbeny::ProgramFont("Times New Roman", 10, true),
          QColor(0, 255, 255), Qt::AlignRight | Qt::AlignVCenter);
    label("Label5", "CABINET ORIENTATION", TwipsRect(240, 1200, 3000, 285), heading, QColor(255, 255, 0));
    label("Label6", "CABINET DATA SOURCE", TwipsRect(240, 2880, 3000, 285), heading, QColor(255, 255, 0));
    label("Label7", "CABINET TYPE OPTIONS", TwipsRect(3480, 1200, 5800, 285), heading, QColor(255, 255, 0),
          Qt::AlignCenter);
}

// The Option value is the index into options_ and lit_, and showOptions dereferences the pointers
// of all twelve, so each option must be built here. Rows in a group are 600 twips apart and a
// frame is 375 + 2 * 75 = 525 high, which leaves 75 between frames.
void SelectionScreen::buildOptions()
{
    // Orientation and data source on the left, the eight types in two columns.
    buildOption(Base, "BASE", "BASE", "BASEBUTTON", "BASEBUTTOFF", 300, 1620);
    buildOption(Overhead, "OVERHEAD", "OVERHEAD", "OHBUTTON", "OHBUTTOFF", 300, 2220);
    buildOption(Standard, "STANDARD", "STANDARDS", "STANBUTTON", "STANBUTTOFF", 300, 3300);
    buildOption(Custom, "CUSTOM", "CUSTOM", "CUSTBUTTON", "CUSTBUTTOFF", 300, 3900);
    buildOption(TypeS, "SCAB", "STANDARD ", "STANCABBUTTON", "STANCABBUTTOFF", 3480, 1620);
    buildOption(TypeSC, "SCCAB", "STANDARD CORNER", "SCBUTTON", "SCBUTTOFF", 3480, 2220);
    buildOption(TypeSS, "SSICAB", "STANDARD SLIDE-IN", "SSBUTTON", "SSBUTTOFF", 3480, 2820);
    buildOption(TypeC, "CCAB", "CORNER", "CBUTTON", "CBUTTOFF", 3480, 3420);
    buildOption(TypeBE, "BECAB", "BLIND-END", "BEBUTTON", "BEBUTTOFF", 3480, 4020);
    buildOption(TypeOC, "OCCAB", "OUTSIDE CORNER", "OCBUTTON", "OCBUTTOFF", 6480, 1620);
    buildOption(TypeCBE, "CBECAB", "CORNER/BLIND-END", "CBEBUTTON", "CBEBUTTOFF", 6480, 2220);
    buildOption(TypeSD, "SDCAB", "STACKED DRAWER", "SDBUTTON", "SDBUTTOFF", 6480, 2820);
}

// The work passed to the helper may be a method or a signal: ACCEPT and LOADCAB run methods of
// this class, while the other buttons pass the click straight on as a signal.
void SelectionScreen::buildButtons()
{
    const QFont buttonFont = orbeny::ProgramFont("Courier New", 9.75, true);
    auto button = [&](const char* name, const char* caption, const QRect& r, auto work) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setGeometry(r);
        b->setFont(buttonFont);
        b->setAutoDefault(false);
        orbeny::TakeFocusOnClick(b);
        connect(b, &QPushButton::clicked, this, work);
    };
    // The ampersand makes the next letter the Alt shortcut: A here, then L, E and X below. They
    // must stay different, since Qt only moves the focus, without a click, when two buttons share
    // one.
    button("ACCEPT", "&ACCEPT", TwipsRect(300, 4800, 2800, 420), &SelectionScreen::acceptClicked);
    button("LOADCAB", "&Load Saved Cabinet Data", TwipsRect(3480, 4800, 5700, 420),
           &SelectionScreen::loadSavedCabinetClicked);
    button("STANEDIT", "&Edit Cabinet Standards", TwipsRect(3480, 5340, 5700, 420),
           &SelectionScreen::standardsEditRequested);
    button("Accessories", "Accessories", TwipsRect(300, 5340, 2800, 420), &SelectionScreen::accessoriesRequested);
    button("EXIT", "E&XIT", TwipsRect(300, 5880, 2800, 420), &SelectionScreen::exitRequested);

    auto* manual = new orbeny::PictureButton(this);
    manual->setObjectName("SSCommand2");
    manual->setGeometry(TwipsRect(8280, 5880, 900, 720));
    manual->setPicture(ManualPicture(orbeny::Twips(600)));
    manual->setToolTip("Manual");
    manual->setAutoDefault(false);
    orbeny::TakeFocusOnClick(manual);
    connect(manual, &QPushButton::clicked, this, &SelectionScreen::manualRequested);
}

// In Qt a sibling created later lies on top, so the order lit, unlit, button is what keeps the
// button in front of its pictures. BASE at 300, 1620 gets a frame at 225, 1545 of 2850 by 525,
// which shows 75 twips on each side of the button.
void SelectionScreen::buildOption(Option option, const char* buttonName, const char* caption, const char* litName,
                                  const char* unlitName, int left, int top)
{
    OptionControls& c = options_[option];
    const QRect frameRect = TwipsRect(left - kFrameTwips, top - kFrameTwips, kOptionWidth + 2 * kFrameTwips,
                                      kOptionHeight + 2 * kFrameTwips);
    c.lit = new orbeny::Shape(this);
    c.lit->setObjectName(litName);
    c.lit->setGeometry(frameRect);
    c.lit->setBackColor(QColor(255, 255, 0));
    c.lit->setBorderColor(QColor(255, 128, 0));
    c.lit->setOpaque(true);
    c.unlit = new orbeny::Shape(this);
    c.unlit->setObjectName(unlitName);
    c.unlit->setGeometry(frameRect);
    c.unlit->setBackColor(QColor(64, 64, 64));
    c.unlit->setBorderColor(QColor(32, 32, 32));
    c.unlit->setOpaque(true);
    c.button = new QPushButton(caption, this);
    c.button->setObjectName(buttonName);
    c.button->setGeometry(TwipsRect(left, top, kOptionWidth, kOptionHeight));
    c.button->setFont(orbeny::ProgramFont("Courier New", 9.75, true));
    c.button->setAutoDefault(false);
    orbeny::TakeFocusOnClick(c.button);
    // The option is captured by value, because the parameter is gone by the time a click comes.
    connect(c.button, &QPushButton::clicked, this, [this, option] { optionClicked(option); });
}

bool SelectionScreen::isLit(Option option) const { return lit_[option]; }

// Only the bits change here. If a base-only type was lit, CabinetType keeps its code, and ACCEPT
// then asks for the type because typeChosen finds none lit. The callers follow with showOptions to
// bring the change to the screen.
void SelectionScreen::setBaseOnlyHidden(bool hidden)
{
    // Shown again or hidden, the base-only types are unlit.
    baseOnlyHidden_ = hidden;
    // This range, like those in optionClicked and typeChosen, relies on the type options standing
    // together in the enum from TypeS to TypeSD.
    for (int i = TypeS; i <= TypeSD; ++i)
        if (IsBaseOnly(Option(i))) lit_.reset(i);
}

// A hidden option loses its button and both pictures. Any other shows exactly one picture, so the
// unlit one, which lies on top, never covers a lit one.
void SelectionScreen::showOptions()
{
    for (int i = 0; i < OptionCount; ++i) {
        const OptionControls& c = options_[i];
        const bool hidden = baseOnlyHidden_ && IsBaseOnly(Option(i));
        c.button->setHidden(hidden);
        c.lit->setHidden(hidden || !lit_[i]);
        c.unlit->setHidden(hidden || lit_[i]);
    }
}

// The options of a group share one code, so lighting CUSTOM after STANDARD simply overwrites
// Standards with Custom. Unlighting writes None whatever the code holds, even if another lit type
// had set it.
void SelectionScreen::setCode(Option option, bool lit)
{
    ProgramState& s = state_;
    switch (option) {
    case Standard: s.DataSource = lit ? orbeny::DataSource::Standards : orbeny::DataSource::None; break;
    case Custom: s.DataSource = lit ? orbeny::DataSource::Custom : orbeny::DataSource::None; break;
    case Base: s.CabinetOrientation = lit ? orbeny::Orientation::Base : orbeny::Orientation::None; break;
    case Overhead: s.CabinetOrientation = lit ? orbeny::Orientation::Overhead : orbeny::Orientation::None; break;
    default: s.CabinetType = lit ? TypeOf(option) : orbeny::CabinetType::None; break;
    }
}

// The rivals of a newly lit option are unlit through their bits alone. Calling setCode for them
// would put None over the code just written. With BASE lit, a click on OVERHEAD sets the
// orientation to Overhead, clears BASE's bit, then unlights and hides the base-only types.
void SelectionScreen::optionClicked(Option option)
{
    // A second click takes the choice back and leaves the shared code at None. Only OVERHEAD has
    // more to undo, as it alone hides the base-only types.
    if (lit_[option]) {
        lit_.reset(option);
        setCode(option, false);
        if (option == Overhead) setBaseOnlyHidden(false);
        showOptions();
        return;
    }
    lit_.set(option);
    setCode(option, true);
    // Used by the type case alone, where setCode has left the orientation untouched.
    const bool base = state_.CabinetOrientation == orbeny::Orientation::Base;
    switch (option) {
    case Standard: lit_.reset(Custom); break;
    case Custom: lit_.reset(Standard); break;
    case Base:
        lit_.reset(Overhead);
        setBaseOnlyHidden(false);
        break;
    case Overhead:
        lit_.reset(Base);
        setBaseOnlyHidden(true);
        break;
    default:
        // Lighting a type unlights the other common types, and the other
        // base-only types too while the orientation is base.
        for (int i = TypeS; i <= TypeSD; ++i)
            if (i != option && (base || !IsBaseOnly(Option(i)))) lit_.reset(i);
        break;
    }
    showOptions();
}

// Codes left from the last cabinet cannot start a new one by themselves, because acceptClicked
// looks at the bits first.
void SelectionScreen::resetOptions()
{
    lit_.reset();
    baseOnlyHidden_ = false;
    showOptions();
}

bool SelectionScreen::typeChosen() const
{
    // The type is the one lit type option; a code that disagrees with it (the
    // option was lit and the code cleared by another option) is no choice.
    int litTypes = 0;
    Option litType = OptionCount;
    for (int i = TypeS; i <= TypeSD; ++i)
        if (isLit(Option(i))) {
            ++litTypes;
            litType = Option(i);
        }
    // Both tests are needed. With the orientation code at None, OUTSIDE CORNER and then STANDARD
    // stay lit together, and the count of 2 refuses. Unlighting OUTSIDE CORNER leaves a count of 1
    // but a code of None, so the comparison refuses. With no type lit, TypeOf(OptionCount) is None
    // and would match a cleared code if the count were not checked.
    return litTypes == 1 && state_.CabinetType == TypeOf(litType);
}

// Only the first missing choice is told, in the order orientation, source, type; the state is
// still untouched when any of these checks returns.
void SelectionScreen::acceptClicked()
{
    ProgramState& s = state_;
    if (!isLit(Base) && !isLit(Overhead)) {
        orbeny::ShowMessage(this, kMissingOrientation);
        return;
    }
    if (!isLit(Standard) && !isLit(Custom)) {
        orbeny::ShowMessage(this, kMissingSource);
        return;
    }
    if (!typeChosen()) {
        orbeny::ShowMessage(this, kMissingType);
        return;
    }

    // Both files are read before anything changes.
    const bool base = s.CabinetOrientation == orbeny::Orientation::Base;
    const bool standards = s.DataSource == orbeny::DataSource::Standards;
    // A base cabinet needs the base file alone, whichever its source. An overhead one needs both
    // files for STANDARDS but only the overhead file for CUSTOM, where baseStds is passed on as
    // constructed.
    orbeny::CabinetFileRecord baseStds, overheadStds;
    if (base || standards) {
        // ReadStandardsFile has already told the user of a failure, so the return needs no
        // message.
        const std::optional<orbeny::CabinetFileRecord> read = ReadStandardsFile(this, orbeny::BaseStandardsPath());
        if (!read)
            return;
        baseStds = *read;
    }
    if (!base) {
        const std::optional<orbeny::CabinetFileRecord> read = ReadStandardsFile(this, orbeny::OverheadStandardsPath());
        if (!read)
            return;
        overheadStds = *read;
    }

    s.LoadedFromFile = false;
    // A base cabinet passes null for the overhead record, since that file was not read.
    if (standards)
        TakeStandards(s, baseStds, base ? nullptr : &overheadStds);
    else
        TakeCustomStandards(s, baseStds, base ? nullptr : &overheadStds);
    // Emitted last because a directly connected receiver runs inside the emit and must find the
    // standards already in the state.
    emit cabinetStarted(standards);
}

void SelectionScreen::loadSavedCabinetClicked()
{
    // The dialog opens in the program folder, which becomes the current one.
    const std::filesystem::path startDir = orbeny::ProgramFolder::MakeVlwinCurrent();
    const std::optional<std::filesystem::path> chosen = orbeny::TheFileDialogs().openFile(
        this, "Open Cabinet", "Cabinets (*.cbd)|*.cbd", startDir, lastCabinetFile_, "cbd");
    if (!chosen)
        return;
    // Kept before the file is checked, so the next dialog is given this name even if the file is
    // refused.
    lastCabinetFile_ = orbeny::ShownPath(chosen->filename());

    // The file is checked before anything changes.
    const std::variant<orbeny::CabinetFileRecord, orbeny::NoSavedCabinet> read = orbeny::ReadSavedCabinet(*chosen);
    // The two refusals draw on different sources: an unreadable file is explained by the read
    // error and its path, a file that is no cabinet by the reason the reader gave.
    if (const auto* none = std::get_if<orbeny::NoSavedCabinet>(&read)) {
        if (none->why == orbeny::NoSavedCabinet::Why::Unreadable)
            orbeny::ShowMessage(this, orbeny::WithReason(kCabinetUnreadable,
                                                         orbeny::ReadErrorMessage(none->unread, *chosen)));
        else
            orbeny::ShowMessage(this, orbeny::WithReason(kNotACabinet, none->reason));
        return;
    }
    state_.LoadedFromFile = true;
    // The get cannot throw, as the variant's only other alternative has returned above.
    TakeSavedCabinet(state_, std::get<orbeny::CabinetFileRecord>(read));
    emit cabinetLoaded();
}

} // namespace vlwin
