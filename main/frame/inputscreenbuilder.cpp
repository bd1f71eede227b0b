/*
 * Turns a screen's layout tables into live widgets and checks that the names in those tables can
 * be resolved. A Builder creates the controls group by group, and the order matters because a
 * later sibling is drawn over an earlier one. It collects them in a ScreenControls: an index by
 * name, plus lists of boxes, labels and parts that keep the order of their table rows, so that
 * callers can go from a widget to its row by position. The widgets are children of the window,
 * which deletes them. UnresolvedNames() is meant to run on the finished controls, before anything
 * looks names up.
 */
#include "main/frame/inputscreenbuilder.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "common/platform/focus.h"
#include "common/platform/fonts.h"
#include "common/platform/scaling.h"
#include "main/frame/core/programstate.h"

namespace vlwin {

namespace {

// One of the yellow dimension lines of the face-frame picture, given by its
// two end points in twips as laid out.
class DimensionLine : public QWidget {
public:
    DimensionLine(const LineRow& row, QWidget* parent) : QWidget(parent)
    {
        setObjectName(QString::fromLatin1(row.name));
        const QPoint a(orbeny::Twips(row.x1), orbeny::Twips(row.y1));
        const QPoint b(orbeny::Twips(row.x2), orbeny::Twips(row.y2));
        // A QRect made from two points includes both, so a line from (10,20) to (40,20) gives a
        // box 31 wide and 1 high. With the margin the widget becomes 34 by 4, placed at (9,19).
        const QRect box = QRect(a, b).normalized();
        // One pixel of margin round the line leaves room for its dark edge; a
        // straight horizontal or vertical line still needs one pixel of width.
        setGeometry(box.x() - 1, box.y() - 1, box.width() + 3, box.height() + 3);
        // Y grows downwards, so the line rises when x and y run in opposite directions: (10,40) to
        // (30,20) rises, (10,20) to (30,40) falls. For a horizontal or vertical line the answer
        // does not matter, as the box is then one pixel high or wide and both diagonals coincide.
        rising_ = (a.x() < b.x()) != (a.y() < b.y());
        // The widget covers the whole rectangle round the line, which would otherwise take clicks
        // meant for what lies beneath.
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
        // Drawn second, so that one pixel of yellow lies on the three dark ones and leaves a dark
        // pixel on each side.
        painter.setPen(QPen(QColor::fromRgb(screencolour::kYellow), 1));
        painter.drawLine(from, to);
    }

private:
    bool rising_ = false;  // from bottom left to top right
};

const QColor kWhite = QColor::fromRgb(screencolour::kWhite);
const QColor kLightGrey = QColor::fromRgb(screencolour::kLightGrey);
// For the captions of ordinary boxes; the cabinet ID and the corner placement use kBlue.
const QColor kDarkBlue(0, 0, 128);
const QColor kBlue(0, 0, 255);

QFont Font(const FontSpec& spec)
{
    QFont font = orbeny::ProgramFont(QString::fromLatin1(spec.family), spec.size, spec.bold);
    font.setUnderline(spec.underline);
    return font;
}

void Fill(QWidget* widget, const QColor& colour)
{
    // A child widget does not paint its own background by default, so the palette colour alone
    // would not show.
    widget->setAutoFillBackground(true);
    // Starts from the widget's present palette, so a text colour set earlier by MakeLabel()
    // survives the fill.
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
    // The keys start at x 6, 10 and 14 and at y 11, 15 and 19. With its outline a rectangle of
    // size 2 covers three pixels, which leaves a gap of one between keys and ends inside the body.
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
    // The pen also colours text, so it changes from black to white once the cover's outline is
    // drawn.
    p.setPen(Qt::white);
    p.setFont(orbeny::ProgramFont("Times New Roman", 11, true));
    p.drawText(QRect(4, 2, 15, 19), Qt::AlignCenter, QStringLiteral("?"));
    return picture;
}

// Builds one window's controls from its tables, in stacking order.
class Builder {
public:
    Builder(QWidget* window, const InputScreenLayout& layout, ProgramState& state)
        : window_(window), layout_(layout), state_(state)
    {
    }
    // Decoration comes first so that the working controls lie above its panels and shapes. Call
    // this once per Builder, since the result is moved out at the end.
    ScreenControls build()
    {
        window_->setObjectName(QString::fromLatin1(layout_.name));
        // Makes the widget a window of its own even when it has a parent.
        window_->setWindowFlag(Qt::Window);
        window_->setWindowTitle(QString::fromLatin1(layout_.caption));
        Fill(window_, QColor::fromRgb(layout_.background));
        orbeny::ResizeTwips(window_, layout_.width, layout_.height);
        buildDecoration();
        buildBoxes();
        buildPlacement();
        buildPicture();
        buildButtons();
        // A member is not moved implicitly on return, so the move is spelled out.
        return std::move(c_);
    }

private:
    void buildDecoration();
    void buildBoxes();
    void buildPlacement();
    void buildPicture();
    void buildButtons();

