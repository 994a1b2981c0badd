#pragma once

#include <QObject>

namespace qb {

// The window content's spacing, from the size of the whole window content: the column spacing S, the
// horizontal inset H and the vertical inset V.
class ShellGeometry : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static constexpr double kWideSpacing = 18;
    static constexpr double kNarrowSpacing = 14;
    static constexpr double kWideThreshold = 1100;

    // 18 above 1100 wide, else 14.
    Q_INVOKABLE static double columnSpacing(double width);
    // 2.4 % of the width, within 16...34.
    Q_INVOKABLE static double horizontalInset(double width);
    // 3 % of the height, within 16...28.
    Q_INVOKABLE static double verticalInset(double height);
    // Where the header's status box starts in its row: centred on the row while it fits the room the
    // header gives it (a little more than the row), else at the top of that room, going on below it
    // over the page (a result unfolded to be read whole).
    Q_INVOKABLE static double statusTop(double rowHeight, double statusHeight, double roomHeight);
    // How many lines of a result show in the header's room, folded: those that fit, at least one.
    Q_INVOKABLE static int statusLines(double roomHeight, double lineHeight, double padding);
};

} // namespace qb
