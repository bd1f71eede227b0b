#pragma once
// View Elevation and PRINT ELEVATION as an input screen serves them: the
// screen's checks and drawing for the picture box, or for the printer's page
// as it is set up now; a refused check is shown (its message, the focus on
// its box) and gives no drawing.

#include <functional>
#include <optional>
#include <variant>

#include "main/frame/core/elevation.h"
#include "main/frame/core/screenrefusals.h"

namespace vlwin {

// A screen's elevation: a refused check or the drawing with its captions.
using ElevationResult = std::variant<Refusal, ElevationDrawing>;

class ElevationRequest {
public:
    using Draw = std::function<ElevationResult(const ElevationTarget&)>;
    using Refuse = std::function<void(const Refusal&)>;

    ElevationRequest(Draw draw, Refuse refuse);

    std::optional<ElevationDrawing> serve(ElevationOutput output) const;

private:
    Draw draw_;
    Refuse refuse_;
};

} // namespace vlwin
