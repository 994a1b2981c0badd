#pragma once

#include <QObject>

namespace qb {

// Layout rules of the home workbench controls that depend on the width they get.
class WorkbenchGeometry : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // An adaptive grid column: as many columns of at least `minimum` as fit with `spacing` between
    // them (never fewer than one), and no more than `items` when that is positive, so a short list
    // takes wider cells instead of empty columns.
    Q_INVOKABLE static int columnCount(double available, double minimum, double spacing, int items = 0);
    // Each column shares the width equally but grows no wider than `maximum`.
    Q_INVOKABLE static double columnWidth(double available, double minimum, double maximum, double spacing,
                                          int items = 0);
    // Whether two pieces fit side by side with `spacing` between them; otherwise they stack.
    Q_INVOKABLE static bool fitsSideBySide(double first, double second, double spacing, double available);
};

} // namespace qb
