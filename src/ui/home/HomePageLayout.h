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
// Whether a card from `top`, `height` high, shows in a view over [viewTop, viewTop + viewHeight]: a
// card wholly out of sight is faded out. Qt 6.4's software renderer keeps no clip for a clipping
// view inside a card that stands wholly outside the page's clip when that view is rebuilt or moved,
// and would paint it over the rest of the window.
bool isInSight(double top, double height, double viewTop, double viewHeight);

} // namespace qb::homepagelayout
