#pragma once

#include "appmodel/folders/FolderApplyPayload.h"
#include "model/StoredRecords.h"

#include <QList>

namespace qb {

class AppLanguage;

// Style payloads for a saved kit or a recently applied style. With the default shape the icon is the
// tinted system folder (drawn as `classic` with the system shape), and only then is a gradient kept.
namespace stylepayloads {

FolderApplyPayload makeStylePayload(const StyleKitPreset& kit, const QList<ColorSwatch>& presetSwatches,
                                    const AppLanguage& language);
// Stickers and labels are never part of a recent style.
FolderApplyPayload makeStylePayload(const RecentStyleRecord& record, const QList<ColorSwatch>& presetSwatches,
                                    const AppLanguage& language);

} // namespace stylepayloads
} // namespace qb
