/*
 * Turns tables of rows into placed and styled child widgets, and draws the hatched title band. For
 * each row BuildForm makes or takes a control, checks and fills its slot, then names, places and
 * styles it, so a window's pointers are set once BuildForm returns. Qt's parent ownership frees
 * the controls with their window. AddTitleBand builds the band from widgets, its labels through
 * BuildForm, while PaintTitleBandHalves paints the same two halves directly; both share the band
 * colours.
 */
#include "common/widgets/formbuilder.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "common/platform/focus.h"
#include "common/platform/fonts.h"
#include "common/widgets/optionbuttons.h"
#include "common/platform/scaling.h"
#include "common/widgets/widgets.h"

namespace orbeny {

// Red is the lowest byte, the reverse of the usual RRGGBB: 0x00404000 gives red 0, green 64, blue
// 64.
QColor BgrColor::colour() const { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

bool ControlSlot::store(QWidget* built) const
{
    // An empty slot, or one holding an existing control, has nothing to fill and counts as stored.
    if (!store_)
        return true;
    // The type check must come first: store_ casts with static_cast, which checks nothing.
    if (!accepts_(built))
        return false;
    store_(built);
    return true;
}

namespace {

QAbstractButton* CommandButton(QPushButton* button)
{
    // Without this, a button in a dialog could become the default one, pressed by Enter from
    // another control.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    TakeFocusOnClick(button);
    return button;
}

// The parent owns the new control. Returns null for Placed, which BuildForm does not send here.
// Caption, Option and List ignore the row's caption at this point.
QWidget* Make(const FormRow& row, QWidget* parent)
{
    const QString caption = row.caption ? QString::fromLatin1(row.caption) : QString();
    switch (row.kind) {
    case ControlKind::Label: return new QLabel(caption, parent);
    case ControlKind::Caption: return new FittingLabel(parent);
    case ControlKind::Button: return CommandButton(new QPushButton(caption, parent));
    case ControlKind::PictureButton: return CommandButton(new PictureButton(caption, parent));
    case ControlKind::Option: {
        auto* option = new OptionButton(parent);
        TakeFocusOnClick(option);
        return option;
    }
    case ControlKind::List: {
        auto* list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setFocusPolicy(Qt::StrongFocus);
        return list;
    }
    case ControlKind::Panel: return new QFrame(parent);
    case ControlKind::Placed: break;
    }
    return nullptr;
}

void ApplyLook(QWidget* control, const ControlLook& look)
{
    if (look.font)
        control->setFont(ProgramFont(QString::fromLatin1(look.font), look.points, look.bold));
    // Starts from the control's present palette, so colours the look leaves out stay as they are.
    QPalette palette = control->palette();
    if (look.text) {
        const QColor colour = look.text->colour();
        // Labels, text boxes and lists, and buttons draw their text with different palette roles,
        // so all three are set.
        palette.setColor(QPalette::WindowText, colour);
        palette.setColor(QPalette::Text, colour);
        palette.setColor(QPalette::ButtonText, colour);
    }
    if (look.back) {
        const QColor colour = look.back->colour();
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::Base, colour);
        palette.setColor(QPalette::Button, colour);
        // A label paints no background of its own unless this is on.
        control->setAutoFillBackground(true);
    }
    control->setPalette(palette);

    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setAlignment(look.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
        box->setAlignment(look.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    // QLabel is a QFrame too, so labels get their border here. Lists are also frames, but as
    // scroll areas they keep the style's own.
    if (auto* frame = qobject_cast<QFrame*>(control); frame && !qobject_cast<QAbstractScrollArea*>(control)) {
        frame->setFrameShape(look.bordered ? QFrame::Box : QFrame::NoFrame);
        frame->setLineWidth(1);
    }
}

}  // namespace

void BuildForm(QWidget* window, std::span<const FormRow> rows)
{
    for (const FormRow& row : rows) {
        // The container pointer is copied when the table is written, so the container must exist
        // by then; a slot filled by an earlier row of the same table comes too late.
        QWidget* parent = row.container ? row.container : window;
        QWidget* control = row.kind == ControlKind::Placed ? row.slot.existing() : Make(row, parent);
        if (!control)
            qFatal("%s: row %s has no control", qPrintable(window->objectName()), row.name);
        // setParent moves a control to (0, 0) of its new parent, so it must come before
        // setGeometry.
        if (control->parentWidget() != parent)
            control->setParent(parent);
        if (!row.slot.store(control))
            qFatal("%s: row %s does not fit its slot", qPrintable(window->objectName()), row.name);
        control->setObjectName(QString::fromLatin1(row.name));
        const QRect place = TwipsRect(row.place.left, row.place.top, row.place.width, row.place.height);
        control->setGeometry(place);
        ApplyLook(control, row.look);
        // Make gave this kind no text; it is set here, once font, place and room are known.
        if (auto* caption = qobject_cast<FittingLabel*>(control)) {
            caption->setPlace(place, TwipsRect(row.room.left, row.room.top, row.room.width, row.room.height));
            if (row.caption) caption->setText(QString::fromLatin1(row.caption));
        }
    }
}

void FixTwipsSize(QWidget* window, int widthTwips, int heightTwips)
{
    window->setFixedSize(Twips(widthTwips), Twips(heightTwips));
}

void SetBackColour(QWidget* window, BgrColor colour)
{
    // A child widget does not paint its Window colour by itself, so the palette alone would not
    // show.
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour.colour());
    window->setPalette(palette);
}

void SetForeColour(QWidget* window, BgrColor colour)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::WindowText, colour.colour());
    window->setPalette(palette);
}

