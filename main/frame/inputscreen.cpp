/*
 * Drives an input form built from tables, keeping its entry boxes, Enter order, tab order and
 * picture highlights in step with the program state. Construction builds the controls, checks the
 * names in the tables, wires the signals and then sets the tab order. From then on a box gaining
 * the focus refreshes the Enter order and lights its parts, while a button click goes through
 * run(), which serves a request or emits a signal. A position in the box list is also the position
 * of that box's table row and label, and the loops here rely on it.
 */
#include "main/frame/inputscreen.h"

#include <QLabel>
#include <QPushButton>

#include "common/core/numbertext.h"
#include "common/platform/clock.h"
#include "common/platform/focus.h"
#include "common/platform/messages.h"
#include "common/platform/text.h"
#include "common/platform/windows.h"

namespace vlwin {

// Members are initialised in the order the header declares them, and ui_ has to come before print_
// and save_: button() searches ui_.buttons to find the button handed to save_. The layout and the
// state are held by reference, so both must outlive the window.
InputScreen::InputScreen(const ScreenContext& context, const InputScreenLayout& layout,
                         const std::vector<std::string>& readBoxes)
    : state_(context.state)
    , layout_(layout)
    , ui_(BuildInputScreen(this, layout, context.state))
    , print_(ui_.printMark, ui_.cabinetId)
    , save_(ui_.saveMark, ui_.cabinetId, button(ScreenAction::SaveCabinet), context.state, context.savedRecord,
            context.askJobName)
    , elevation_([this](const ElevationTarget& target) { return elevationFor(target); },
                 [this](const Refusal& refusal) { showRefusal(refusal); })
{
    // A table that names a control the window does not have is a fault of
    // the program: it stops here, at the window's load, naming it.
    if (const QStringList missing = UnresolvedNames(layout, ui_, readBoxes); !missing.isEmpty())
        qFatal("%s: the tables name no control %s", layout.name, qPrintable(missing.join(QLatin1String(", "))));
    wireControls();
    // Names before the bar can be moved later by moveTabHead(); those after it stay at the end.
    // value() gives an empty string when the table has no bar.
    const QStringList order = QString::fromLatin1(layout.tabOrder).split(QLatin1Char('|'));
    for (const QString& name : TableNames(order.value(0))) tabSequence_ << control(name.toStdString());
    for (const QString& name : TableNames(order.value(1))) tabTail_ << control(name.toStdString());
    applyTabSequence();
    orbeny::OnActivate(this, [this] { onActivate(); });
}

InputScreen::~InputScreen()
{
    // The focus layer must not run work on the boxes once the window goes.
    for (orbeny::NumericEntryBox* b : ui_.boxes) {
        orbeny::DropFocusWork(b);
        // The boxes are child widgets, deleted by the base class after this class's members are
        // gone. A signal from one at that point would run lambdas that use lit_ and ui_.
        disconnect(b, nullptr, this, nullptr);
    }
}

void InputScreen::wireControls()
{
    // The Enter order and the boxes' meaning follow the cabinet on screen;
    // both are settled before a box can be left.
    for (int i = 0; i < ui_.boxes.size(); ++i) {
        orbeny::NumericEntryBox* box = ui_.boxes[i];
        // Points into the layout table rather than at a local copy, so the handler can use it long
        // after the loop has ended.
        const BoxRow* row = &layout_.boxes[std::size_t(i)];
        // The cabinet ID box lights no part of the picture, so it has nothing to put out when it
        // is left.
        if (box == ui_.cabinetId) {
            connect(box, &orbeny::NumericEntryBox::focusGained, this, [this] { updateEntryRules(); });
            continue;
        }
        connect(box, &orbeny::NumericEntryBox::focusGained, this, [this, row] {
            updateEntryRules();
            setPartsLit(row, true);
        });
        connect(box, &orbeny::NumericEntryBox::left, this, [this] { setPartsLit(nullptr, false); });
    }
    // The action is copied into the lambda by an init capture, because a structured binding cannot
    // be captured by its plain name before C++20.
    for (const auto& [button, action] : ui_.buttons)
        connect(button, &QPushButton::clicked, this, [this, action = action] { run(action); });
}

void InputScreen::run(ScreenAction action)
{
    switch (action) {
    case ScreenAction::ProduceCutList: produceCutList(); break;
    case ScreenAction::ViewElevation: viewElevation(); break;
    // prepareSave() goes first because a refusal has to stop the save before serve() starts. The
    // signal follows only when serve() returns true.
    case ScreenAction::SaveCabinet:
        if (const std::optional<Refusal> refusal = prepareSave())
            showRefusal(*refusal);
        else if (save_.serve([this](orbeny::CabinetFileRecord& r, const std::string& job) { fillSavedRecord(r, job); }))
            emit cabinetSaved();
        break;
    // The argument is evaluated before the signal goes out, so the screen's own newCabinet() work
    // is done by the time a receiver hears of it.
    case ScreenAction::NewCabinet: emit newCabinetRequested(newCabinet()); break;
    case ScreenAction::Exit: emit exitRequested(); break;
    case ScreenAction::Calculator: emit calculatorRequested(); break;
    case ScreenAction::Manual: emit manualRequested(); break;
    }
}

// Gives the first button carrying the action, or null when the tables have none.
QPushButton* InputScreen::button(ScreenAction action) const
{
    for (const auto& [button, its] : ui_.buttons)
        if (its == action) return button;
    return nullptr;
}

std::string InputScreen::todayText() { return orbeny::ToCp1252(orbeny::ShortDateText()); }

QWidget* InputScreen::control(const std::string& objectName) const
{
    QWidget* found = ui_.index.find(objectName);
    if (!found) qFatal("%s: no control %s", layout_.name, objectName.c_str());
    return found;
}

orbeny::NumericEntryBox* InputScreen::box(const QString& objectName) const
{
    auto* found = ui_.index.get<orbeny::NumericEntryBox>(objectName.toStdString());
    if (!found) qFatal("%s: no box %s", layout_.name, qPrintable(objectName));
    return found;
}

std::string InputScreen::boxText(const QString& objectName) const { return box(objectName)->cpText(); }

void InputScreen::setBoxText(const QString& objectName, const std::string& text)
{
    box(objectName)->setText(orbeny::FromCp1252(text));
}

void InputScreen::clearBoxes()
{
    for (orbeny::NumericEntryBox* b : ui_.boxes) b->clear();
}

void InputScreen::fillBoxes(bool loaded)
{
    const ProgramState& s = state();
    for (int i = 0; i < ui_.boxes.size(); ++i) {
        // The ID box takes the loaded ID or goes empty. A row with a fill member shows that number
        // from the state, except that blankOnStart empties it when nothing was loaded. A row with
        // neither keeps the text it had.
        const BoxRow& row = layout_.boxes[std::size_t(i)];
        if (row.mode == BoxMode::CabinetId)
            ui_.boxes[i]->setText(orbeny::FromCp1252(loaded ? s.LoadedCabinetId : std::string()));
        else if (row.fill)
            ui_.boxes[i]->setText(orbeny::FromCp1252(!loaded && row.blankOnStart ? std::string()
                                                                              : orbeny::NumberText(s.*row.fill)));
    }
}

void InputScreen::startCabinet(bool standards)
{
    if (standards)
        fillBoxes(false);
    else
        clearBoxes();
    onStartCabinet(standards);
}

void InputScreen::loadCabinet()
{
    fillBoxes(true);
    onLoadCabinet();
}

void InputScreen::onStartCabinet(bool) {}
void InputScreen::onLoadCabinet() {}
void InputScreen::activateForCabinet() {}
bool InputScreen::alternateLayout() const { return false; }

void InputScreen::showCornerDepth(bool shown)
{
    control("CORNLABEL")->setHidden(!shown);
    QWidget* depth = control("CCDPTH");
    depth->setHidden(!shown);
    // A box laid out hidden also starts disabled, so showing it without enabling it would leave it
    // unusable.
    depth->setEnabled(shown);
}

// A row without an alternate caption falls back to its normal one, so calling this with false
// restores the captions as laid out.
void InputScreen::useAlternateCaptions(bool alternate)
{
    for (int i = 0; i < ui_.boxLabels.size(); ++i) {
        const BoxRow& row = layout_.boxes[std::size_t(i)];
        ui_.boxLabels[i]->setText(QString::fromLatin1(alternate && row.altCaption ? row.altCaption : row.caption));
    }
}

// ---- Enter and tab orders, highlight --------------------------------------------

const EnterList* InputScreen::enterList(orbeny::DataSource source) const
{
    const orbeny::CabinetType type = state().CabinetType;
    // The first match in table order wins, and an empty type set matches any type. A list for
    // particular types must therefore stand before a general one for the same source.
    for (const EnterList& list : layout_.enterLists)
        if (list.source == source && (list.types.empty() || list.types.contains(type))) return &list;
    return nullptr;
}

void InputScreen::applyEnterList(const EnterList* list, bool sourceDependentStay)
{
    // Old links are cleared first, or those of the previous type or source would survive. A chain
    // A, B, C then links A to B and B to C, and C is left without a successor. A name that is no
    // entry box can be a target but gets no link of its own.
    for (orbeny::NumericEntryBox* b : ui_.boxes) b->setSuccessor(nullptr);
    if (list)
        for (const QStringList& chain : EnterChains(list->chains))
            for (int i = 0; i + 1 < chain.size(); ++i)
                if (ui_.index.get<orbeny::NumericEntryBox>(chain[i].toStdString()))
                    orbeny::SetSuccessor(ui_.index, chain[i].toLatin1().constData(), chain[i + 1].toLatin1().constData());
    // Must come after the chains, since it takes away links they have just set.
    if (sourceDependentStay)
        for (const QString& name : TableNames(layout_.sourceDependentBoxes))
            orbeny::SetSuccessor(ui_.index, name.toLatin1().constData(), nullptr);
}

void InputScreen::updateEntryRules()
{
    // A box that holds another quantity in the alternate layout (a depth in
    // place of a count) reads and takes it as that one does.
    const bool alternate = alternateLayout();
    for (int i = 0; i < ui_.boxes.size(); ++i) {
        const BoxRow& row = layout_.boxes[std::size_t(i)];
        if (!row.altMode && !row.altTypingLimit) continue;
        orbeny::NumericEntryBox* b = ui_.boxes[i];
        const auto mode = EntryMode(alternate && row.altMode ? *row.altMode : row.mode);
        // This runs on each focus change, so the mode is set only when it differs. Leaving the
        // alternate layout brings back the row's own mode the same way.
        if (b->mode() != mode) orbeny::SetEntryMode(b, mode, row.keeps ? &(state_.*row.keeps) : nullptr);
        b->setTypingLimit(alternate && row.altTypingLimit ? *row.altTypingLimit : row.typingLimit);
    }
    using orbeny::DataSource;
    const DataSource source = state().DataSource;
    if (source == DataSource::Standards)
        applyEnterList(enterList(DataSource::Standards), false);
    else
        // A data source other than standards and custom keeps the custom order
        // but leaves the focus in the boxes whose Enter depends on the source.
        applyEnterList(enterList(DataSource::Custom), source != DataSource::Custom);
}

// Brings the first Enter chain to the front of the tab order; its first name is not moved. With
// the sequence A, B, C, D and the chain A, D, B, D goes to position 1 and B to position 2, which
// gives A, D, B, C. The bound keeps the insertion inside a shorter sequence.
void InputScreen::moveTabHead(const EnterList& list)
{
    const QStringList head = EnterChains(list.chains).value(0);
    for (int position = 1; position < head.size(); ++position) {
        QWidget* moved = control(head[position].toStdString());
        tabSequence_.removeAll(moved);
        tabSequence_.insert(qBound(0, position, int(tabSequence_.size())), moved);
    }
    applyTabSequence();
}

void InputScreen::applyTabSequence()
{
    const QList<QWidget*> chain = tabSequence_ + tabTail_;
    // setTabOrder() places the second widget right after the first, so the pairs must be set from
    // front to back.
    for (int i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void InputScreen::setPartsLit(const BoxRow* row, bool lit)
{
    auto apply = [this](QWidget* part, bool on) {
        if (auto* shape = qobject_cast<orbeny::Shape*>(part)) {
            // indexOf() would give -1 for a shape that is not a picture part. The constructor's
            // name check prevents that by admitting only parts and dimension lines as highlights.
            const PartRow& layout = layout_.parts[std::size_t(ui_.parts.indexOf(shape))];
            if (layout.opening)
                shape->setOpaque(on); // shows its light grey
            else
                shape->setBackColor(QColor::fromRgb(on ? screencolour::kLightGrey : screencolour::kWhite));
        } else {
            part->setHidden(!on);
        }
    };
    // Whatever is lit goes out first: only the focused box's part shows.
    for (QWidget* part : lit_) apply(part, false);
    lit_.clear();
    if (!lit || !row) return;
    const char* parts = alternateLayout() && row->altHighlight ? row->altHighlight : row->highlight;
    for (const QString& name : TableNames(parts)) {
        QWidget* part = control(name.toStdString());
        apply(part, true);
        lit_ << part;
    }
}

// ---- activation and requests -------------------------------------------------------

void InputScreen::onActivate()
{
    emit cutListListRestored();
    // With other data sources the tab order stays as it was last set.
    if (state().DataSource == orbeny::DataSource::Standards)
        if (const EnterList* list = enterList(orbeny::DataSource::Standards)) moveTabHead(*list);
    // Comes before the entry rules so that they read whatever state or layout this hook has
    // changed.
    activateForCabinet();
    updateEntryRules();
}

AfterNewCabinet InputScreen::newCabinet()
{
    emit cutListListRestored();
    return AfterNewCabinet::KeepWindow;
}

void InputScreen::showRefusal(const Refusal& refusal)
{
    orbeny::ShowRefusal(this, refusal);
    // The name is tested first because control() stops the program on one it cannot find.
    if (!refusal.focusBox.empty()) orbeny::GiveFocus(control(refusal.focusBox));
}

void InputScreen::startCutList()
{
    // Minimised or maximised like the screen; being active is not a state to copy.
    emit cutListStarted(windowState() & ~Qt::WindowActive);
}

void InputScreen::refuseCutList(const CutListRefusal& refused)
{
    if (refused.clearsList) emit cutListCleared();
    showRefusal(refused.refusal);
}

void InputScreen::viewElevation()
{
    // Before anything is checked, so a refused request still passes it on.
    emit elevationStarted(windowState());
    // An empty result needs no message here, as elevation_ was given showRefusal() at
    // construction.
    if (const std::optional<ElevationDrawing> drawing = elevation_.serve(ElevationOutput::Screen))
        emit elevationDrawn(*drawing);
}

} // namespace vlwin
