#pragma once

#include <QObject>
#include <QVariantMap>

namespace qb {

// Lays out a grid of one adaptive column description: as many columns as fit at the minimum width,
// sharing the room, each at most the maximum width (the grid is then narrower and centred).
class AdaptiveGrid : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    struct Columns {
        int count = 1;
        double itemWidth = 0;
        double gridWidth = 0; // count items and the spacing between them
    };
    static Columns columns(double width, double minimum, double maximum, double spacing);

    // count, itemWidth, gridWidth.
    Q_INVOKABLE static QVariantMap layout(double width, double minimum, double maximum, double spacing);
};

} // namespace qb
