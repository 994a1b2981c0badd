/*
 * Turns the application model's style draft into the plain strings, maps and lists that the page
 * binds to. Nothing is cached: each getter reads the model when it is called, so the single
 * changed signal, passed on from the model, is enough to bring the bound values up to date. The
 * model is held through a QPointer and may be absent, in which case getters give empty values or
 * English text. Listed and selected stickers or labels go through the same map builders, so a view
 * can treat both forms alike.
 */
#include "ui/studio/StyleStudioPresenter.h"

#include "appmodel/AppModel.h"
#include "appmodel/records/RecordRoles.h"
#include "model/FolderStyleOptions.h"
#include "model/WorkspacePageTitles.h"
#include "ui/images/FolderImageProvider.h"
#include "ui/images/ThumbnailImageProvider.h"

namespace qb {

namespace {

// One request size for sticker images, whatever the sticker's scale; the scale travels separately
// in the map.
constexpr double kStickerThumbnailPixels = 256;

// An empty asset path gives an empty imageSource instead of a thumbnail address that points at no
// file. The emoji is trimmed, so a value made only of spaces comes out as an empty string.
QVariantMap stickerMap(const EmojiStickerConfiguration& sticker) {
    const QString path = sticker.assetPath.value_or(QString());
    return {
        {QStringLiteral("id"), recordroles::uuidText(sticker.id)},
        {QStringLiteral("assetPath"), path},
        {QStringLiteral("imageSource"),
         path.isEmpty() ? QString() : ThumbnailImageProvider::thumbnailUrl(path, kStickerThumbnailPixels)},
        {QStringLiteral("systemEmoji"), sticker.systemEmoji.value_or(QString()).trimmed()},
        {QStringLiteral("centerX"), sticker.normalizedCenterX},
        {QStringLiteral("centerY"), sticker.normalizedCenterY},
        {QStringLiteral("scale"), sticker.scale},
        {QStringLiteral("rotation"), sticker.rotationDegrees},
    };
}

QVariantMap labelMap(const ShapeTextOverlayConfiguration& label) {
    return {
        {QStringLiteral("id"), recordroles::uuidText(label.id)},
        {QStringLiteral("text"), label.text},
        {QStringLiteral("centerX"), label.normalizedCenterX},
        {QStringLiteral("centerY"), label.normalizedCenterY},
        {QStringLiteral("scale"), label.scale},
    };
}

} // namespace

QObject* StyleStudioPresenter::appModelObject() const {
    return m_model.data();
}

// An object that is not an AppModel casts to null, so passing one detaches the presenter just as
// passing null does.
void StyleStudioPresenter::setAppModel(QObject* model) {
    auto* appModel = qobject_cast<AppModel*>(model);
    // Setting the current model again emits nothing, which spares the page a needless re-read of
    // its properties.
    if (appModel == m_model) {
        return;
    }
    // The old model's connections must go before the pointer is replaced. Otherwise it would keep
    // triggering refreshes here while the getters already read the new model.
    if (m_model) {
        disconnect(m_model, nullptr, this, nullptr);
    }
    m_model = appModel;
    if (m_model) {
        // Draft, language and mode changes all end in derivedStateChanged; one signal, one refresh.
        connect(m_model, &AppModel::derivedStateChanged, this, &StyleStudioPresenter::changed);
    }
    // Both signals are needed: appModelChanged notifies only the appModel property, and the others
    // listen to changed. They come after m_model is set because handlers may read the getters at
    // once.
    Q_EMIT appModelChanged();
    Q_EMIT changed();
}

// The literals arrive as UTF-8 bytes, so fromUtf8 is what keeps the Chinese text intact. Without a
// model there is no language to ask and the English text is used.
QString StyleStudioPresenter::text(const char* chinese, const char* english) const {
    const QString zh = QString::fromUtf8(chinese);
    const QString en = QString::fromUtf8(english);
    return m_model ? m_model->context().language.text(zh, en) : en;
}

// The eyebrow is the one entry that is empty without a model, because the page title needs a
// language object; the others fall back to English through text().
QVariantMap StyleStudioPresenter::texts() const {
    return {
        {QStringLiteral("eyebrow"),
         m_model ? title(WorkspacePage::styleStudio, m_model->context().language) : QString()},
        {QStringLiteral("title"), text("修改文件夹样式", "Customize Folder Style")},
        {QStringLiteral("copy"), text("从主页带入颜色，再调整轮廓、文字和 Emoji，确认后批量应用。",
                                      "Start from the Home color, refine shape, text, and emoji, then apply "
                                      "in batch.")},
        {QStringLiteral("currentStyle"), text("当前样式", "Current Style")},
        {QStringLiteral("historyTitle"), text("历史", "History")},
        {QStringLiteral("historyCopy"),
         text("撤销、重做或重置当前草稿。", "Undo, redo, or reset the current draft.")},
        {QStringLiteral("undo"), text("撤销", "Undo")},
        {QStringLiteral("redo"), text("重做", "Redo")},
        {QStringLiteral("reset"), text("重置", "Reset")},
        {QStringLiteral("livePreview"), text("实时预览", "Live Preview")},
        {QStringLiteral("details"), text("细节", "Details")},
        {QStringLiteral("apply"), text("应用", "Apply")},
        {QStringLiteral("batchApply"), text("批量应用到文件夹", "Batch Apply to Folders")},
        {QStringLiteral("saveKit"), text("保存为套装", "Save as Kit")},
        {QStringLiteral("labelField"), text("标签文字", "Label Text")},
    };
}

// The wording depends on the default gradient being active, not on the draft merely holding a
// gradient. previewCopy and detailsCopy make the same test, so the three texts switch together.
QString StyleStudioPresenter::overviewCopy() const {
    if (m_model && m_model->isStyleDefaultGradientActive()) {
        return text("主页渐变已带入；这里可继续加文字和 Emoji。",
                    "The Home gradient is carried in; continue with text and emoji here.");
    }
    return text("从主页带入，可在这里单独调整。", "Carried in from Home and editable here independently.");
}

QString StyleStudioPresenter::previewCopy() const {
    if (m_model && m_model->isStyleDefaultGradientActive()) {
        return text("沿用主页渐变，继续叠加文字和 Emoji。",
                    "Keep the Home gradient, then layer text and emoji.");
    }
    return text("颜色、轮廓和内容会实时同步。", "Color, silhouette, and content update live.");
}

QString StyleStudioPresenter::detailsCopy() const {
    if (m_model && m_model->isStyleDefaultGradientActive()) {
        return text("渐变底板已保留，可继续加文字和 Emoji。",
                    "The gradient base is preserved; add text and emoji next.");
    }
    return text("用文字和图标补足辨识度。", "Use text and icons to add identity.");
}

// The mode comes from the workspace and not from the draft, so this hint can change while the
// draft stays untouched.
QString StyleStudioPresenter::applyCopy() const {
    if (m_model && m_model->workspace().mode() == ActionMode::restore) {
        return text("应用前回主页切回上色模式。", "Switch Home back to color mode before applying.");
    }
    return text("确认后可批量应用或保存套装。", "Apply in batch or save as a kit when ready.");
}

QVariantList StyleStudioPresenter::statusChips() const {
    if (!m_model) {
        return {};
    }
    // The title is shown text, while kind is a fixed ASCII word that stays the same in either
    // language, so a view can branch on it.
    const auto chip = [](const QString& title, const char* kind) {
        return QVariantMap{{QStringLiteral("title"), title},
                           {QStringLiteral("kind"), QString::fromLatin1(kind)}};
    };
    const StyleDraft& draft = m_model->styleDraft();
    QVariantList chips{chip(m_model->styleDraftBaseBadgeText(), "base"),
                       chip(title(draft.selectedShape(), m_model->context().language), "shape")};
    if (draft.selectedDecoration() != FolderDecorationOption::none) {
        chips << chip(m_model->styleDecorationBadgeText(), "decoration");
    }
    return chips;
}

// Presence is checked first because the chain below dereferences the optional. A gradient that is
// stored but not active as the base is still returned.
QVariantMap StyleStudioPresenter::draftGradient() const {
    if (!m_model || !m_model->styleDraft().gradientConfiguration()) {
        return {};
    }
    return m_model->styleDraft()
        .gradientConfiguration()
        ->sanitized(m_model->presetSwatchValues())
        .toJson()
        .toVariantMap();
}

QString StyleStudioPresenter::basePreviewSource() const {
    if (!m_model) {
        return {};
    }
    // The address describes the picture in full: the provider renders it again if the bounded
    // preview cache has let it go.
    return FolderImageProvider::previewUrl(m_model->styleStudioBasePreviewRequest().toText());
}

QVariantList StyleStudioPresenter::stickers() const {
    QVariantList list;
    if (m_model) {
        for (const EmojiStickerConfiguration& sticker : m_model->styleDraft().drawableStickers()) {
            list << stickerMap(sticker);
        }
    }
    return list;
}

QVariantList StyleStudioPresenter::labels() const {
    QVariantList list;
    if (m_model) {
        for (const ShapeTextOverlayConfiguration& label : m_model->styleDraft().textOverlays()) {
            list << labelMap(label);
        }
    }
    return list;
}

QVariantMap StyleStudioPresenter::selectedSticker() const {
    if (!m_model) {
        return {};
    }
    const auto sticker = m_model->styleDraft().selectedSticker();
    // The optional is tested before it is dereferenced; with no selected sticker the map has no
    // keys at all, rather than keys with blank values.
    return sticker ? stickerMap(*sticker) : QVariantMap();
}

QVariantMap StyleStudioPresenter::selectedLabel() const {
    if (!m_model) {
        return {};
    }
    const StyleDraft& draft = m_model->styleDraft();
    const auto id = draft.selectedTextID();
    if (!id) {
        return {};
    }
    // The draft gives only the ID of the selected label, so the label itself is searched for. An
    // ID that matches no label ends in the same empty map as having no selection.
    for (const ShapeTextOverlayConfiguration& label : draft.textOverlays()) {
        if (label.id == *id) {
            return labelMap(label);
        }
    }
    return {};
}

} // namespace qb
