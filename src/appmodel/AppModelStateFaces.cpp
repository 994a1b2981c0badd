// The faces the interface binds to: the model's state as raw texts, maps and lists, and the writers
// that take them back.
#include "appmodel/AppModel.h"

#include "appmodel/records/RecordRoles.h"
#include "model/AppLanguage.h"

#include <QSet>
#include <algorithm>

namespace qb {
namespace {

// The text form has no separate value for "none", so empty text stands for it; uuidText does the
// reverse on the way out.
std::optional<QString> presentText(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

// recordroles::uuidText returns a wrapped value, which is unwrapped with toString() here.
// pendingDeletionValue puts the wrapped value straight into its map instead.
QString uuidText(const std::optional<QUuid>& id) {
    return id ? recordroles::uuidText(*id).toString() : QString();
}

// A QSet has no dependable iteration order, so without the sort the same favourites could come out
// in a different order on each read. QString's own comparison goes by character code, not by
// locale: "Z" comes before "a".
QStringList sorted(const QSet<QString>& set) {
    QStringList list(set.begin(), set.end());
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

// displayName is worked out for the language in force at the call. The returned map doesn't follow
// a later language change, so it has to be asked for again.
QVariantMap AppModel::swatchValue(const ColorSwatch& swatch) const {
    return {{QStringLiteral("name"), swatch.name},
            {QStringLiteral("displayName"), m_context.language.localizedSwatchName(swatch)},
            {QStringLiteral("hex"), swatch.hex}};
}

QString AppModel::homeColorApplicationModeText() const {
    return rawValue(m_parts.home.homeColorApplicationMode());
}

// Uses the same JSON form that applyHomeGradientTemplate reads back through
// HomeGradientConfiguration::fromJson, so a change to the keys affects both directions.
QVariantMap AppModel::homeGradientValue() const {
    return m_parts.home.homeGradientConfiguration().toJson().toVariantMap();
}

QString AppModel::selectedShapeText() const {
    return rawValue(m_parts.draft.selectedShape());
}

QString AppModel::selectedMaterialText() const {
    return rawValue(m_parts.draft.selectedMaterial());
}

QString AppModel::selectedBorderText() const {
    return rawValue(m_parts.draft.selectedBorder());
}

QString AppModel::selectedDecorationText() const {
    return rawValue(m_parts.draft.selectedDecoration());
}

QString AppModel::styleStickerSourceText() const {
    return rawValue(m_parts.draft.stickerSource());
}

QString AppModel::selectedStyleStickerIDText() const {
    return uuidText(m_parts.draft.selectedStickerID());
}

QString AppModel::selectedStyleTextIDText() const {
    return uuidText(m_parts.draft.selectedTextID());
}

// The order matters in all three pick methods. The text is parsed first, so an unknown value
// leaves neither a change nor an undo step. The snapshot is then asked for before the setter runs,
// because undo works on this same draft and would otherwise capture the new shape instead of the
// old one.
void AppModel::pickShape(const QString& raw) {
    if (const auto shape = fromRawValue<FolderShapeOption>(raw)) {
        m_parts.undo.recordStyleSnapshotIfNeeded();
        m_parts.draft.setSelectedShape(*shape);
    }
}

void AppModel::pickDecoration(const QString& raw) {
    if (const auto decoration = fromRawValue<FolderDecorationOption>(raw)) {
        m_parts.undo.recordStyleSnapshotIfNeeded();
        m_parts.draft.setSelectedDecoration(*decoration);
    }
}

void AppModel::pickStickerSource(const QString& raw) {
    if (const auto source = fromRawValue<StyleStickerSource>(raw)) {
        m_parts.undo.recordStyleSnapshotIfNeeded();
        m_parts.draft.setStickerSource(*source);
    }
}

QStringList AppModel::favoriteEmojiThemeIDList() const {
    return sorted(m_parts.favorites.favoriteEmojiThemeIDs());
}

QStringList AppModel::favoriteEmojiIconIDList() const {
    return sorted(m_parts.favorites.favoriteEmojiIconIDs());
}

QString AppModel::selectedCustomAssetIDText() const {
    return uuidText(m_parts.favorites.selectedCustomAssetID());
}

// Unlike the enum writers, this one doesn't ignore bad input: QUuid::fromString gives a null ID
// for empty or malformed text, and that clears the selection. The ID text then reads back as
// empty, yet FavoritesLibrary::selectedCustomAsset still returns the first asset if there is one.
void AppModel::setSelectedCustomAssetIDText(const QString& id) {
    const QUuid uuid = QUuid::fromString(id);
    m_parts.favorites.setSelectedCustomAssetID(uuid.isNull() ? std::nullopt : std::optional(uuid));
}

QString AppModel::selectedFavoritesSectionText() const {
    return rawValue(m_parts.favorites.selectedFavoritesSection());
}

// Text that names no section leaves the current one as it is, and setModeText treats an unknown
// mode the same way.
void AppModel::setSelectedFavoritesSectionText(const QString& raw) {
    if (const auto section = fromRawValue<FavoritesDisplaySection>(raw)) {
        m_parts.favorites.setSelectedFavoritesSection(*section);
    }
}

// Empty text clears the theme selection. Other text is passed on without checking here that a
// theme has that ID.
void AppModel::setSelectedEmojiThemeIDText(const QString& id) {
    m_parts.themes.setSelectedEmojiThemeID(presentText(id));
}

void AppModel::setSelectedEmojiIconIDText(const QString& id) {
    m_parts.themes.setSelectedEmojiIconID(presentText(id));
}

QString AppModel::currentPageText() const {
    return rawValue(m_parts.workspace.currentPage());
}

QString AppModel::modeText() const {
    return rawValue(m_parts.workspace.mode());
}

void AppModel::setModeText(const QString& raw) {
    if (const auto mode = fromRawValue<ActionMode>(raw)) {
        m_parts.workspace.setMode(*mode);
    }
}

// An empty map means that no deletion is waiting, so the interface must test for that before it
// reads a title or message.
QVariantMap AppModel::pendingDeletionValue() const {
    const auto& pending = m_parts.deletions.pendingDeletion();
    if (!pending) {
        return {};
    }
    return {{QStringLiteral("id"), recordroles::uuidText(pending->id)},
            {QStringLiteral("title"), pending->title},
            {QStringLiteral("message"), pending->message},
            {QStringLiteral("confirmTitle"), pending->confirmTitle}};
}

QString AppModel::appLanguagePreferenceText() const {
    return rawValue(m_parts.settings.appLanguagePreference());
}

// Read separately from the preference above, since the language chosen in the settings and the one
// in effect are two values.
QString AppModel::effectiveAppLanguageText() const {
    return rawValue(m_parts.settings.effectiveAppLanguage());
}

bool AppModel::usesChinese() const {
    return m_context.language.usesChinese();
}

} // namespace qb
