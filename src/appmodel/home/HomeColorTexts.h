#pragma once

#include "model/AppLanguage.h"
#include "model/HomeGradientEnums.h"
#include "model/WorkspaceEnums.h"

#include <QString>
#include <optional>

// The status messages of the home colour and gradient actions, in the language in force.
namespace qb::homecolortexts {

QString switchedToSolid(const AppLanguage& language);
QString switchedToGradient(const AppLanguage& language);
QString switchedStyle(const AppLanguage& language, HomeGradientStyle style);
// Names the stop as the gradient editor shows it: left and right, or the colour's number.
QString updatedStop(const AppLanguage& language, HomeGradientStyle style, int index);
QString swappedColors(const AppLanguage& language);
QString broughtInPalette(const AppLanguage& language);
// The recommended-gradient text when the name is absent or empty.
QString loadedTemplate(const AppLanguage& language, const std::optional<QString>& name);
// `displayName`: the swatch's name as the language shown calls it.
QString selectedSwatch(const AppLanguage& language, HomeColorApplicationMode mode,
                       const QString& displayName);
// `hex` as "#RRGGBB" in upper case.
QString selectedCustomColor(const AppLanguage& language, HomeColorApplicationMode mode, const QString& hex);

} // namespace qb::homecolortexts
