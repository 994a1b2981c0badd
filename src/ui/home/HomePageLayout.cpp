/*
 * Stateless sizing and visibility rules, computed from the arguments alone.
 */
#include "ui/home/HomePageLayout.h"

#include <algorithm>

namespace qb::homepagelayout {

bool isCompact(double width) {
    return width < kCompactBelowWidth;
}

double sidePanelWidth(double width) {
    // The limits take over below 1080 and above about 1253; at 1240 the result is 372.
    return std::min(std::max(0.3 * width, kSidePanelMinimum), kSidePanelMaximum);
}

double cardGap(double width) {
    return isCompact(width) ? 10 : 12;
}

bool isInSight(double top, double height, double viewTop, double viewHeight) {
    // Both comparisons are strict, so a card that merely touches the view's edge is out of sight.
    return top + height > viewTop && top < viewTop + viewHeight;
}

} // namespace qb::homepagelayout
