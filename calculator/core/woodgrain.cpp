/*
 * Works out the grain row by row from nested sines and packs each pixel as opaque 0xffRRGGBB, the
 * order and layout the header promises.
 */
#include "calculator/core/woodgrain.h"

#include <cmath>

namespace vlcalc {

std::vector<std::uint32_t> WoodGrainPixels()
{
    std::vector<std::uint32_t> pixels;
    pixels.reserve(std::size_t(kWoodGrainWidth) * kWoodGrainHeight);
    for (int y = 0; y < kWoodGrainHeight; ++y) {
        for (int x = 0; x < kWoodGrainWidth; ++x) {
            const double ring = std::sin(x * 0.045 + 3.0 * std::sin(y * 0.021) + 0.8 * std::sin(x * 0.013 + y * 0.05));
            const double fine = std::sin(x * 0.41 + y * 0.07) * 0.5 + 0.5;
            // ring stays within -1 and 1 and fine within 0 and 1, so t runs from 0.15 to 1. Red
            // then lies between 201 and 240, and no channel can spill into its neighbour when
            // shifted.
            const double t = 0.5 + 0.35 * ring + 0.15 * fine;
            // A light maple: the dark grey captions stay readable on its darkest streaks.
            const auto red = std::uint32_t(195 + 45 * t), green = std::uint32_t(145 + 40 * t),
                       blue = std::uint32_t(90 + 35 * t);
            pixels.push_back(0xff000000u | red << 16 | green << 8 | blue);
        }
    }
    return pixels;
}

}  // namespace vlcalc
