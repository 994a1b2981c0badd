#pragma once

// How the home page divides its width: the stage beside a side column when wide, stacked when narrow.
namespace qb::homepagelayout {

constexpr double kCompactBelowWidth = 1240;
constexpr double kSidePanelMinimum = 324;
constexpr double kSidePanelMaximum = 376;

// Exactly 1240 is already wide.
bool isCompact(double width);
// 0.3 of the width, kept between 324 and 376.
double sidePanelWidth(double width);
double cardGap(double width);

} // namespace qb::homepagelayout
