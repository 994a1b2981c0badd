#pragma once

#include "model/RawEnum.h"

namespace qb {

// A band of 2 to 5 colours along one axis, or 3 to 5 soft colour blooms.
enum class HomeGradientStyle { linear, diffuse };

// The axis of a linear band; diffuse gradients keep it but do not draw with it.
enum class HomeGradientDirection { topToBottom, leftToRight };

template <> struct RawEnumTable<HomeGradientStyle> {
    static constexpr std::array<std::pair<HomeGradientStyle, const char*>, 2> entries{
        {{HomeGradientStyle::linear, "linear"}, {HomeGradientStyle::diffuse, "diffuse"}}};
};

template <> struct RawEnumTable<HomeGradientDirection> {
    static constexpr std::array<std::pair<HomeGradientDirection, const char*>, 2> entries{
        {{HomeGradientDirection::topToBottom, "topToBottom"},
         {HomeGradientDirection::leftToRight, "leftToRight"}}};
};

} // namespace qb
