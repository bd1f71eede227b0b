/*
 * Builds the input for an elevation drawing, runs DrawBaseElevation and turns the outcome into
 * something a test can compare. A test takes a cabinet and a target, passes both to Draw or Refuse
 * depending on the outcome it expects, and checks the operations against tables put together from
 * Seg rows. An unexpected outcome is recorded as a test failure, and the helper still returns, so
 * the caller carries on with default values.
 */
#pragma once
// Helpers for the elevation tests: readable operations, line tables, cabinets.

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "main/base/core/elevationbase.h"

namespace vlwin {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of DrawOp
// and not move into elevtest.
inline void PrintTo(const DrawOp& op, std::ostream* os)
{
    switch (op.kind) {
    case DrawOp::Kind::Clear:
        *os << "Clear";
        break;
    case DrawOp::Kind::Line:
        // Enough digits to tell neighbouring singles apart.
        *os << std::setprecision(9) << "Line(" << op.x1 << ", " << op.y1 << ") - (" << op.x2 << ", " << op.y2 << ")";
        break;
    case DrawOp::Kind::Text:
        *os << "Text(line " << op.line << ", col " << op.column << ", \"" << op.text << "\")";
        break;
    }
}

namespace elevtest {

struct Seg {
    double x1, y1, x2, y2;
};

inline std::vector<DrawOp> Lines(std::initializer_list<Seg> segs)
{
    std::vector<DrawOp> ops;
    for (const Seg& s : segs)
        ops.push_back(DrawOp::MakeLine(s.x1, s.y1, s.x2, s.y2));
    return ops;
}

// The first list is taken by value, so the caller's own table stays unchanged and can be reused.
inline std::vector<DrawOp> Join(std::vector<DrawOp> a, const std::vector<DrawOp>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline std::vector<DrawOp> OnlyLines(const std::vector<DrawOp>& ops)
{
    std::vector<DrawOp> lines;
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Kind::Line)
            lines.push_back(op);
    return lines;
}

// The small round cabinet of the tables: 36 long, 34.5 high, 2 openings,
// 2-inch stiles and center stiles, kick 4, bottom rail 1, apron 3, drawer
// opening 6, corner stile 3, kick depth 3; "BE" and "CBE" 36.5 long with a
// corner cabinet depth of 12; "OC" sides 24 (left) and 36 (right).
inline ElevationInput SmallCabinet(const std::string& type)
{
    ElevationInput in;
    in.CabinetType = orbeny::ParseCabinetType(type);
    in.boxes.CABID = "B1";
    in.boxes.CABLGTH = (type == "BE" || type == "CBE") ? "36.5" : "36";
    in.boxes.CABHGT = "34.5";
    in.boxes.CABDPTH = "24";
    in.boxes.NUMOPENS = "2";
    in.boxes.SWIDTH = "2";
    in.boxes.CSWIDTH = "2";
    in.boxes.BRHGT = "1";
    in.boxes.KICKHGT = "4";
    in.boxes.CCDPTH = "12";
    // For this type the sides are read from other boxes: the left 24 stays in CABDPTH, and the
    // right 36 replaces the opening count set above, so this has to come after the general values.
    if (type == "OC") {
        in.boxes.CABLGTH = "L";
        in.boxes.NUMOPENS = "36";
    }
    in.JobName = "SMITH KITCHEN";
    in.DateText = "12/17/2026";
    in.ApronHeight = 3;
    in.DrawerOpeningHeight = 6;
    in.CornerStileWidth = 3;
    in.KickDepth = 3;
    return in;
}

inline ElevationTarget Screen() { return ElevationTarget{ElevationOutput::Screen, 0, 0}; }

inline ElevationTarget Printer(double width = 6336, double height = 4800)
{
    return ElevationTarget{ElevationOutput::Printer, width, height};
}

// The variables and work values are kept beside the drawing because DrawBaseElevation fills them
// through references.
struct Drawn {
    BaseElevation elevation;
    ElevationVariables vars;
    BaseWorkValues work;
};

inline Drawn Draw(const ElevationInput& in, const ElevationTarget& target)
{
    Drawn d;
    auto result = DrawBaseElevation(in, d.vars, d.work, target);
    if (auto* failure = std::get_if<Refusal>(&result)) {
        // This failure does not end the test: the caller gets an empty elevation, with the
        // variables and work values as the refused call left them.
        ADD_FAILURE() << "refused: " << failure->text;
        return d;
    }
    d.elevation = std::get<BaseElevation>(std::move(result));
    return d;
}

// The caller passes in its own variables and work values, so it can set them beforehand and check
// afterwards what a refused drawing did to them.
inline Refusal Refuse(const ElevationInput& in, const ElevationTarget& target,
                           ElevationVariables& vars, BaseWorkValues& work)
{
    auto result = DrawBaseElevation(in, vars, work, target);
    if (!std::holds_alternative<Refusal>(result)) {
        ADD_FAILURE() << "drawn, expected a refusal";
        return {};
    }
    return std::get<Refusal>(result);
}

} // namespace elevtest
} // namespace vlwin
