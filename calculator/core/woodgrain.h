#pragma once
// The wood grain behind vlcalc's keys. A sine per pixel is too slow to work
// out at every start, so the build works it out once: the program is built
// with the table calculator/tools/woodgraintable.cpp writes.
#include <cstdint>
#include <vector>

namespace vlcalc {

inline constexpr int kWoodGrainWidth = 439;
inline constexpr int kWoodGrainHeight = 277;

// The grain's pixels, row by row, as 0xffRRGGBB.
std::vector<std::uint32_t> WoodGrainPixels();

// WoodGrainPixels() as the build wrote them.
extern const std::uint32_t kWoodGrain[kWoodGrainWidth * kWoodGrainHeight];

}  // namespace vlcalc
