#pragma once
// The tables an input screen of vlwin325 is laid out from (InputScreenLayout)
// and how their cells name controls. Positions are in twips as laid out at
// 15 twips per pixel. See main/base/basescreen.cpp for a screen's tables.

#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

#include "common/core/selectioncodes.h"
#include "common/widgets/widgets.h"
#include "main/frame/core/programstate.h"

namespace vlwin {

// The colours the screens share: the window, white parts and boxes, yellow
// captions and arrows, the light grey of panels and lit parts.
namespace screencolour {
inline constexpr QRgb kBackground = qRgb(0, 64, 64);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kYellow = qRgb(255, 255, 0);
inline constexpr QRgb kLightGrey = qRgb(192, 192, 192);
} // namespace screencolour

// The dimension arrows of the face-frame pictures, as their lines are named.
inline constexpr const char* kHeightArrowLines = "Line1 Line2 Line3 Line4 Line5 Line6 Line7";
inline constexpr const char* kLengthArrowLines = "Line8 Line9 Line10 Line11 Line12 Line13 Line14";

struct FontSpec {
    const char* family = "Courier New";
    double size = 9.75;
    bool bold = true;
    bool underline = false;
};

// A label, a filled panel or a shape that no code touches, in stacking order
// (later rows lie on top).
struct DecorationRow {
    enum class Kind { Label, Panel, Shape };
    Kind kind;
    const char* name;
    const char* caption; // labels
    int left, top, width, height;
    QRgb colour;         // label: its text; panel and shape: the fill
    FontSpec font = {};  // labels
    bool centred = false;
    bool strip = false;  // a label on a strip of `stripColour`
    QRgb stripColour = 0;
    // Shapes: the outline and a hatch over the fill.
    orbeny::Shape::Kind shape = orbeny::Shape::Kind::Rectangle;
    QRgb border = 0;
    int borderWidth = 1;
    Qt::BrushStyle hatch = Qt::NoBrush;
    QRgb hatchColour = 0;
};

// How a box reads and writes its text when it is left.
enum class BoxMode {
    CabinetId, // the cabinet ID: text as typed; its focus serves the requests
    Float,     // a size rounded to a 32-bit float (7 significant digits)
    Float15,   // a size kept in double precision (15 significant digits)
    Count,     // a count (no foot or inch mark) rounded to a 32-bit float
};

// An entry box with its label.
struct BoxRow {
    const char* name;
    const char* labelName;
    const char* caption;
    int left, top;           // the box
    int labelLeft, labelTop; // its label
    int typingLimit;         // 0: none
    BoxMode mode = BoxMode::Float;
    // The program-wide value the box keeps when it is left; nullptr: none.
    float ConstructionStandards::*keeps = nullptr;
    // What ACCEPT's standards path and loading write into the box (its
    // NumberText); nullptr: they do not fill it. The cabinet-ID box takes the
    // loaded cabinet's ID.
    float ProgramState::*fill = nullptr;
    bool blankOnStart = false;  // ACCEPT's standards path empties it instead
    // The face-frame parts and dimension lines lit while the box has the focus
    // (objectNames separated by blanks), and in the screen's alternate layout.
    const char* highlight = "";
    const char* altHighlight = nullptr; // nullptr: as highlight
    const char* altCaption = nullptr;   // nullptr: as caption
    // What the box holds in the alternate layout; none: as mode, typingLimit.
    std::optional<BoxMode> altMode = std::nullopt;
    std::optional<int> altTypingLimit = std::nullopt;
    bool tabFollowsEnter = false;       // Tab moves like Enter
    bool hiddenAsLaidOut = false;       // hidden and disabled until a start shows it
};

// The placement row of corner and blind-end cabinets: a strip, the caption CP
// and the exclusive check boxes LEFTCHECK and RIGHTCHECK, hidden as laid out.
struct PlacementLayout {
    int stripLeft, stripTop, stripWidth, stripHeight;
    int captionLeft, captionTop, captionWidth, captionHeight;
    int leftLeft, leftTop, leftWidth, leftHeight;
    int rightLeft, rightTop, rightWidth, rightHeight;
};

// A shape of the face-frame picture: a frame part (white, opaque; lit light
// grey) or an opening (light grey, transparent; lit opaque).
struct PartRow {
    const char* name;
    int left, top, width, height;
    bool opening = false;
    bool border = true;
};

// A yellow dimension line, hidden as laid out: its end points.
struct LineRow {
    const char* name;
    int x1, y1, x2, y2;
};

enum class ScreenAction { ProduceCutList, ViewElevation, SaveCabinet, NewCabinet, Exit, Calculator, Manual };

// A button. Calculator and Manual are 3-D picture buttons.
struct ButtonRow {
    const char* name;
    const char* caption;
    int left, top, width, height;
    ScreenAction action;
    FontSpec font = {};
};

// Where Enter goes for a data source and a set of cabinet types: chains of
// control names, each Enter in a box moving to the next name, chains
// separated by " | ". The first chain of a standards list is also the head of
// the tab order that activation sets.
struct EnterList {
    orbeny::DataSource source;    // standards or custom
    orbeny::CabinetTypeSet types; // empty: every other type
    const char* chains;
};

struct InputScreenLayout {
    const char* name;
    const char* caption;
    int width, height;
    QRgb background;
    int boxWidth, boxHeight, labelWidth;
    std::span<const DecorationRow> decoration;
    std::span<const BoxRow> boxes;
    const PlacementLayout* placement; // nullptr: none
    std::span<const PartRow> parts;
    const char* printMark;
    const char* saveMark;
    std::span<const LineRow> lines;
    std::span<const ButtonRow> buttons;
    // The design tab order of the boxes, placement boxes and text buttons;
    // after " | " the controls that follow it and never move.
    const char* tabOrder;
    std::span<const EnterList> enterLists;
    // The boxes whose Enter depends on the data source: with neither standards
    // nor custom data the focus stays in them.
    const char* sourceDependentBoxes;
};

// The names of a table cell: objectNames separated by blanks.
QStringList TableNames(const QString& cell);
QStringList TableNames(const char* cell); // nullptr: none
// The chains of an Enter list, each a list of names.
QList<QStringList> EnterChains(const char* chains);

} // namespace vlwin
