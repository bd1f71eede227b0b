#include "main/base/core/baserules.h"

#include "common/core/cabinetrecord.h"
#include "common/core/textrules.h"
#include "main/frame/core/cabinetrules.h"
#include "main/frame/core/singles.h"

namespace vlwin {

std::string NormalizedBaseType(const std::string& cabinetType)
{
    return orbeny::SelectionTypeFromStored(cabinetType);
}

bool IsBlindEndType(const std::string& type) { return type == "BE" || type == "CBE"; }

float BaseInsideFrameWidth(const std::string& type, const BaseFrameSizes& f)
{
    if (type == "C") return Single(f.L - f.SW);
    if (type == "BE") return Single((f.L - kBlindEndAllowance) - f.SW);
    if (type == "CBE") return Single(f.L - kBlindEndAllowance);
    return Single(BetweenStilesOf(f.L, f.SW));
}

double BaseDoorOpeningWidth(const std::string& type, const BaseFrameSizes& f)
{
    const double between = f.CSW * (f.N - 1); // center stiles between the openings
    const double blindEndLength = f.L - kBlindEndAllowance;
    if (type == "BE") return (blindEndLength - (between + f.SW + f.CCD + f.corner)) / f.N;
    if (type == "CBE") return (blindEndLength - (between + f.CCD + 2 * f.corner)) / f.N;
    const double inside = BaseInsideFrameWidth(type, f);
    if (type == "C") return (inside - f.corner - between) / f.N;
    return (inside - between) / f.N;
}

} // namespace vlwin
