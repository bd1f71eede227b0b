#pragma once
// The boxes an input screen's computation reads: one table per screen of each
// box's objectName and its member in the screen's box texts (BaseBoxTexts,
// StackedDrawerBoxTexts, OverheadBoxTexts). The screen reads its boxes
// through the table, and its names must name boxes of the window.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vlwin {

template <class Texts>
struct ScreenBox {
    const char* name;
    std::string Texts::*text;
};

// The row of the box of this name; nullptr for a name that is no box.
template <class Texts, std::size_t N>
const ScreenBox<Texts>* FindScreenBox(const std::array<ScreenBox<Texts>, N>& boxes, std::string_view name)
{
    const auto it = std::find_if(boxes.begin(), boxes.end(), [name](const ScreenBox<Texts>& b) { return name == b.name; });
    return it == boxes.end() ? nullptr : &*it;
}

template <class Texts, std::size_t N>
std::vector<std::string> ScreenBoxNames(const std::array<ScreenBox<Texts>, N>& boxes)
{
    std::vector<std::string> names;
    for (const ScreenBox<Texts>& b : boxes) names.emplace_back(b.name);
    return names;
}

} // namespace vlwin
