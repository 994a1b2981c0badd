#pragma once

#include "model/HomeGradientConfiguration.h"

namespace qb {

// A stored gradient brought to its working colour count: a linear one keeps its first two colours,
// a diffuse one its first three, with their weights, points and spreads; missing colours come from
// the default gradient.
HomeGradientConfiguration normalizedStoredGradient(const HomeGradientConfiguration& stored);

// The stored home gradient normalised, or the default gradient when it is one of the defaults of
// earlier versions (recognised by direction and first two colours, in any letter case).
HomeGradientConfiguration migratedHomeGradientConfiguration(const HomeGradientConfiguration& stored);

} // namespace qb
