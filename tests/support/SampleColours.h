#pragma once

#include "model/Color.h"
#include "model/ColorSwatch.h"

namespace qb::test {

// Named colours several model tests build gradients and swatch lists from.
inline const ColorSwatch kCoral{QStringLiteral("珊瑚粉"), QStringLiteral("#F08A7E")};
inline const ColorSwatch kLake{QStringLiteral("湖水蓝"), QStringLiteral("#3A8FB7")};
inline const ColorSwatch kMint{QStringLiteral("薄荷绿"), QStringLiteral("#9AD9B5")};

// A colour the renderer tests paint folders in.
inline const Color kRose = *Color::fromHex(u"#B67A94");

} // namespace qb::test