    QWidget* window_;
    const InputScreenLayout& layout_;
    ProgramState& state_;
    ScreenControls c_;
};

void Builder::buildDecoration()
{
    for (const DecorationRow& row : layout_.decoration) {
        const QRect geometry = orbeny::TwipsRect(row.left, row.top, row.width, row.height);
        // The same column serves as text colour for a label and as background for a panel or
        // shape.
        const QColor colour = QColor::fromRgb(row.colour);
        QWidget* made = nullptr;
        switch (row.kind) {
        case DecorationRow::Kind::Label: {
            QLabel* label = MakeLabel(window_, row.name, QString::fromLatin1(row.caption), geometry, colour,
                                      Font(row.font));
            if (row.centred) label->setAlignment(Qt::AlignCenter);
            // Comes after MakeLabel(), which has set the text colour that the strip's fill keeps.
            if (row.strip) Fill(label, QColor::fromRgb(row.stripColour));
            made = label;
            break;
        }
        case DecorationRow::Kind::Panel: {
            auto* panel = new QWidget(window_);
            panel->setObjectName(QString::fromLatin1(row.name));
            panel->setGeometry(geometry);
            Fill(panel, colour);
            made = panel;
            break;
        }
        case DecorationRow::Kind::Shape: {
            auto* shape = new orbeny::Shape(row.shape, window_);
            shape->setObjectName(QString::fromLatin1(row.name));
            shape->setGeometry(geometry);
            shape->setBackColor(colour);
            shape->setOpaque(true);
            shape->setBorderColor(QColor::fromRgb(row.border));
            shape->setBorderWidth(row.borderWidth);
            shape->setFill(row.hatch, QColor::fromRgb(row.hatchColour));
            // Decoration must not take mouse clicks from the controls around it.
            shape->setAttribute(Qt::WA_TransparentForMouseEvents);
            made = shape;
            break;
        }
        }
        c_.index.add(made);
    }
}

void Builder::buildBoxes()
{
    const QFont font = Font(FontSpec{});
    ProgramState& s = state_;
    std::vector<orbeny::EntryBoxRow> wiring;
    for (const BoxRow& row : layout_.boxes) {
        // The row's mode, not its name, marks the cabinet ID box, which then gets the brighter
        // caption and becomes c_.cabinetId.
        const bool id = row.mode == BoxMode::CabinetId;
        QLabel* label = MakeLabel(window_, row.labelName, QString::fromLatin1(row.caption),
                                  orbeny::TwipsRect(row.labelLeft, row.labelTop, layout_.labelWidth, layout_.boxHeight),
                                  id ? kBlue : kDarkBlue, font);

        auto* box = new orbeny::NumericEntryBox(orbeny::TypingFlagRef(s.TypingStarted), window_);
        box->setObjectName(QString::fromLatin1(row.name));
        box->setGeometry(orbeny::TwipsRect(row.left, row.top, layout_.boxWidth, layout_.boxHeight));
        box->setFont(font);
        box->setFrame(false);
        // A limit of 0 leaves the box with the limit it was created with.
        if (row.typingLimit > 0) box->setTypingLimit(row.typingLimit);
        box->setTabFollowsSuccessor(row.tabFollowsEnter);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, kWhite);
        palette.setColor(QPalette::Text, Qt::black);
        box->setPalette(palette);
        if (row.hiddenAsLaidOut) {
            label->setHidden(true);
            box->setHidden(true);
            // Disabled as well as hidden; whoever shows the box later must enable it too, as
            // showCornerDepth() does.
            box->setEnabled(false);
        }
        c_.index.add(label);
        c_.index.add(box);
        // Box and label are appended in the same pass for each row, hidden or not. Skipping one
        // would shift the positions that InputScreen uses to pair them with layout.boxes.
        c_.boxes << box;
        c_.boxLabels << label;

        // Where the row names a member to keep the value in, this passes the address of that
        // member in the program state, not a copy.
        wiring.push_back({row.name, nullptr, row.keeps ? &(s.*row.keeps) : nullptr, EntryMode(row.mode)});

        if (id) c_.cabinetId = box;
    }
    // Wiring works by name through the index, so it waits until the boxes are in it. The names it
    // returns are reported by UnresolvedNames().
    c_.unwiredBoxes = orbeny::WireEntryBoxes(c_.index, wiring);
}

void Builder::buildPlacement()
{
    const PlacementLayout* p = layout_.placement;
    // A layout without corner placement leaves the row's pointers unset, and PlacementRow's
    // methods then do nothing.
    if (!p) return;
    const QFont font = Font(FontSpec{});
    PlacementRow& row = c_.placement;
    // Created before the caption and the check boxes, so that it lies behind them.
    row.strip = new orbeny::Shape(window_);
    row.strip->setObjectName(QStringLiteral("Shape2"));
    row.strip->setGeometry(orbeny::TwipsRect(p->stripLeft, p->stripTop, p->stripWidth, p->stripHeight));
    row.strip->setBackColor(kLightGrey);
    row.strip->setOpaque(true);
    row.strip->setBorderWidth(0);
    row.strip->setAttribute(Qt::WA_TransparentForMouseEvents);
    row.caption = MakeLabel(window_, "CP", QStringLiteral("CORNER PLACEMENT"),
                            orbeny::TwipsRect(p->captionLeft, p->captionTop, p->captionWidth, p->captionHeight),
                            kBlue, font);
    Fill(row.caption, kLightGrey);
    row.left = new QCheckBox(QStringLiteral("LEFT"), window_);
    row.left->setObjectName(QStringLiteral("LEFTCHECK"));
    row.left->setGeometry(orbeny::TwipsRect(p->leftLeft, p->leftTop, p->leftWidth, p->leftHeight));
    row.right = new QCheckBox(QStringLiteral("RIGHT"), window_);
    row.right->setObjectName(QStringLiteral("RIGHTCHECK"));
    row.right->setGeometry(orbeny::TwipsRect(p->rightLeft, p->rightTop, p->rightWidth, p->rightHeight));
    // Runs once for each direction, so that either box can untick the other.
    for (const auto& boxes : {std::pair(row.left, row.right), std::pair(row.right, row.left)}) {
        QCheckBox* const check = boxes.first;
        QCheckBox* const other = boxes.second;
        check->setFont(font);
        Fill(check, kLightGrey);
        // Otherwise the box fills with the style's button colour, a pale
        // patch on the grey strip.
        check->setBackgroundRole(QPalette::Window);
        orbeny::TakeFocusOnClick(check);
        // A tick, by a click or by the program, unticks the other box; both
        // may be unticked.
        QObject::connect(check, &QCheckBox::toggled, other, [other](bool on) {
            // Unticking makes the other box emit toggled(false), which its own handler ignores, so
            // the two cannot set each other off without end.
            if (on) other->setChecked(false);
        });
    }
    // The row starts hidden, and the empty caption keeps the text given above.
    row.show(false, QString());
    for (QWidget* w : {static_cast<QWidget*>(row.strip), static_cast<QWidget*>(row.caption),
                       static_cast<QWidget*>(row.left), static_cast<QWidget*>(row.right)})
        c_.index.add(w);
}

void Builder::buildPicture()
{
    for (const PartRow& row : layout_.parts) {
        auto* shape = new orbeny::Shape(orbeny::Shape::Kind::Rectangle, window_);
        shape->setObjectName(QString::fromLatin1(row.name));
        shape->setGeometry(orbeny::TwipsRect(row.left, row.top, row.width, row.height));
        shape->setBorderColor(Qt::black);
        shape->setBorderWidth(row.border ? 1 : 0);
        shape->setBackColor(row.opening ? kLightGrey : kWhite);
        // An opening already has its light grey but is transparent until setPartsLit() makes it
        // opaque. Other parts are opaque white and light up by changing colour.
        shape->setOpaque(!row.opening);
        shape->setAttribute(Qt::WA_TransparentForMouseEvents);
        c_.index.add(shape);
        // Must keep the order of layout.parts, because setPartsLit() finds a part's row by its
        // position in this list.
        c_.parts << shape;
    }
    // The two marks are themselves parts of the picture, so they can be looked up only once the
    // parts are in the index.
    c_.printMark = c_.index.get<orbeny::Shape>(layout_.printMark);
    c_.saveMark = c_.index.get<orbeny::Shape>(layout_.saveMark);
    for (const LineRow& row : layout_.lines) {
        auto* line = new DimensionLine(row, window_);
        // Hidden until a box whose highlight names the line gets the focus; being made after the
        // parts, it is drawn over them.
        line->setHidden(true);
        c_.index.add(line);
    }
}

void Builder::buildButtons()
{
    for (const ButtonRow& row : layout_.buttons) {
        const bool picture = row.action == ScreenAction::Calculator || row.action == ScreenAction::Manual;
        QPushButton* button = nullptr;
        if (picture) {
            auto* b = new orbeny::PictureButton(QString::fromLatin1(row.caption), window_);
            const bool calculator = row.action == ScreenAction::Calculator;
            b->setPicture(calculator ? CalculatorPicture() : ManualPicture());
            const QString tip = calculator ? QStringLiteral("Calculator") : QStringLiteral("Manual");
            b->setToolTip(tip);
            // The picture carries no words, so the tip also serves as the name for screen readers.
            b->setAccessibleName(tip);
            button = b;
        } else {
            button = new QPushButton(QString::fromLatin1(row.caption), window_);
            button->setFont(Font(row.font));
        }
        button->setObjectName(QString::fromLatin1(row.name));
        button->setGeometry(orbeny::TwipsRect(row.left, row.top, row.width, row.height));
        orbeny::TakeFocusOnClick(button);
        // wireControls() connects the buttons from this list, and InputScreen::button() searches
        // it by action.
        c_.buttons << qMakePair(button, row.action);
        c_.index.add(button);
    }
}

} // namespace

