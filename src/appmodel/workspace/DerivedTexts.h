#pragma once

#include "model/ColorSwatch.h"
#include "model/FolderStyleOptions.h"
#include "model/HomeGradientEnums.h"
#include "model/WorkspaceEnums.h"

#include <QString>

namespace qb {

class AppLanguage;

// The texts the home page and the Style Studio show for the current state, in the language in force.
namespace derivedtexts {

// The colour's display name, " · " and its hex text in upper case.
QString swatchBadge(const ColorSwatch& swatch, const AppLanguage& language);
// `successCount` counts only the folders of the last batch that succeeded.
QString headline(ActionMode mode, HomeColorApplicationMode homeMode, HomeGradientStyle gradientStyle,
                 int successCount, const AppLanguage& language);
// A shown status message takes the explanation's place.
QString subtitle(const QString& statusMessage, ActionMode mode, HomeColorApplicationMode homeMode,
                 HomeGradientStyle gradientStyle, const AppLanguage& language);
// `drawnStickerCount` counts only the stickers that are drawn.
QString decorationBadge(FolderDecorationOption decoration, int drawnStickerCount,
                        const AppLanguage& language);

} // namespace derivedtexts
} // namespace qb
