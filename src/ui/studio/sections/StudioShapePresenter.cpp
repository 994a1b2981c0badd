/*
 * Offers a fixed set of folder shapes and passes the chosen one to the model's style draft. Texts,
 * shape list and selection are read from the model on request, while preview redraws are signalled
 * apart through a counter driven by a timer. Raw shape values handed out by shapes() come back
 * through preview() and choose(), which turn them into enum values again.
 */
#include "ui/studio/sections/StudioShapePresenter.h"

#include "appmodel/AppModel.h"
#include "model/FolderStyleOptions.h"
#include "model/RawEnum.h"

#include <array>

namespace qb {
namespace {

constexpr std::array kOfferedShapes{FolderShapeOption::defaultFolder, FolderShapeOption::classic,
                                    FolderShapeOption::soft, FolderShapeOption::envelope};

} // namespace

StudioShapePresenter::StudioShapePresenter(QObject* parent)
    : StudioSectionPresenter(parent) {
    m_previewTimer.setSingleShot(true);
    // A zero interval fires once control is back in the event loop, and starting a pending timer
    // again does not add a second timeout. Three draft changes in one turn thus move the revision
    // from 4 to 5, not to 7.
    m_previewTimer.setInterval(0);
    connect(&m_previewTimer, &QTimer::timeout, this, [this] {
        ++m_previewRevision;
        Q_EMIT previewsChanged();
    });
    connect(this, &StudioSectionPresenter::appModelChanged, &m_previewTimer, qOverload<>(&QTimer::start));
}

void StudioShapePresenter::connectModel(AppModel& appModel) {
    connect(&appModel, &AppModel::styleDraftChanged, &m_previewTimer, qOverload<>(&QTimer::start));
}

QString StudioShapePresenter::title() const {
    return text(QStringLiteral("形状"), QStringLiteral("Shape"));
}

QString StudioShapePresenter::overline() const {
    return text(QStringLiteral("文件夹轮廓"), QStringLiteral("Folder Shape"));
}

QString StudioShapePresenter::copy() const {
    return text(QStringLiteral("先定轮廓，再添加文字或 Emoji。"),
                QStringLiteral("Set the silhouette first, then add text or emoji."));
}

QVariantList StudioShapePresenter::shapes() const {
    QVariantList entries;
    if (!model()) {
        return entries;
    }
    for (const FolderShapeOption shape : kOfferedShapes) {
        entries.append(QVariantMap{{QStringLiteral("shape"), rawValue(shape)},
                                   {QStringLiteral("title"), qb::title(shape, model()->context().language)}});
    }
    return entries;
}

QString StudioShapePresenter::selectedShape() const {
    return model() ? rawValue(model()->styleDraft().selectedShape()) : QString();
}

QColor StudioShapePresenter::accent() const {
    return model() ? model()->styleDraftColor() : QColor();
}

QImage StudioShapePresenter::preview(const QString& shape) const {
    // An unknown raw value gives no option, which ends in a null image here and in no change in
    // choose().
    const auto option = fromRawValue<FolderShapeOption>(shape);
    return model() && option ? model()->previewIconForShape(*option) : QImage();
}

void StudioShapePresenter::choose(const QString& shape) {
    const auto option = fromRawValue<FolderShapeOption>(shape);
    if (!model() || !option) {
        return;
    }
    // The snapshot has to come before the setter, or it would record the new shape instead of the
    // one to return to.
    model()->recordStyleSnapshotIfNeeded();
    model()->styleDraft().setSelectedShape(*option);
}

} // namespace qb