// The method can be const, and so be called on InputScreen's const ui_, because it changes the
// widgets and not the pointers to them. An empty caption leaves the present text.
void PlacementRow::show(bool shown, const QString& newCaption) const
{
    if (!caption) return;
    if (!newCaption.isEmpty()) caption->setText(newCaption);
    for (QWidget* w : {static_cast<QWidget*>(caption), static_cast<QWidget*>(left), static_cast<QWidget*>(right),
                       static_cast<QWidget*>(strip)})
        w->setHidden(!shown);
}

void PlacementRow::tick(bool leftTicked, bool rightTicked) const
{
    if (!left) return;
    // Ticking a box runs its click work, which unticks the other one.
    if (leftTicked) left->setChecked(true);
    // Ticking comes before unticking, and the second tick wins: with both arguments true, LEFT is
    // ticked and then unticked again by RIGHT, so RIGHT alone remains. With both false the last
    // two steps clear the row.
    if (rightTicked) right->setChecked(true);
    if (!leftTicked) left->setChecked(false);
    if (!rightTicked) right->setChecked(false);
}

orbeny::NumericEntryBox::Mode EntryMode(BoxMode mode)
{
    using Mode = orbeny::NumericEntryBox::Mode;
    switch (mode) {
    case BoxMode::CabinetId: return Mode::PlainText;
    case BoxMode::Float: return Mode::Float;
    case BoxMode::Float15: return Mode::Float15;
    case BoxMode::Count: return Mode::Count;
    }
    // Reached only by a value outside the enumerators. Without a default label a compiler can warn
    // when a new mode is not handled above.
    return Mode::Float;
}

