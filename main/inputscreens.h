#pragma once
// vlwin325's input screens, one factory per kind, for the frame to load them
// by (vlwin::Frame). This lies above the frame and the screens: the screens
// stand on the frame's InputScreen, and the frame knows them only through
// these factories.
#include "main/frame/frame.h"

namespace vlwin {

ScreenFactories InputScreens();

} // namespace vlwin
