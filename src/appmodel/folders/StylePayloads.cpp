/*
 * Turns a saved kit or a recent style into the payload a batch applies. A shared template fills
 * shape, material, border, decoration and gradient from either source; each overload then adds its
 * name and swatch, and the kit also its stickers and labels.
 */
#include "appmodel/folders/StylePayloads.h"

#include "model/AppLanguage.h"

namespace qb::stylepayloads {
namespace {

// The fields both sources fill alike.
template <class Source>
FolderStyleBatchPayload basePayload(const Source& source, const QList<ColorSwatch>& presetSwatches) {
    const bool defaultShape = source.shape == FolderShapeOption::defaultFolder;
    FolderStyleBatchPayload payload;
    if (defaultShape && source.gradientConfiguration) {
        payload.gradientConfiguration = source.gradientConfiguration->sanitized(presetSwatches);
    }
    // The drawing configuration and the payload's own shape differ for the default shape:
    // defaultFolder becomes classic with usesSystemShape true here, while payload.shape stays
    // defaultFolder. Any other shape goes into both unchanged, with usesSystemShape false.
    payload.configuration.shape = defaultShape ? FolderShapeOption::classic : source.shape;
    payload.configuration.material = source.material;
    payload.configuration.border = source.border;
    payload.configuration.decoration = source.decoration;
    payload.configuration.usesSystemShape = defaultShape;
    payload.shape = source.shape;
    payload.material = source.material;
    payload.border = source.border;
    payload.decoration = source.decoration;
    return payload;
}

} // namespace

FolderApplyPayload makeStylePayload(const StyleKitPreset& kit, const QList<ColorSwatch>& presetSwatches,
                                    const AppLanguage& language) {
    FolderStyleBatchPayload payload = basePayload(kit, presetSwatches);
    payload.name = language.localizedKitName(kit.name);
    // The swatch keeps the kit's stored name; only the payload's name is localised.
    payload.swatch = {kit.name, kit.colorHex};
    payload.configuration.emojiStickers = kit.emojiStickers;
    payload.configuration.textOverlays = kit.textOverlays;
    return {payload};
}

FolderApplyPayload makeStylePayload(const RecentStyleRecord& record, const QList<ColorSwatch>& presetSwatches,
                                    const AppLanguage& language) {
    FolderStyleBatchPayload payload = basePayload(record, presetSwatches);
    // The record's name is not stored, so payload and swatch share this text in the language of
    // the call.
    const QString name = language.text(QStringLiteral("最近样式"), QStringLiteral("Recent Style"));
    payload.name = name;
    payload.swatch = {name, record.colorHex};
    return {payload};
}

} // namespace qb::stylepayloads