ScreenControls BuildInputScreen(QWidget* window, const InputScreenLayout& layout, ProgramState& state)
{
    return Builder(window, layout, state).build();
}

// Lists, once each and in the order found, the table names that do not resolve; an empty list
// means the tables fit the window. Each column is checked for the kind of control its user needs,
// not just for a name that exists.
QStringList UnresolvedNames(const InputScreenLayout& layout, const ScreenControls& controls,
                            const std::vector<std::string>& readBoxes)
{
    QStringList missing;
    auto need = [&missing](const QString& name, bool resolves) {
        if (!resolves && !missing.contains(name)) missing << name;
    };
    auto isBox = [&controls](const QString& name) {
        return controls.index.get<orbeny::NumericEntryBox>(name.toStdString()) != nullptr;
    };
    // A face-frame part or dimension line of the picture.
    auto isPart = [&layout](const QString& name) {
        for (const PartRow& part : layout.parts)
            if (name == QLatin1String(part.name)) return true;
        for (const LineRow& line : layout.lines)
            if (name == QLatin1String(line.name)) return true;
        return false;
    };
    auto isControl = [&controls](const QString& name) { return controls.index.find(name.toStdString()) != nullptr; };

    for (const QString& name : controls.unwiredBoxes) need(name, false);
    // The marks are looked up as shapes of the picture, so an ordinary control of that name would
    // not do.
    for (const char* mark : {layout.printMark, layout.saveMark})
        need(QString::fromLatin1(mark), isPart(QString::fromLatin1(mark)));
    for (const BoxRow& row : layout.boxes)
        for (const char* parts : {row.highlight, row.altHighlight})
            for (const QString& name : TableNames(parts)) need(name, isPart(name));
    // The bar is removed without a substitute, so the table needs a separator beside it: A|B would
    // be looked up as the single name AB.
    for (const QString& name : TableNames(QString::fromLatin1(layout.tabOrder).remove(QLatin1Char('|'))))
        need(name, isControl(name));
    // Any control will do here, because a chain may lead to one that is no entry box;
    // applyEnterList() gives such a control no successor.
    for (const EnterList& list : layout.enterLists)
        for (const QStringList& chain : EnterChains(list.chains))
            for (const QString& name : chain) need(name, isControl(name));
    for (const QString& name : TableNames(layout.sourceDependentBoxes)) need(name, isBox(name));
    // boxText() stops the program on an unknown name, so checking these now moves that stop from
    // the middle of a computation to the loading of the window.
    for (const std::string& name : readBoxes) need(QString::fromStdString(name), isBox(QString::fromStdString(name)));
    return missing;
}

} // namespace vlwin
