#include "appmodel/faces/AppModelDeletionFace.h"

#include "appmodel/library/DeletionTexts.h"
#include "appmodel/records/RecordRoles.h"

// Removals that the user confirms first.
namespace qb {
namespace {

namespace dt = deletiontarget;

// Carries out one confirmed removal on the part that owns the collection; each writes its
// collection, also when the item had gone already.
struct Removal {
    FavoritesLibrary& favorites;
    SavedCollections& collections;
    EmojiAssetStore& imageStore;

    void operator()(const dt::CustomAsset& target) const {
        favorites.removeCustomAsset(target.record, imageStore);
    }
    void operator()(const dt::StyleKit& target) const { collections.removeStyleKit(target.kit.id); }
    void operator()(const dt::FavoriteTheme& target) const {
        favorites.removeFavoriteEmojiTheme(target.theme.id);
    }
    void operator()(const dt::FavoriteIcon& target) const {
        favorites.removeFavoriteEmojiIcon(target.icon.id);
    }
    void operator()(const dt::RecentEmojiIcon& target) const {
        favorites.removeRecentEmojiIcon(target.icon.id);
    }
    void operator()(const dt::RecentAppliedSwatch& target) const {
        collections.removeRecentAppliedSwatch(target.swatch);
    }
    void operator()(const dt::RecentGradient& target) const {
        collections.removeRecentGradientRecord(target.record.id);
    }
    void operator()(const dt::RecentStyle& target) const {
        collections.removeRecentStyleRecord(target.record.id);
    }
    void operator()(const dt::SavedGradient& target) const {
        collections.removeSavedGradientPreset(target.preset.id);
    }
    void operator()(const dt::SavedSwatch& target) const { collections.removeSavedSwatch(target.swatch); }
};

} // namespace

void AppModelDeletionFace::requestDeletion(const DeletionTarget& target) {
    m_parts.deletions.setPendingDeletion(deletiontexts::confirmation(target, m_context.language));
}

void AppModelDeletionFace::confirmPendingDeletion() {
    // Taken out first, so the dialog closes before anything is removed.
    const std::optional<DeletionConfirmation> confirmation = m_parts.deletions.takePendingDeletion();
    if (!confirmation) {
        return;
    }
    std::visit(Removal{m_parts.favorites, m_parts.collections, m_context.imageStore}, confirmation->target);
    // The status follows the language in force now, not the one the dialog was made in.
    showStatus([&l = m_context.language, target = confirmation->target] {
        return deletiontexts::removedStatus(target, l);
    });
}

void AppModelDeletionFace::cancelPendingDeletion() {
    m_parts.deletions.cancelPendingDeletion();
}

QVariantMap AppModelDeletionFace::pendingDeletionValue() const {
    const auto& pending = m_parts.deletions.pendingDeletion();
    if (!pending) {
        return {};
    }
    return {{QStringLiteral("id"), recordroles::uuidText(pending->id)},
            {QStringLiteral("title"), pending->title},
            {QStringLiteral("message"), pending->message},
            {QStringLiteral("confirmTitle"), pending->confirmTitle}};
}

} // namespace qb
