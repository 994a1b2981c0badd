#pragma once

#include "platform/desktop/ScreenColorSampler.h"

namespace qb {

class AppLanguage;

// What a picking window of our own says, in the language in force.
ScreenPickWording screenPickWording(const AppLanguage& language);

} // namespace qb
