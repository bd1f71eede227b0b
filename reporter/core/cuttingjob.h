#pragma once
// A job's sheet and board parts, grouped by material and laid out on the
// stock a shop buys (sheetlayout.h), and the layout as CSV text.
//
// Sheets take every part of the cabinet-box list (base and overhead) and the
// drawer ends, sides and bottoms of the drawer-box list; boards take every
// part of the face-frame list. The parts are the lines those lists count
// (partlists.h), each line of quantity n being n parts. A part is of its own
// cabinet's material (CabinetMaterials): box parts of the box material,
// floors of the floor thickness, backs of the back thickness, nailers of
// the nailer thickness (else the box material), drawer ends and sides of the
// drawer material, drawer bottoms of the bottom thickness set here, face
// frames of the face material.

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <variant>
#include <vector>

#include "common/core/refusal.h"
#include "reporter/core/sheetlayout.h"

namespace tallycut {

enum class StockKind { Sheet, Board };

// Inches.
struct CuttingSettings {
    double sheetWidth = 48;
    double sheetLength = 96;
    double kerf = 0.125;
    double trim = 0;
    double boardLength = 96;
    double drawerBottomThickness = 0.25;
    bool partsMayTurn = false;
};

// A part as the master lists give it: their name for it (but the drawer
// parts, called "Drawer Sides", "Drawer Ends" and "Drawer Bottoms" so that
// they are not taken for box ends), its cabinet's ID as it is shown, and its
// first and second size as the lists write them (on a board, the board's
// width and the length). Which size runs along a sheet's grain is a rule of
// the part's kind: the parts that stand in the cabinet (ends, partitions,
// backs) run it up the cabinet; floors, tops and bottoms, kicks, braces,
// nailers, top supports and the drawer sides and ends their long way; a
// drawer bottom's grain does not matter.
struct CuttingPart {
    std::string name;
    std::string cabinet;
    float width = 0;
    float length = 0;
    bool widthAlong = false;  // on a sheet, its width runs along the grain
    bool mayTurn = false;     // its grain does not matter
};

// The piece a part is laid out as: its sizes across and along the stock as
// its grain runs, and whether it may turn.
cutting::Piece PieceOf(const CuttingPart& part);

struct MaterialGroup {
    StockKind stock = StockKind::Sheet;
    double thickness = 0;       // inches
    cutting::SheetStock sheet;  // the stock as laid out: sheet for sheets,
    cutting::BoardStock board;  // board for boards
    std::vector<CuttingPart> parts;  // piece i of the layout is parts[i]
    cutting::Layout layout;
};

// The width and the length of the group's stock: its sheet's or its board's.
double StockWidth(const MaterialGroup& group);
double StockLength(const MaterialGroup& group);

// The parts' area over the area of the stock used (whole sheets and boards,
// trim included); 0 when no stock is used.
double Yield(const MaterialGroup& group);

// Sheets by thickness, then boards by thickness and width, each ascending.
// Thicknesses are told apart as they are written, to 1/1000 inch: parts of
// thicknesses that would print alike are of one group, which holds the
// thickness of its first part.
struct CuttingJob {
    std::vector<MaterialGroup> groups;
};

// The listed saved cabinets read as PRODUCE CUTLIST reads them (the same
// files and refusals: ReadListedCabinets), their parts grouped and laid out.
// A refusal lays out nothing. So does a cabinet with a line of more parts
// than a shop could cut (kMostPartsALine), which is refused as no saved
// cabinet: "IT HAS MORE THAN 10000 OF ONE PART."
std::variant<CuttingJob, orbeny::Refusal> LayOutCuttingJob(const std::vector<std::string>& listed,
                                                            const CuttingSettings& settings);

inline constexpr int kMostPartsALine = 10000;

// Lets the thread that asked for a layout stop it, and follow it.
struct JobWatch {
    // A stop asked for ends the layout early: it then gives nothing.
    std::stop_token stop;
    // Each group as soon as it is laid out, in the job's order, on the thread
    // that lays it out.
    std::function<void(const MaterialGroup&)> groupLaidOut;
};

// The same, watched: none when stopped.
std::optional<std::variant<CuttingJob, orbeny::Refusal>> LayOutCuttingJob(const std::vector<std::string>& listed,
                                                                           const CuttingSettings& settings,
                                                                           const JobWatch& watch);

// Decimal inches to a millionth, without trailing zeros: "48", "0.125",
// "23.299999" (never "-0").
std::string DecimalInches(double inches);

// The CSV files below are RFC 4180 text (CRLF line ends). A text field that
// begins with "=", "+", "-", "@", a tab or a carriage return is written with
// an apostrophe before it, so that a spreadsheet takes it for text and not
// for a formula; numbers are written as they are.
//
// The placements: the header line
// "stock,thickness,number,part,cabinet,width,length,x,y,across,along", then a
// row per part, group by group, sheet by sheet (board by board) in plan
// order, then the group's parts that fit no stock with an empty number
// and no place (x, y, across and along empty).
// stock "sheet" or "board"; decimal inches to 1/1,000,000 without trailing
// zeros; number from 1 within its group; x, y the part's corner nearest the
// stock's origin, across and along its extent on the stock.
std::string CuttingCsv(const CuttingJob& job);

// The cuts of every sheet and board in the order the saw makes them: the
// header line "stock,thickness,number,cut,kind,position,from,to", then a row
// per cut, group by group, sheet by sheet as in CuttingCsv. cut is numbered
// from 1 on each sheet; kind "rip" (at x = position, from y = from to y = to)
// or "crosscut" (at y = position, from x = from to x = to), the kerf starting
// at the position; decimal inches as in CuttingCsv. Replayed in order from the
// trimmed sheet, each cut divides one piece right through.
std::string CuttingCutsCsv(const CuttingJob& job);

}  // namespace tallycut
