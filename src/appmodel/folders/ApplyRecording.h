#pragma once

#include "appmodel/folders/FolderApplyPayload.h"
#include "appmodel/folders/PageApplyState.h"
#include "model/StoredRecords.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>
#include <variant>

namespace qb {

class AppLanguage;

// What a batch in which every folder succeeded records in the recent lists, in order, and the
// message it shows.
namespace applyrecording {

struct UsedSwatch {
    ColorSwatch swatch;
};
struct AppliedSwatch {
    ColorSwatch swatch;
};
struct GradientRecord {
    HomeGradientConfiguration configuration;
    std::optional<QString> name; // none or empty: a name made from the gradient
};
struct TouchSavedGradient {
    QUuid presetID;
};
struct StyleRecord {
    RecentStyleRecord record; // a new id, hex in upper case, gradient only with the default shape
};
struct EmojiIcon {
    EmojiThemeIcon icon;
};
using Step =
    std::variant<UsedSwatch, AppliedSwatch, GradientRecord, TouchSavedGradient, StyleRecord, EmojiIcon>;

// Nothing for a success count of 0 or less.
QList<Step> forPayload(const FolderApplyPayload& payload, int successCount,
                       const QList<ColorSwatch>& presetSwatches);
// A batch without a payload records what the page showed.
QList<Step> forPage(const PageApplyState& state);

QString successMessage(const FolderApplyPayload& payload, int count, const AppLanguage& language);
QString pageSuccessMessage(const PageApplyState& state, int count, const AppLanguage& language);

} // namespace applyrecording
} // namespace qb
