#pragma once
// The base cabinet's own rules that its cut list and its save both apply: the
// inside frame width and the door opening width per type, and the door
// height. The elevation draws with a door opening width of its own
// (elevationbase.cpp).

#include "common/core/selectioncodes.h"
#include "main/frame/core/standards.h"

namespace vlwin {

// The box numbers of the face frame that the widths read.
struct BaseFrameSizes {
    double L = 0;      // CABLGTH
    double N = 0;      // NUMOPENS
    double SW = 0;     // SWIDTH
    double CSW = 0;    // CSWIDTH
    double CCD = 0;    // CCDPTH, "BE" and "CBE"
    double corner = 0; // CornerStileWidth
};

// The width between the stiles, stored as a single: "C" from the one stile to
// the corner end, "BE" from the stile to the end of the blind-end length,
// "CBE" the blind-end length; every other type between the two stiles.
float BaseInsideFrameWidth(orbeny::CabinetType type, const BaseFrameSizes& f);

// One door opening: what the openings share of the inside width after the
// center stiles, by type; "C" also less the corner stile, "BE"
// and "CBE" from the blind-end length less the corner depth and stiles.
double BaseDoorOpeningWidth(orbeny::CabinetType type, const BaseFrameSizes& f);

// A door over an opening of this height.
inline double BaseDoorHeightOf(double doorOpeningHeight, const ConstructionStandards& s)
{
    return doorOpeningHeight + double(s.DoorOverlayTop) + double(s.DoorOverlayBottom);
}

} // namespace vlwin
