/*
 * Supplies the colour section with its texts, the state of the gradient card and three record
 * lists, and carries out two edits of the draft. Strings and flags are computed from the model on
 * each read, while the lists hold what refresh last put in them. The gradient card's copy, button
 * title, symbol and action branch on whether the default gradient is active, so a change to one of
 * them has to be matched in the others.
 */
#include "ui/studio/sections/StudioColorPresenter.h"

#include "appmodel/AppModel.h"
#include "appmodel/records/RecordRoles.h"
#include "ui/controls/SwatchLook.h"

#include <algorithm>

namespace qb {
namespace {

// A list shorter than the count comes back whole: with 3 records and a count of 6, min gives 3. An
// empty list stays empty.
template <typename T> QList<T> leading(const QList<T>& list, qsizetype count) {
    return list.mid(0, std::min(count, list.size()));
}

} // namespace

// The translated name roles capture this and ask for the model each time they run, so they follow
// a later change of model or language. Without a model they give the stored name.
StudioColorPresenter::StudioColorPresenter(QObject* parent)
    : StudioSectionPresenter(parent)
    , m_featuredSwatches({{"swatchID", [](const ColorSwatch& s) { return QVariant(s.id()); }},
                          {"name", [](const ColorSwatch& s) { return QVariant(s.name); }},
                          {"displayName",
                           [this](const ColorSwatch& s) {
                               return QVariant(model() ? model()->context().language.localizedSwatchName(s)
                                                       : s.name);
                           }},
                          {"hex", [](const ColorSwatch& s) { return QVariant(s.hex); }}},
                         this)
    , m_kits({{"kitID", [](const StyleKitPreset& k) { return recordroles::uuidText(k.id); }},
              {"displayName",
               [this](const StyleKitPreset& k) {
                   return QVariant(model() ? model()->context().language.localizedKitName(k.name) : k.name);
               }},
              {"tint", [](const StyleKitPreset& k) { return QVariant(SwatchLook::color(k.colorHex)); }}},
             this)
    , m_recentIcons(recordroles::emojiIcon(), this) {}

QString StudioColorPresenter::title() const {
    return text(QStringLiteral("基础"), QStringLiteral("Base"));
}

QString StudioColorPresenter::overline() const {
    return text(QStringLiteral("颜色与底板"), QStringLiteral("Color and Base"));
}

// True as soon as the draft stores a gradient, even while a solid base is in use. Together with
// showsSolidTools being true, it means there is a gradient to switch back to.
bool StudioColorPresenter::hasGradient() const {
    return model() && model()->styleDraft().gradientConfiguration().has_value();
}

// Also false without a model, so gradientCopy and the button then take the wording meant for an
// active gradient.
bool StudioColorPresenter::showsSolidTools() const {
    return model() && !model()->isStyleDefaultGradientActive();
}

QVariantMap StudioColorPresenter::gradient() const {
    const auto sanitized = model() ? model()->styleDraft().sanitizedGradient() : std::nullopt;
    return sanitized ? sanitized->toJson().toVariantMap() : QVariantMap();
}

QString StudioColorPresenter::gradientBadgeText() const {
    const auto sanitized = model() ? model()->styleDraft().sanitizedGradient() : std::nullopt;
    // model() needs no second check here: sanitized can hold a value only when there was a model
    // to ask.
    return sanitized ? sanitized->localizedBadgeText(model()->context().language) : QString();
}

QString StudioColorPresenter::gradientCopy() const {
    return showsSolidTools()
               ? text(QStringLiteral("切回默认文件夹时会继续使用这套渐变。"),
                      QStringLiteral("Switch back to the default folder to keep using this gradient."))
               : text(QStringLiteral("默认文件夹沿用主页渐变；这里继续加文本框和 Emoji。"),
                      QStringLiteral("The default folder keeps the Home gradient, and you can continue "
                                     "adding text and emoji here."));
}

// Names what a press will do, not the present state. While the solid tools show, it reads "Default
// Folder", and useGradientCardAction then selects that shape.
QString StudioColorPresenter::gradientButtonTitle() const {
    return showsSolidTools() ? text(QStringLiteral("默认文件夹"), QStringLiteral("Default Folder"))
                             : text(QStringLiteral("改用纯色"), QStringLiteral("Use Solid"));
}

QString StudioColorPresenter::gradientButtonSymbol() const {
    return showsSolidTools() ? QStringLiteral("folder") : QStringLiteral("circle.lefthalf.filled");
}

QString StudioColorPresenter::draftSwatchName() const {
    return model() ? model()->styleDraft().swatch().name : QString();
}

QString StudioColorPresenter::draftSwatchHex() const {
    return model() ? model()->styleDraft().swatch().hex : QString();
}

// Upper case is for display only: "ff8a00" reads "FF8A00" here, while draftSwatchHex keeps the
// stored spelling.
QString StudioColorPresenter::draftHexText() const {
    return draftSwatchHex().toUpper();
}

QString StudioColorPresenter::savedColorsTitle() const {
    return text(QStringLiteral("常用颜色"), QStringLiteral("Saved Colors"));
}

QString StudioColorPresenter::customCaption() const {
    return text(QStringLiteral("自定义"), QStringLiteral("Custom"));
}

QString StudioColorPresenter::eyedropperTitle() const {
    return text(QStringLiteral("取色器"), QStringLiteral("Eyedropper"));
}

// Only the wider of the caption and the hex text has to fit, not their sum. With a titled
// eyedropper of 110, chrome of 60, a caption of 70 and hex text of 90, a row of 300 leaves 300 -
// 10 - 110 - 60 = 120 and the title stays; a row of 260 leaves 80 and it goes. An exact fit keeps
// the title.
bool StudioColorPresenter::eyedropperKeepsTitle(double rowWidth, double titledEyedropperWidth,
                                                double cardChrome, double captionWidth, double hexWidth) {
    return rowWidth - kToolsSpacing - titledEyedropperWidth - cardChrome >= std::max(captionWidth, hexWidth);
}

QString StudioColorPresenter::eyedropperHelp() const {
    return text(QStringLiteral("取色时会暂时隐藏窗口，完成后自动回来。"),
                QStringLiteral("Quenterbloom hides while picking and returns automatically."));
}

// Reads the row counts of the lists, not the model, so the answer is as current as the last
// refresh.
bool StudioColorPresenter::showsQuickAccess() const {
    return m_kits.rowCount() > 0 || m_recentIcons.rowCount() > 0;
}

QString StudioColorPresenter::quickAccessTitle() const {
    return text(QStringLiteral("快速调用"), QStringLiteral("Quick Access"));
}

void StudioColorPresenter::useGradientCardAction() {
    AppModel* appModel = model();
    if (!appModel) {
        return;
    }
    if (appModel->isStyleDefaultGradientActive()) {
        appModel->useStyleDraftSolidBase();
        return;
    }
    // The snapshot has to be taken before the shape is written; taken afterwards, it would hold
    // the new shape and undo could not bring back the old one.
    appModel->recordStyleSnapshotIfNeeded();
    appModel->styleDraft().setSelectedShape(FolderShapeOption::defaultFolder);
}

void StudioColorPresenter::addRecentIcon(const QString& iconID) {
    AppModel* appModel = model();
    if (!appModel) {
        return;
    }
    // Held in a local because icon is an iterator into this list and is still used in the last
    // call below.
    const QList<EmojiThemeIcon> recent = appModel->recentEmojiIcons();
    const auto icon = std::find_if(recent.begin(), recent.end(),
                                   [&](const EmojiThemeIcon& candidate) { return candidate.id == iconID; });
    // An ID that is no longer among the recent icons ends here, before a snapshot is recorded or
    // the draft is touched.
    if (icon == recent.end()) {
        return;
    }
    appModel->recordStyleSnapshotIfNeeded();
    appModel->styleDraft().setSelectedDecoration(FolderDecorationOption::emoji);
    appModel->selectStyleEmojiTheme(icon->categoryID); // unknown themes change nothing
    appModel->selectStyleEmojiIcon(*icon);
}

void StudioColorPresenter::refresh() {
    // Without a model the lists are emptied, so no records of an earlier model stay on show.
    if (!model()) {
        m_featuredSwatches.setRecords({});
        m_kits.setRecords({});
        m_recentIcons.setRecords({});
        return;
    }
    m_featuredSwatches.setRecords(leading(model()->presetSwatchValues(), kFeaturedSwatchCount));
    m_featuredSwatches.refreshAll(); // display names follow the language
    m_kits.setRecords(leading(model()->collections().savedStyleKits(), kQuickAccessCount));
    m_kits.refreshAll(); // display names follow the language
    // No refreshAll here: this list's roles come from recordroles::emojiIcon() and not from
    // functions in this class that read the language.
    m_recentIcons.setRecords(leading(model()->recentEmojiIcons(), kQuickAccessCount));
}

void StudioColorPresenter::connectModel(AppModel& appModel) {
    // Saved kits belong to the collections object, which has its own signal, so the kit list needs
    // this separate connection.
    connect(&appModel.collections(), &SavedCollections::savedStyleKitsChanged, this,
            &StudioColorPresenter::update);
}

} // namespace qb
