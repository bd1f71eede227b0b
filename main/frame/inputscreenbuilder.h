#pragma once
// Lays an input screen out from its tables (inputscreenlayout.h): the
// window itself, the decoration, the entry boxes with their labels, the placement row, the
// face-frame picture (parts and dimension lines) and the buttons. The boxes
// take their modes and the program-wide values they keep; the placement boxes
// tick one side at most. What the controls do beyond that (Enter and Tab
// orders, highlight, the buttons' work) is the screen's.

#include <QList>
#include <QPair>
#include <QStringList>

#include <string>
#include <vector>

#include "common/widgets/numericbox.h"
#include "main/frame/inputscreenlayout.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

namespace vlwin {

struct ProgramState;

// The placement row of corner and blind-end cabinets: a strip, the caption CP
// and the check boxes LEFTCHECK and RIGHTCHECK, of which one at most is
// ticked. Hidden as laid out.
struct PlacementRow {
    orbeny::Shape* strip = nullptr;
    QLabel* caption = nullptr;
    QCheckBox* left = nullptr;
    QCheckBox* right = nullptr;

    // The row shown or hidden; a caption given replaces the one it shows.
    void show(bool shown, const QString& newCaption) const;
    // Ticks the boxes as a click would (a tick unticks the other).
    void tick(bool leftTicked, bool rightTicked) const;
};

// The controls the tables made. Boxes, labels, parts and buttons in layout order.
struct ScreenControls {
    orbeny::ControlIndex index; // every control by objectName
    QList<orbeny::NumericEntryBox*> boxes;
    QList<QLabel*> boxLabels;
    QList<orbeny::Shape*> parts;
    QList<QPair<QPushButton*, ScreenAction>> buttons;
    orbeny::NumericEntryBox* cabinetId = nullptr;
    PlacementRow placement; // empty when the screen has none
    orbeny::Shape* printMark = nullptr;
    orbeny::Shape* saveMark = nullptr;
    QStringList unwiredBoxes; // the box table's rows the numeric entry could not wire
};

// The entry box's mode for a box row's mode (the cabinet ID: plain text).
orbeny::NumericEntryBox::Mode EntryMode(BoxMode mode);

// Builds the controls of `layout` on `window`; the boxes keep their values in
// `state` and share its typing flag.
ScreenControls BuildInputScreen(QWidget* window, const InputScreenLayout& layout, ProgramState& state);

// The names in the tables, and in `readBoxes` (the boxes the screen's
// computation reads), that name no control of the kind the table needs, each
// once, in table order; empty when every one resolves.
QStringList UnresolvedNames(const InputScreenLayout& layout, const ScreenControls& controls,
                            const std::vector<std::string>& readBoxes);

} // namespace vlwin