void SetTabOrder(const QList<QWidget*>& controls)
{
    // Qt links tab stops in pairs: A, B, C becomes A to B, then B to C. An empty or single-entry
    // list changes nothing.
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

namespace {

const QColor kBandDark(64, 64, 64);
const QColor kBandHatch(128, 128, 128);

}  // namespace

// Later siblings lie on top, so the order is halves, plate, labels. Rows passed to BuildForm after
// this call would lie over the band.
void AddTitleBand(QWidget* window, const char* title, const char* subtitle)
{
    const QColor& dark = kBandDark;
    auto band = [&](const char* name, int left, Qt::BrushStyle style) {
        auto* shape = new Shape(Shape::Kind::Rectangle, window);
        shape->setObjectName(QString::fromLatin1(name));
        shape->setGeometry(TwipsRect(left, 0, 4747, kTitleBandTwips));
        shape->setBorderWidth(0);
        shape->setOpaque(true);
        shape->setBackColor(dark);
        shape->setFill(style, kBandHatch);
    };
    band("Shape10", 0, Qt::BDiagPattern);
    // Starts where the first half ends; together they cover 9494 of the 9495 twips.
    band("Shape11", 4747, Qt::FDiagPattern);
    auto* plate = new Shape(Shape::Kind::RoundedRectangle, window);
    plate->setObjectName(QStringLiteral("Shape9"));
    // Centred on the band: 3060 + 3375 / 2 is 4747.5, half of 9495.
    plate->setGeometry(TwipsRect(3060, 25, 3375, 570));
    plate->setBorderWidth(2);
    plate->setOpaque(true);
    plate->setBackColor(dark);

    // The two labels overlap by 45 twips (110 + 255 is 365, the second starts at 320). They have
    // no back colour, so neither hides the other's text.
    const BgrColor light{0x00E0E0E0};
    const FormRow rows[] = {
        {ControlKind::Label, "Label3", title, {3542, 110, 2415, 255}, {"Courier New", 12, true, light, {}, true}},
        {ControlKind::Label, "Label4", subtitle, {3542, 320, 2415, 255}, {"Courier New", 9.75, false, light, {}, true}},
    };
    BuildForm(window, rows);
}

void PaintTitleBandHalves(QPainter& painter, const QRect& band, int middle)
{
    const QRect left(band.left(), band.top(), middle - band.left(), band.height());
    // QRect::right() is the last column inside, hence the + 1: a band from 0, 700 wide, has
    // right() 699, and with middle 350 this half is 350 wide.
    const QRect right(middle, band.top(), band.right() + 1 - middle, band.height());
    for (const auto& [half, style] : {std::pair{left, Qt::BDiagPattern}, std::pair{right, Qt::FDiagPattern}}) {
        painter.fillRect(half, kBandDark);
        // A hatch brush paints just its lines, so the dark fill has to go under it first.
        painter.fillRect(half, QBrush(kBandHatch, style));
    }
}

}  // namespace orbeny
