/*
 * Gives the frame a factory for each of three screen kinds; a factory builds a new screen from the
 * context passed to it.
 */
#include "main/inputscreens.h"

#include "main/base/basescreen.h"
#include "main/overhead/overheadscreen.h"
#include "main/stackeddrawer/sdscreen.h"

namespace vlwin {

namespace {
template <class Screen>
ScreenFactory Made()
{
    // The new screen is handed over as a raw pointer and not kept here.
    return [](const ScreenContext& context) -> InputScreen* { return new Screen(context); };
}
} // namespace

ScreenFactories InputScreens()
{
    // One line per kind.
    return {
        {OwningScreenKind::Base, Made<BaseScreen>()},
        {OwningScreenKind::StackedDrawer, Made<StackedDrawerScreen>()},
        {OwningScreenKind::Overhead, Made<OverheadScreen>()},
    };
}

} // namespace vlwin
