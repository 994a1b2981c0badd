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
    // Where the header's status box starts in its row: centred where it fits, else at the row's top,
    // going on below it over the page, so none of its text is cut.
    Q_INVOKABLE static double statusTop(double rowHeight, double statusHeight);
};

} // namespace qb
