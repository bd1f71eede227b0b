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

// The controls the tables made. Boxes, labels, parts and buttons in layout order.
struct ScreenControls {
    orbeny::ControlIndex index; // every control by objectName
    QList<orbeny::NumericEntryBox*> boxes;
    QList<QLabel*> boxLabels;
    QList<orbeny::Shape*> parts;
    QList<QPair<QPushButton*, ScreenAction>> buttons;
    orbeny::NumericEntryBox* cabinetId = nullptr;
    QCheckBox* leftCheck = nullptr; // the placement row, when the screen has one
    QCheckBox* rightCheck = nullptr;
    QLabel* placementCaption = nullptr;
    orbeny::Shape* placementStrip = nullptr;
    orbeny::Shape* printMark = nullptr;
    orbeny::Shape* saveMark = nullptr;
    QStringList unwiredBoxes; // the box table's rows the numeric entry could not wire
};

// Builds the controls of `layout` on `window`; the boxes keep their values in
// `state` and share its typing flag.
ScreenControls BuildInputScreen(QWidget* window, const InputScreenLayout& layout, ProgramState& state);

// The names in the tables, and in `readBoxes` (the boxes the screen's
// computation reads), that name no control of the kind the table needs, each
// once, in table order; empty when every one resolves.
QStringList UnresolvedNames(const InputScreenLayout& layout, const ScreenControls& controls,
                            const std::vector<std::string>& readBoxes);

} // namespace vlwin
