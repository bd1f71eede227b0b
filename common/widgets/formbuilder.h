#pragma once
// Windows laid out from tables. Each row gives a control's kind, objectName,
// caption, place in twips (left, top, width, height, laid out at 15 twips per
// pixel; inside a container, relative to it) and look; BuildForm makes
// the controls in row order and hands each one to the window's typed pointer.
//
//   const orbeny::FormRow rows[] = {
//       {Kind::Label, "Label1", "Cabinet Files", {120, 765, 1905, 270}, kCaptionLook},
//       {Kind::Button, "ADDSINGLE", "ADD", {4230, 1425, 1200, 290}, kButtonLook, &addSingle_},
//       {Kind::Placed, "NEWJOBNAME", nullptr, {6360, 4935, 2685, 315}, kBoxLook, jobNameBox_},
//   };
//   orbeny::BuildForm(this, rows);
#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <concepts>
#include <functional>
#include <optional>
#include <span>

class QPainter;
class QRect;

namespace orbeny {

// A colour as the layouts write it: &H00BBGGRR.
struct BgrColor {
    unsigned bgr = 0;
    QColor colour() const;
};

struct ControlLook {
    const char* font = "MS Sans Serif";  // mapped to this system's fonts (fonts.h)
    double points = 8.25;
    bool bold = false;
    std::optional<BgrColor> text = std::nullopt;  // none: the style's colour
    std::optional<BgrColor> back = std::nullopt;  // none: the style's (a label is transparent)
    bool centred = false;   // labels and text boxes
    bool bordered = false;  // labels and panels
};

struct TwipRect {
    int left = 0, top = 0, width = 0, height = 0;
};

enum class ControlKind {
    Label,          // QLabel
    Caption,        // orbeny::FittingLabel (widgets.h): shows its whole text, in the row's room where it must
    Button,         // QPushButton; takes the focus when clicked (Enter presses it: focus.h)
    PictureButton,  // orbeny::PictureButton, as Button
    Option,         // orbeny::OptionButton (optionbuttons.h), no caption of its own
    List,           // QListWidget, one selected line
    Panel,          // a QFrame that holds other rows (its colour fills it)
    Placed,         // made by the window before building: only placed and styled
};

// Where a built control goes: a window's member pointer (made by the
// builder), or a control the window made itself (Placed rows).
class ControlSlot {
public:
    ControlSlot() = default;
    template <std::derived_from<QWidget> T>
    ControlSlot(T** member)
        : store_([member](QWidget* built) { *member = static_cast<T*>(built); }),
          accepts_([](QWidget* built) { return qobject_cast<T*>(built) != nullptr; })
    {
    }
    template <std::derived_from<QWidget> T>
    ControlSlot(T* existing) : existing_(existing)
    {
    }

    QWidget* existing() const { return existing_; }
    // False when the built control is not of the member's type (a table fault).
    bool store(QWidget* built) const;

private:
    std::function<void(QWidget*)> store_;
    std::function<bool(QWidget*)> accepts_;
    QWidget* existing_ = nullptr;
};

struct FormRow {
    ControlKind kind;
    const char* name;
    const char* caption;  // nullptr: none
    TwipRect place;
    ControlLook look = {};
    ControlSlot slot = {};
    QWidget* container = nullptr;  // nullptr: the window itself
    // Caption rows: the room, holding the place, that a text too long for the
    // place may take (none: the place alone).
    TwipRect room = {};
};

// Makes (or takes) every row's control, names it, places and styles it. A row
// whose slot does not fit its kind, or a Placed row without its control, is a
// fault of the table and stops the program.
void BuildForm(QWidget* window, std::span<const FormRow> rows);

// The fixed client size of a window laid out in twips.
void FixTwipsSize(QWidget* window, int widthTwips, int heightTwips);

// The window's back colour.
void SetBackColour(QWidget* window, BgrColor colour);

// The window's fore colour: the text of its controls that set none of their own.
void SetForeColour(QWidget* window, BgrColor colour);

// Tab order of the controls, in the order given.
void SetTabOrder(const QList<QWidget*>& controls);

// The heading band of the accessories' windows across a window 9495 twips
// wide: two hatched halves (Shape10, Shape11) under a rounded plate (Shape9)
// that carries the title (Label3, "Courier New" 12 bold) and the subtitle
// (Label4, "Courier New" 9.75).
void AddTitleBand(QWidget* window, const char* title, const char* subtitle);

// The height of the title band.
inline constexpr int kTitleBandTwips = 615;

// The title band's two hatched halves across `band`, the left one up to
// `middle`: a window wider than its band draws them under it, out to its
// edges.
void PaintTitleBandHalves(QPainter& painter, const QRect& band, int middle);

}  // namespace orbeny
