#pragma once

#include <QObject>

namespace qb {

// The bloom-size slider: spreads from 0.28 to 0.92 along a track whose ends keep half a knob free.
class BloomSliderGeometry : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static constexpr double kKnobSize = 16;

    // The spread under a pointer at x on a slider of the given width, clamped to the range.
    Q_INVOKABLE static double spreadAt(double x, double width);
    // The x of the knob's centre for a spread.
    Q_INVOKABLE static double knobCentre(double spread, double width);
    Q_INVOKABLE static double knobSize() { return kKnobSize; }
};

} // namespace qb
