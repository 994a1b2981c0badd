/*
 * Turns the selected icon into a folder preview, asynchronously where there is an icon and at once
 * from the Style Studio preview where there is none. Each new run takes a higher generation
 * number, and store() accepts only the latest.
 */
#include "ui/templates/TemplateIconPreview.h"

#include "appmodel/AppModel.h"
#include "render/FolderIconService.h"

#include <QPointer>

namespace qb {

using namespace Qt::Literals::StringLiterals;

void TemplateIconPreview::follow(AppModel& model) {
    const QString key = model.themes().selectedEmojiIconID().value_or(u"template-preview"_s);
    if (m_key == key) {
        return;
    }
    m_key = key;
    const quint64 generation = ++m_generation;
    const std::optional<EmojiThemeIcon> icon = model.themes().selectedEmojiIcon();
    if (!icon) {
        store(generation, model.styleStudioPreviewIcon());
        return;
    }
    // The callback may run after the model is gone, so the fallback for a failed drawing checks
    // this pointer first.
    QPointer<AppModel> guardedModel = &model;
    model.context().iconService.previewEmojiIconAsync(
        icon->imagePath, this, [this, generation, guardedModel](const std::optional<QImage>& image) {
            if (image) {
                store(generation, *image);
            } else if (guardedModel) {
                store(generation, guardedModel->styleStudioPreviewIcon());
            }
        });
}

void TemplateIconPreview::store(quint64 generation, const QImage& image) {
    if (generation != m_generation) {
        return;
    }
    m_image = image;
    Q_EMIT changed();
}

} // namespace qb
