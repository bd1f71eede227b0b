#include "main/frame/inputscreen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <filesystem>

#include "common/core/numbertext.h"
#include "common/core/programfolder.h"
#include "common/platform/clock.h"
#include "common/platform/filedialogs.h"
#include "common/platform/focus.h"
#include "common/platform/fonts.h"
#include "common/platform/messages.h"
#include "common/platform/printer.h"
#include "common/platform/scaling.h"
#include "common/platform/sendprintitems.h"
#include "common/platform/text.h"
#include "common/platform/windows.h"
#include "main/frame/core/cabinetsave.h"
#include "main/frame/frame.h"
#include "main/frame/jobnamedialog.h"

namespace vlwin {

// One of the yellow dimension lines of the face-frame picture, given by its
// two end points in twips as laid out.
class DimensionLine : public QWidget {
public:
    DimensionLine(const LineRow& row, QWidget* parent) : QWidget(parent)
    {
        setObjectName(QString::fromLatin1(row.name));
        const QPoint a(orbeny::Twips(row.x1), orbeny::Twips(row.y1));
        const QPoint b(orbeny::Twips(row.x2), orbeny::Twips(row.y2));
        const QRect box = QRect(a, b).normalized();
        // One pixel of margin round the line leaves room for its dark edge; a
        // straight horizontal or vertical line still needs one pixel of width.
        setGeometry(box.x() - 1, box.y() - 1, box.width() + 3, box.height() + 3);
        rising_ = (a.x() < b.x()) != (a.y() < b.y());
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The line runs between two corners of the box inside the margin,
        // whatever size the window gives the box.
        const QRect box = rect().adjusted(1, 1, -2, -2);
        const QPoint from = rising_ ? box.bottomLeft() : box.topLeft();
        const QPoint to = rising_ ? box.topRight() : box.bottomRight();
        // Yellow alone is lost on the light-grey panel; a dark edge keeps the
        // arrow readable.
        QPainter painter(this);
        painter.setPen(QPen(QColor::fromRgb(screencolour::kBackground), 3, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(from, to);
        painter.setPen(QPen(QColor::fromRgb(screencolour::kYellow), 1));
        painter.drawLine(from, to);
    }

private:
    bool rising_ = false;  // from bottom left to top right
};

namespace {

const QColor kWhite = QColor::fromRgb(screencolour::kWhite);
const QColor kLightGrey = QColor::fromRgb(screencolour::kLightGrey);
const QColor kDarkBlue(0, 0, 128);
const QColor kBlue(0, 0, 255);

const char* const kNotSaved = "THE CABINET COULD NOT BE SAVED.";

QFont Font(const FontSpec& spec)
{
    QFont font = orbeny::ProgramFont(QString::fromLatin1(spec.family), spec.size, spec.bold);
    font.setUnderline(spec.underline);
    return font;
}

void Fill(QWidget* widget, const QColor& colour)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const QRect& geometry,
                  const QColor& colour, const QFont& font)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// The names of a table cell: objectNames separated by blanks.
QStringList Names(const QString& text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QStringList Names(const char* text)
{
    return Names(QString::fromLatin1(text ? text : ""));
}

// The chains of an Enter list, each a list of names.
QList<QStringList> Chains(const char* text)
{
    QList<QStringList> chains;
    for (const QString& chain : QString::fromLatin1(text).split(QLatin1Char('|')))
        chains << chain.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return chains;
}

// The pictures of the two 3-D buttons.
QPixmap CalculatorPicture()
{
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(Qt::black);
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(3, 1, 17, 21);
    p.setBrush(QColor(160, 220, 160));
    p.drawRect(6, 3, 11, 5);
    p.setBrush(Qt::black);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) p.drawRect(6 + col * 4, 11 + row * 4, 2, 2);
    return picture;
}

QPixmap ManualPicture()
{
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(Qt::black);
    p.setBrush(QColor(0, 0, 160));
    p.drawRect(4, 2, 15, 19);
    p.setPen(Qt::white);
    p.setFont(orbeny::ProgramFont("Times New Roman", 11, true));
    p.drawText(QRect(4, 2, 15, 19), Qt::AlignCenter, QStringLiteral("?"));
    return picture;
}

} // namespace

// ---- building ---------------------------------------------------------------

InputScreen::InputScreen(Frame& frame, OwningScreenKind kind, const InputScreenLayout& layout,
                         std::vector<std::string> readBoxes)
    : QWidget(nullptr), frame_(frame), kind_(kind), layout_(layout), readBoxes_(std::move(readBoxes))
{
    setObjectName(QString::fromLatin1(layout.name));
    setWindowFlag(Qt::Window);
    setWindowTitle(QString::fromLatin1(layout.caption));
    Fill(this, QColor::fromRgb(layout.background));
    orbeny::ResizeTwips(this, layout.width, layout.height);

    buildDecoration();
    buildBoxes();
    buildPlacement();
    buildPicture();
    buildButtons();

    // A table that names a control the window does not have is a fault of
    // the program: it stops here, at the window's load, naming it.
    if (const QStringList missing = unresolvedNames(); !missing.isEmpty())
        qFatal("%s: the tables name no control %s", layout.name, qPrintable(missing.join(QLatin1String(", "))));

    const QStringList order = QString::fromLatin1(layout.tabOrder).split(QLatin1Char('|'));
    for (const QString& name : Names(order.value(0))) tabSequence_ << control(name.toStdString());
    for (const QString& name : Names(order.value(1))) tabTail_ << control(name.toStdString());
    applyTabSequence();

    orbeny::OnActivate(this, [this] { onActivate(); });
}

InputScreen::~InputScreen()
{
    // The focus layer must not run work on the boxes once the window goes.
    for (orbeny::NumericEntryBox* b : boxes_) {
        orbeny::DropFocusWork(b);
        disconnect(b, nullptr, this, nullptr);
    }
}

void InputScreen::buildDecoration()
{
    for (const DecorationRow& row : layout_.decoration) {
        const QRect geometry = orbeny::TwipsRect(row.left, row.top, row.width, row.height);
        const QColor colour = QColor::fromRgb(row.colour);
        QWidget* made = nullptr;
        switch (row.kind) {
        case DecorationRow::Kind::Label: {
            QLabel* label = MakeLabel(this, row.name, QString::fromLatin1(row.caption), geometry, colour,
                                      Font(row.font));
            if (row.centred) label->setAlignment(Qt::AlignCenter);
            if (row.strip) Fill(label, QColor::fromRgb(row.stripColour));
            made = label;
            break;
        }
        case DecorationRow::Kind::Panel: {
            auto* panel = new QWidget(this);
            panel->setObjectName(QString::fromLatin1(row.name));
            panel->setGeometry(geometry);
            Fill(panel, colour);
            made = panel;
            break;
        }
        case DecorationRow::Kind::Shape: {
            auto* shape = new orbeny::Shape(row.shape, this);
            shape->setObjectName(QString::fromLatin1(row.name));
            shape->setGeometry(geometry);
            shape->setBackColor(colour);
            shape->setOpaque(true);
            shape->setBorderColor(QColor::fromRgb(row.border));
            shape->setBorderWidth(row.borderWidth);
            shape->setFill(row.hatch, QColor::fromRgb(row.hatchColour));
            shape->setAttribute(Qt::WA_TransparentForMouseEvents);
            made = shape;
            break;
        }
        }
        controls_.add(made);
    }
}

void InputScreen::buildBoxes()
{
    const QFont font = Font(FontSpec{});
    ProgramState& s = state();
    std::vector<orbeny::EntryBoxRow> wiring;
    for (const BoxRow& row : layout_.boxes) {
        const bool id = row.mode == BoxMode::CabinetId;
        QLabel* label = MakeLabel(this, row.labelName, QString::fromLatin1(row.caption),
                                  orbeny::TwipsRect(row.labelLeft, row.labelTop, layout_.labelWidth, layout_.boxHeight),
                                  id ? kBlue : kDarkBlue, font);

        auto* box = new orbeny::NumericEntryBox(orbeny::TypingFlagRef(s.TypingStarted), this);
        box->setObjectName(QString::fromLatin1(row.name));
        box->setGeometry(orbeny::TwipsRect(row.left, row.top, layout_.boxWidth, layout_.boxHeight));
        box->setFont(font);
        box->setFrame(false);
        if (row.typingLimit > 0) box->setTypingLimit(row.typingLimit);
        box->setTabFollowsSuccessor(row.tabFollowsEnter);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, kWhite);
        palette.setColor(QPalette::Text, Qt::black);
        box->setPalette(palette);
        if (row.hiddenAsLaidOut) {
            label->setHidden(true);
            box->setHidden(true);
            box->setEnabled(false);
        }
        controls_.add(label);
        controls_.add(box);
        boxes_ << box;
        boxLabels_ << label;

        const auto mode = id ? orbeny::NumericEntryBox::Mode::PlainText
                          : row.mode == BoxMode::Float15 ? orbeny::NumericEntryBox::Mode::Float15
                                                         : orbeny::NumericEntryBox::Mode::Float;
        wiring.push_back({row.name, nullptr, row.keeps ? &(s.*row.keeps) : nullptr, mode});

        // The Enter order and the boxes' meaning follow the cabinet on screen;
        // both are settled before the box can be left.
        if (id) {
            cabinetId_ = box;
            connect(box, &orbeny::NumericEntryBox::focusGained, this, [this] { updateEntryRules(); });
        } else {
            connect(box, &orbeny::NumericEntryBox::focusGained, this, [this, &row] {
                updateEntryRules();
                setPartsLit(&row, true);
            });
            connect(box, &orbeny::NumericEntryBox::left, this, [this] { setPartsLit(nullptr, false); });
        }
    }
    unwiredBoxes_ = orbeny::WireEntryBoxes(controls_, wiring);
}

void InputScreen::buildPlacement()
{
    const PlacementLayout* p = layout_.placement;
    if (!p) return;
    const QFont font = Font(FontSpec{});

    placementStrip_ = new orbeny::Shape(this);
    placementStrip_->setObjectName(QStringLiteral("Shape2"));
    placementStrip_->setGeometry(orbeny::TwipsRect(p->stripLeft, p->stripTop, p->stripWidth, p->stripHeight));
    placementStrip_->setBackColor(kLightGrey);
    placementStrip_->setOpaque(true);
    placementStrip_->setBorderWidth(0);
    placementStrip_->setAttribute(Qt::WA_TransparentForMouseEvents);
    placementCaption_ = MakeLabel(this, "CP", QStringLiteral("CORNER PLACEMENT"),
                                  orbeny::TwipsRect(p->captionLeft, p->captionTop, p->captionWidth, p->captionHeight),
                                  kBlue, font);
    Fill(placementCaption_, kLightGrey);
    leftCheck_ = new QCheckBox(QStringLiteral("LEFT"), this);
    leftCheck_->setObjectName(QStringLiteral("LEFTCHECK"));
    leftCheck_->setGeometry(orbeny::TwipsRect(p->leftLeft, p->leftTop, p->leftWidth, p->leftHeight));
    rightCheck_ = new QCheckBox(QStringLiteral("RIGHT"), this);
    rightCheck_->setObjectName(QStringLiteral("RIGHTCHECK"));
    rightCheck_->setGeometry(orbeny::TwipsRect(p->rightLeft, p->rightTop, p->rightWidth, p->rightHeight));
    for (QCheckBox* check : {leftCheck_, rightCheck_}) {
        check->setFont(font);
        Fill(check, kLightGrey);
        // Otherwise the box fills with the style's button colour, a pale
        // patch on the grey strip.
        check->setBackgroundRole(QPalette::Window);
        orbeny::TakeFocusOnClick(check);
    }
    showPlacementRow(false);
    // At most one side is ticked; a tick set by the program unticks the other
    // box just as a click does. Both may be unticked.
    connect(leftCheck_, &QCheckBox::toggled, this, [this](bool on) {
        if (on) rightCheck_->setChecked(false);
    });
    connect(rightCheck_, &QCheckBox::toggled, this, [this](bool on) {
        if (on) leftCheck_->setChecked(false);
    });
    for (QWidget* w : {static_cast<QWidget*>(placementStrip_), static_cast<QWidget*>(placementCaption_),
                       static_cast<QWidget*>(leftCheck_), static_cast<QWidget*>(rightCheck_)})
        controls_.add(w);
}

void InputScreen::buildPicture()
{
    for (const PartRow& row : layout_.parts) {
        auto* shape = new orbeny::Shape(orbeny::Shape::Kind::Rectangle, this);
        shape->setObjectName(QString::fromLatin1(row.name));
        shape->setGeometry(orbeny::TwipsRect(row.left, row.top, row.width, row.height));
        shape->setBorderColor(Qt::black);
        shape->setBorderWidth(row.border ? 1 : 0);
        shape->setBackColor(row.opening ? kLightGrey : kWhite);
        shape->setOpaque(!row.opening);
        shape->setAttribute(Qt::WA_TransparentForMouseEvents);
        controls_.add(shape);
        parts_ << shape;
    }
    printMark_ = controls_.get<orbeny::Shape>(layout_.printMark);
    saveMark_ = controls_.get<orbeny::Shape>(layout_.saveMark);
    for (const LineRow& row : layout_.lines) {
        auto* line = new DimensionLine(row, this);
        line->setHidden(true);
        controls_.add(line);
        lines_ << line;
    }
}

void InputScreen::buildButtons()
{
    for (const ButtonRow& row : layout_.buttons) {
        const bool picture = row.action == ScreenAction::Calculator || row.action == ScreenAction::Manual;
        QPushButton* button = nullptr;
        if (picture) {
            auto* b = new orbeny::PictureButton(QString::fromLatin1(row.caption), this);
            const bool calculator = row.action == ScreenAction::Calculator;
            b->setPicture(calculator ? CalculatorPicture() : ManualPicture());
            const QString tip = calculator ? QStringLiteral("Calculator") : QStringLiteral("Manual");
            b->setToolTip(tip);
            b->setAccessibleName(tip);
            button = b;
        } else {
            button = new QPushButton(QString::fromLatin1(row.caption), this);
            button->setFont(Font(row.font));
        }
        button->setObjectName(QString::fromLatin1(row.name));
        button->setGeometry(orbeny::TwipsRect(row.left, row.top, row.width, row.height));
        orbeny::TakeFocusOnClick(button);
        const ScreenAction action = row.action;
        connect(button, &QPushButton::clicked, this, [this, action] { run(action); });
        if (action == ScreenAction::ProduceCutList) produceCutList_ = button;
        if (action == ScreenAction::SaveCabinet) saveCabinet_ = button;
        controls_.add(button);
    }
}

void InputScreen::run(ScreenAction action)
{
    switch (action) {
    case ScreenAction::ProduceCutList: produceCutList(); break;
    case ScreenAction::ViewElevation: viewElevation(); break;
    case ScreenAction::SaveCabinet: saveCabinetClick(); break;
    case ScreenAction::NewCabinet: newCabinet(); break;
    case ScreenAction::Exit: frame_.askQuitModal(); break;
    case ScreenAction::Calculator: frame_.startCalculator(); break;
    case ScreenAction::Manual: frame_.showManual(); break;
    }
}

// ---- state, boxes, placement ---------------------------------------------------

const ProgramState& InputScreen::state() const { return frame_.state(); }
ProgramState& InputScreen::state() { return frame_.state(); }

std::string InputScreen::todayText() { return orbeny::ToCp1252(orbeny::ShortDateText()); }

QWidget* InputScreen::control(const std::string& objectName) const
{
    QWidget* found = controls_.find(objectName);
    if (!found) qFatal("%s: no control %s", layout_.name, objectName.c_str());
    return found;
}

orbeny::NumericEntryBox* InputScreen::box(const QString& objectName) const
{
    auto* found = controls_.get<orbeny::NumericEntryBox>(objectName.toStdString());
    if (!found) qFatal("%s: no box %s", layout_.name, qPrintable(objectName));
    return found;
}

std::string InputScreen::boxText(const QString& objectName) const { return box(objectName)->cpText(); }

std::string InputScreen::cabinetIdText() const { return cabinetId_->cpText(); }

void InputScreen::setBoxText(const QString& objectName, const std::string& text)
{
    box(objectName)->setText(orbeny::FromCp1252(text));
}

void InputScreen::clearBoxes()
{
    for (orbeny::NumericEntryBox* b : boxes_) b->clear();
}

void InputScreen::fillBoxes(bool loaded)
{
    const ProgramState& s = state();
    for (int i = 0; i < boxes_.size(); ++i) {
        const BoxRow& row = layout_.boxes[std::size_t(i)];
        if (row.mode == BoxMode::CabinetId)
            boxes_[i]->setText(orbeny::FromCp1252(loaded ? s.LoadedCabinetId : std::string()));
        else if (row.fill)
            boxes_[i]->setText(orbeny::FromCp1252(!loaded && row.blankOnStart ? std::string()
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

void InputScreen::setPlacement(bool left, bool right)
{
    if (!leftCheck_) return;
    // Ticking a box runs its click work, which unticks the other one.
    if (left) leftCheck_->setChecked(true);
    if (right) rightCheck_->setChecked(true);
    if (!left) leftCheck_->setChecked(false);
    if (!right) rightCheck_->setChecked(false);
}

void InputScreen::showCornerDepth(bool shown)
{
    control("CORNLABEL")->setHidden(!shown);
    QWidget* depth = control("CCDPTH");
    depth->setHidden(!shown);
    depth->setEnabled(shown);
}

void InputScreen::useAlternateCaptions(bool alternate)
{
    for (int i = 0; i < boxLabels_.size(); ++i) {
        const BoxRow& row = layout_.boxes[std::size_t(i)];
        boxLabels_[i]->setText(QString::fromLatin1(alternate && row.altCaption ? row.altCaption : row.caption));
    }
}

void InputScreen::showPlacementRow(bool shown, const QString& caption)
{
    if (!placementCaption_) return;
    if (!caption.isEmpty()) placementCaption_->setText(caption);
    for (QWidget* w : {static_cast<QWidget*>(placementCaption_), static_cast<QWidget*>(leftCheck_),
                       static_cast<QWidget*>(rightCheck_), static_cast<QWidget*>(placementStrip_)})
        w->setHidden(!shown);
}

// ---- Enter and tab orders, highlight --------------------------------------------

const EnterList* InputScreen::enterList(orbeny::DataSource source) const
{
    const orbeny::CabinetType type = state().CabinetType;
    for (const EnterList& list : layout_.enterLists)
        if (list.source == source && (list.types.empty() || list.types.contains(type))) return &list;
    return nullptr;
}

void InputScreen::applyEnterList(const EnterList* list, bool sourceDependentStay)
{
    for (orbeny::NumericEntryBox* b : boxes_) b->setSuccessor(nullptr);
    if (list)
        for (const QStringList& chain : Chains(list->chains))
            for (int i = 0; i + 1 < chain.size(); ++i)
                if (controls_.get<orbeny::NumericEntryBox>(chain[i].toStdString()))
                    orbeny::SetSuccessor(controls_, chain[i].toLatin1().constData(), chain[i + 1].toLatin1().constData());
    if (sourceDependentStay)
        for (const QString& name : Names(layout_.sourceDependentBoxes))
            orbeny::SetSuccessor(controls_, name.toLatin1().constData(), nullptr);
}

void InputScreen::updateEntryRules()
{
    using orbeny::DataSource;
    const DataSource source = state().DataSource;
    if (source == DataSource::Standards)
        applyEnterList(enterList(DataSource::Standards), false);
    else
        // A data source other than standards and custom keeps the custom order
        // but leaves the focus in the boxes whose Enter depends on the source.
        applyEnterList(enterList(DataSource::Custom), source != DataSource::Custom);
}

void InputScreen::moveTabHead(const EnterList& list)
{
    const QStringList head = Chains(list.chains).value(0);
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
    for (int i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void InputScreen::setPartsLit(const BoxRow* row, bool lit)
{
    auto apply = [this](QWidget* part, bool on) {
        if (auto* shape = qobject_cast<orbeny::Shape*>(part)) {
            const PartRow& layout = layout_.parts[std::size_t(parts_.indexOf(shape))];
            if (layout.opening)
                shape->setOpaque(on); // shows its light grey
            else
                shape->setBackColor(on ? kLightGrey : kWhite);
        } else {
            part->setHidden(!on);
        }
    };
    // Whatever is lit goes out first: only the focused box's part shows.
    for (QWidget* part : lit_) apply(part, false);
    lit_.clear();
    if (!lit || !row) return;
    const char* parts = alternateLayout() && row->altHighlight ? row->altHighlight : row->highlight;
    for (const QString& name : Names(parts)) {
        QWidget* part = control(name.toStdString());
        apply(part, true);
        lit_ << part;
    }
}

QStringList InputScreen::litParts() const
{
    QStringList names;
    for (const orbeny::Shape* shape : parts_)
        if (lit_.contains(const_cast<orbeny::Shape*>(shape))) names << shape->objectName();
    for (const DimensionLine* line : lines_)
        if (lit_.contains(const_cast<DimensionLine*>(line))) names << line->objectName();
    return names;
}

QStringList InputScreen::unresolvedNames() const
{
    QStringList missing;
    auto need = [&missing](const QString& name, bool resolves) {
        if (!resolves && !missing.contains(name)) missing << name;
    };
    auto isBox = [this](const QString& name) {
        return controls_.get<orbeny::NumericEntryBox>(name.toStdString()) != nullptr;
    };
    // A face-frame part or dimension line of the picture.
    auto isPart = [this](const QString& name) {
        for (const PartRow& part : layout_.parts)
            if (name == QLatin1String(part.name)) return true;
        for (const LineRow& line : layout_.lines)
            if (name == QLatin1String(line.name)) return true;
        return false;
    };
    auto isControl = [this](const QString& name) { return controls_.find(name.toStdString()) != nullptr; };

    for (const QString& name : unwiredBoxes_) need(name, false);
    for (const char* mark : {layout_.printMark, layout_.saveMark})
        need(QString::fromLatin1(mark), isPart(QString::fromLatin1(mark)));
    for (const BoxRow& row : layout_.boxes)
        for (const char* parts : {row.highlight, row.altHighlight})
            for (const QString& name : Names(parts)) need(name, isPart(name));
    for (const QString& name : Names(QString::fromLatin1(layout_.tabOrder).remove(QLatin1Char('|'))))
        need(name, isControl(name));
    for (const EnterList& list : layout_.enterLists)
        for (const QStringList& chain : Chains(list.chains))
            for (const QString& name : chain) need(name, isControl(name));
    for (const QString& name : Names(layout_.sourceDependentBoxes)) need(name, isBox(name));
    for (const std::string& name : readBoxes_) need(QString::fromStdString(name), isBox(QString::fromStdString(name)));
    return missing;
}

// ---- activation, requests, buttons ----------------------------------------------

void InputScreen::onActivate()
{
    const ProgramState& s = state();
    emit cutListListRestored();
    if (s.DataSource == orbeny::DataSource::Standards)
        if (const EnterList* list = enterList(orbeny::DataSource::Standards)) moveTabHead(*list);
    activateForCabinet();
    updateEntryRules();
}

void InputScreen::requestPrint(const std::vector<std::string>& lines)
{
    // The mark shows while the list prints, as the user has always seen it.
    printMark_->setBorderWidth(2);
    orbeny::GiveFocus(cabinetId_);
    sendPrintout(cutListPrintout(lines));
    printMark_->setBorderWidth(1);
}

void InputScreen::sendPrintout(const std::vector<orbeny::PrintItem>& items)
{
    orbeny::Printer& printer = orbeny::ThePrinter();
    printer.setDocumentName(QStringLiteral("cutlist"), orbeny::FromCp1252(cabinetIdText()));
    // What is printed up to a failure goes out as it is.
    orbeny::PrintReportingFailure(items, printer, orbeny::OnPrinterFailure::EndDocument, this);
}

void InputScreen::saveCabinetClick()
{
    if (const std::optional<Refusal> refusal = prepareSave()) {
        showRefusal(*refusal);
        return;
    }
    const QString folder = QFile::decodeName(orbeny::ProgramFolder::Vlwin().string().c_str());
    const std::optional<std::filesystem::path> chosen = orbeny::TheFileDialogs().saveFile(
        this, QStringLiteral("Save Cabinet"), QStringLiteral("Cabinets (*.cbd)|*.cbd"), folder,
        orbeny::FromCp1252(ProposedCabinetFileName(cabinetIdText())), true, QStringLiteral("cbd"));
    if (!chosen) {
        // Cancelled: nothing is saved.
        orbeny::GiveFocus(saveCabinet_);
        return;
    }
    requestSave(*chosen);
}

void InputScreen::requestSave(const std::filesystem::path& file)
{
    saveMark_->setBorderWidth(2);
    orbeny::GiveFocus(cabinetId_);
    writeSavedCabinet(file);
    saveMark_->setBorderWidth(1);
}

void InputScreen::writeSavedCabinet(const std::filesystem::path& file)
{
    ProgramState& s = state();
    if (s.LoadedFromFile && frame_.jobNameDialog()->ask() == JobNameDialog::Answer::Cancelled)
        return;  // the user changed his mind: nothing is written

    // Built on a copy: a failed save leaves the window's record, the job name
    // and any existing file as they were.
    orbeny::CabinetFileRecord record = frame_.savedRecord(kind_);
    std::string jobName = s.JobName;
    std::string runJobName = s.JobName;
    if (!frame_.jobNameDialog()->keepsOriginalJobName()) {
        const std::filesystem::path standards = orbeny::BaseStandardsPath();
        const orbeny::CabinetRecordResult base = orbeny::ReadCabinetRecord(standards, orbeny::CreateIfMissing::Yes);
        if (!base.ok) {
            orbeny::ShowMessage(this, orbeny::WithDiskTrouble(QString::fromLatin1(kNotSaved), base.errorNumber,
                                                              standards.parent_path()));
            return;
        }
        record = base.record;
        // The record gets the template's bytes; the run goes on with their text.
        jobName = TemplateJobName(base.record);
        runJobName = base.record.JobName.Text();
    }
    fillSavedRecord(record, jobName);

    const orbeny::FileResult written = orbeny::WriteCabinetRecord(file, record);
    if (!written.ok) {
        orbeny::ShowMessage(this, orbeny::WithDiskTrouble(QString::fromLatin1(kNotSaved), written.errorNumber,
                                                          file.parent_path()));
        return;
    }
    frame_.savedRecord(kind_) = record;
    s.JobName = runJobName;
}

void InputScreen::newCabinet()
{
    emit cutListListRestored();
    frame_.showSelection(this);
}

void InputScreen::showRefusal(const Refusal& refusal)
{
    orbeny::ShowRefusal(this, refusal);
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

void InputScreen::handOverCutList(const ProducedCutList& list)
{
    emit cutListProduced(list);
}

void InputScreen::viewElevation()
{
    // Before anything is checked, so a refused request still passes it on.
    emit elevationStarted(windowState());
    if (const std::optional<ElevationDrawing> drawing = drawElevation(ElevationOutput::Screen))
        emit elevationDrawn(*drawing);
}

std::optional<ElevationDrawing> InputScreen::drawElevation(ElevationOutput output)
{
    ElevationTarget target;
    target.output = output;
    if (target.isPrinter()) {
        const orbeny::Printer& printer = orbeny::ThePrinter();
        target.ScaleWidth = printer.scaleWidth();
        target.ScaleHeight = printer.scaleHeight();
    }
    ElevationResult result = elevationFor(target);
    if (const auto* refusal = std::get_if<Refusal>(&result)) {
        showRefusal(*refusal);
        return std::nullopt;
    }
    return std::get<ElevationDrawing>(std::move(result));
}

void InputScreen::closeEvent(QCloseEvent* event)
{
    if (frame_.endOnQuitRequest(event))
        return;
    if (!frame_.handingOver()) frame_.askQuitFromCloseHandler();
    event->accept();
}

} // namespace vlwin
