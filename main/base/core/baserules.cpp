/*
 * Works out the inside frame width and the width of one door opening, with the second building on
 * the first except for the two blind-end types.
 */
#include "main/base/core/baserules.h"

#include "main/frame/core/cabinetrules.h"
#include "main/frame/core/singles.h"

namespace vlwin {

using Type = orbeny::CabinetType;

float BaseInsideFrameWidth(Type type, const BaseFrameSizes& f)
{
    if (type == Type::Corner) return Single(f.L - f.SW);
    if (type == Type::BlindEnd) return Single((f.L - kBlindEndAllowance) - f.SW);
    if (type == Type::CornerBlindEnd) return Single(f.L - kBlindEndAllowance);
    return Single(BetweenStilesOf(f.L, f.SW));
}

double BaseDoorOpeningWidth(Type type, const BaseFrameSizes& f)
{
    const double between = f.CSW * (f.N - 1); // center stiles between the openings
    const double blindEndLength = f.L - kBlindEndAllowance;
    if (type == Type::BlindEnd) return (blindEndLength - (between + f.SW + f.CCD + f.corner)) / f.N;
    if (type == Type::CornerBlindEnd) return (blindEndLength - (between + f.CCD + 2 * f.corner)) / f.N;
    // Uses the width already rounded to single. Corner example: L 36, SW 2, corner 3, CSW 2, N 2
    // gives 34, then (34 - 3 - 2) / 2 = 14.5.
    const double inside = BaseInsideFrameWidth(type, f);
    if (type == Type::Corner) return (inside - f.corner - between) / f.N;
    return (inside - between) / f.N;
}

} // namespace vlwin
