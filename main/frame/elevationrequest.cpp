/*
 * Prepares a target for the requested output, runs the screen's draw callback on it, and returns
 * the drawing or reports the refusal through the other callback.
 */
#include "main/frame/elevationrequest.h"

#include "common/platform/printer.h"

namespace vlwin {

ElevationRequest::ElevationRequest(Draw draw, Refuse refuse) : draw_(std::move(draw)), refuse_(std::move(refuse)) {}

std::optional<ElevationDrawing> ElevationRequest::serve(ElevationOutput output) const
{
    ElevationTarget target;
    target.output = output;
    if (target.isPrinter()) {
        const orbeny::Printer& printer = orbeny::ThePrinter();
        target.ScaleWidth = printer.scaleWidth();
        target.ScaleHeight = printer.scaleHeight();
    }
    ElevationResult result = draw_(target);
    // get_if gives null when the result is a drawing, so the std::get below cannot throw.
    if (const auto* refusal = std::get_if<Refusal>(&result)) {
        refuse_(*refusal);
        return std::nullopt;
    }
    return std::get<ElevationDrawing>(std::move(result));
}

} // namespace vlwin
