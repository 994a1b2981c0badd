#pragma once

#include <QString>

namespace qb {

// `value` with exactly `decimals` digits after a "." whatever the locale, rounded as printf's "%.Nf"
// rounds in the C locale.
QString fixedNumberText(double value, int decimals);

// round(value / step) × step, halves away from zero.
double roundedToStep(double value, double step);

} // namespace qb
