#pragma once

#include "appmodel/faces/AppModelWorkspaceFace.h"
#include "render/FolderPreviewRequest.h"

#include <QColor>
#include <QImage>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace qb {

// The home page's colour and gradient, the saved gradients and the home preview with its warm-up:
// HomeColorWorkbench, acted on by HomeColorActions and SavedGradientActions.
class AppModelHomeFace : public AppModelWorkspaceFace {
    Q_OBJECT
    Q_PROPERTY(QVariantMap homeSwatch READ homeSwatchValue NOTIFY homeSwatchChanged)
    Q_PROPERTY(QString homeColorApplicationMode READ homeColorApplicationModeText NOTIFY
                   homeColorApplicationModeChanged)
    Q_PROPERTY(
        QVariantMap homeGradientConfiguration READ homeGradientValue NOTIFY homeGradientConfigurationChanged)
    Q_PROPERTY(qb::RecordListModel* presetSwatches READ presetSwatchList CONSTANT)

public:
    HomeColorWorkbench& home() { return m_parts.home; }
    const HomeColorWorkbench& home() const { return m_parts.home; }
    SavedGradientActions& savedGradientActions() { return m_parts.savedGradientActions; }
    const QList<ColorSwatch>& presetSwatchValues() const { return m_parts.presetSwatches.records(); }

    Q_INVOKABLE void useHomeSolidColorMode(bool announce = true);
    Q_INVOKABLE void useHomeGradientMode(bool announce = true);
    void updateHomeGradientDirection(HomeGradientDirection direction);
    Q_INVOKABLE void updateHomeGradientDirection(const QString& rawDirection);
    void updateHomeGradientStyle(HomeGradientStyle style);
    Q_INVOKABLE void updateHomeGradientStyle(const QString& rawStyle);
    Q_INVOKABLE void updateHomeGradientBoundary(int index, double location);
    Q_INVOKABLE void updateHomeDiffuseSpread(int index, double spread);
    Q_INVOKABLE void commitHomeGradientBoundary(int index, double location);
    Q_INVOKABLE void commitHomeDiffuseSpread(int index, double spread);
    void applySwatchToHomeGradientStop(const ColorSwatch& swatch, int index, bool announce = true);
    Q_INVOKABLE void applySwatchToHomeGradientStop(const QVariantMap& swatch, int index,
                                                   bool announce = true);
    Q_INVOKABLE void swapHomeGradientSwatches();
    void applyPaletteToHomeGradient(const QList<ColorSwatch>& palette);
    Q_INVOKABLE void applyPaletteToHomeGradient(const QVariantList& palette);
    void applyHomeGradientTemplate(const HomeGradientConfiguration& configuration,
                                   const std::optional<QString>& name);
    // The title looked up in the language in force, each time the message is said.
    void applyHomeGradientTemplate(const HomeGradientConfiguration& configuration,
                                   std::function<std::optional<QString>()> title);
    // `configuration` in its stored JSON form.
    Q_INVOKABLE void applyHomeGradientTemplate(const QVariantMap& configuration, const QString& name);
    void selectSwatch(const ColorSwatch& swatch);
    Q_INVOKABLE void selectSwatch(const QVariantMap& swatch);
    Q_INVOKABLE void setCustomColor(const QColor& color, bool announce = true);

    Q_INVOKABLE void saveCurrentHomeGradientPreset();
    Q_INVOKABLE void toggleCurrentHomeGradientPreset();
    void removeSavedGradientPreset(const SavedGradientPreset& preset);
    void openSavedGradientPreset(const SavedGradientPreset& preset);
    // By the preset's id; an id that is not in the list does nothing.
    Q_INVOKABLE void openSavedGradientPreset(const QString& id);

    QImage previewIcon();
    // The home preview for a gradient being edited (the home gradient when none is given).
    QImage homePreviewIcon(const std::optional<HomeGradientConfiguration>& gradient,
                           bool prefersInteractiveResolution);
    PreviewWarmUp& previewWarmUp() { return m_parts.previewWarmUp; }
    // What the preview warm-up renders ahead, likeliest first, each once: the home colour and gradient,
    // the recently used colours, the quick colours in their order, the saved colours and the first
    // saved gradients.
    QList<PreviewWarmUp::Preview> warmUpPreviews() const;
    // Starts the warm-up. The shell calls it once the window's first frame is on screen, so the
    // renders do not compete with building and painting that frame.
    void warmHomePreviewCache();

Q_SIGNALS:
    void homeSwatchChanged();
    void homeColorApplicationModeChanged();
    void homeGradientConfigurationChanged();

protected:
    using AppModelWorkspaceFace::AppModelWorkspaceFace;

private:
    QVariantMap homeSwatchValue() const;
    QString homeColorApplicationModeText() const;
    QVariantMap homeGradientValue() const;
    RecordListModel* presetSwatchList() { return &m_parts.presetSwatches; }
};

} // namespace qb
