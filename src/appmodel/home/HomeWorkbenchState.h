#pragma once

#include "model/BuiltInPalettes.h"
#include "model/DiffuseGradientTemplates.h"
#include "model/HomeGradientConfiguration.h"
#include "model/LinearGradientTemplates.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

namespace qb {

class AppModel;

// What the home page's colour tools share while the window is open, never stored: the gradient
// draft shown during a drag, the selected stop, the shown palette and template categories, and the
// values derived from them and the model. Every tool routes its colour through here, so a clicked
// colour lands in the home colour or in the selected stop of the committed gradient.
class HomeWorkbenchState : public QObject {
    Q_OBJECT
    Q_PROPERTY(int selectedStopIndex READ selectedStopIndex WRITE selectStop NOTIFY changed)
    Q_PROPERTY(int targetStopIndex READ targetStopIndex NOTIFY changed)
    Q_PROPERTY(bool hasDraft READ hasDraft NOTIFY changed)
    Q_PROPERTY(QVariantMap effectiveGradient READ effectiveGradientValue NOTIFY changed)
    Q_PROPERTY(QString effectiveGradientPreviewKey READ effectiveGradientPreviewKey NOTIFY changed)
    Q_PROPERTY(QVariantMap activeSwatch READ activeSwatchValue NOTIFY changed)
    Q_PROPERTY(QColor accentColor READ accentColor NOTIFY changed)
    Q_PROPERTY(bool isCurrentSwatchSaved READ isCurrentSwatchSaved NOTIFY changed)
    Q_PROPERTY(bool isCurrentGradientSaved READ isCurrentGradientSaved NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QVariantList gradientPaletteSeed READ gradientPaletteSeedValue NOTIFY changed)

    Q_PROPERTY(QVariantList paletteCategories READ paletteCategories NOTIFY changed)
    Q_PROPERTY(QVariantMap featuredPalette READ featuredPaletteValue NOTIFY changed)
    Q_PROPERTY(QVariantList secondaryPalettes READ secondaryPalettes NOTIFY changed)
    Q_PROPERTY(QVariantList linearTemplateCategories READ linearTemplateCategories NOTIFY changed)
    Q_PROPERTY(QVariantList linearTemplates READ linearTemplates NOTIFY changed)
    Q_PROPERTY(QVariantList diffuseTemplateCategories READ diffuseTemplateCategories NOTIFY changed)
    Q_PROPERTY(QVariantList diffuseTemplates READ diffuseTemplates NOTIFY changed)
    Q_PROPERTY(QString linearSlotGroupTitle READ linearSlotGroupTitle NOTIFY changed)
    Q_PROPERTY(QString linearSwapTitle READ linearSwapTitle NOTIFY changed)

public:
    explicit HomeWorkbenchState(AppModel& model, QObject* parent = nullptr);

    // The view state.
    int selectedStopIndex() const { return m_selectedStopIndex; }
    const std::optional<HomeGradientConfiguration>& draft() const { return m_draft; }
    bool hasDraft() const { return m_draft.has_value(); }
    HomePaletteCategory paletteCategory() const { return m_paletteCategory; }
    const std::optional<QString>& focusedPaletteID() const { return m_focusedPaletteID; }
    HomeGradientTemplateCategory linearCategory() const { return m_linearCategory; }
    HomeDiffuseTemplateCategory diffuseCategory() const { return m_diffuseCategory; }

    // The draft while there is one, else the model's gradient: what every part of the page shows.
    HomeGradientConfiguration effectiveGradient() const;
    QString effectiveGradientPreviewKey() const { return effectiveGradient().previewCacheKey(); }
    // The selected stop, pulled back onto the last colour of the gradient shown.
    int targetStopIndex() const;
    // The colour marked as selected: the target stop's colour while the gradient is in force, else the
    // home colour.
    ColorSwatch activeSwatch() const;
    // During a drag the accent keeps the committed gradient's colour.
    QColor accentColor() const;
    bool isCurrentSwatchSaved() const;
    bool isCurrentGradientSaved() const;
    QString title() const;
    QString subtitle() const;
    // The colours the linear editor's palette action brings in: the featured palette's.
    QList<ColorSwatch> gradientPaletteSeed() const;

    QList<HomeRecommendedPaletteTemplate> shownPalettes() const;
    std::optional<HomeRecommendedPaletteTemplate> featuredPalette() const;

    // Colour routes.
    void applySwatch(const ColorSwatch& swatch);
    Q_INVOKABLE void applySwatch(const QVariantMap& swatch);
    Q_INVOKABLE void openColorPanel();
    Q_INVOKABLE void sampleScreenColor();

    // Drag drafts: the model is not touched until the editor commits.
    Q_INVOKABLE void updateDraftBoundary(int index, double location);
    Q_INVOKABLE void updateDraftSpread(int index, double spread);
    Q_INVOKABLE void clearDraft();
    void selectStop(int index);

    // The mode switch: the button already selected does nothing.
    Q_INVOKABLE void useSolidMode();
    Q_INVOKABLE void useGradientMode();

    // Palettes and templates. Categories by raw name; an unknown name changes nothing.
    void selectPaletteCategory(HomePaletteCategory category);
    Q_INVOKABLE void selectPaletteCategory(const QString& rawCategory);
    Q_INVOKABLE void focusPalette(const QString& id);
    Q_INVOKABLE void selectLinearCategory(const QString& rawCategory);
    Q_INVOKABLE void selectDiffuseCategory(const QString& rawCategory);
    void applyLinearTemplate(const HomeRecommendedGradientTemplate& gradientTemplate);
    Q_INVOKABLE void applyLinearTemplate(const QString& id);
    void applyDiffuseTemplate(const HomeRecommendedDiffuseGradientTemplate& gradientTemplate);
    Q_INVOKABLE void applyDiffuseTemplate(const QString& id);
    bool isLinearTemplateActive(const HomeRecommendedGradientTemplate& gradientTemplate) const;
    Q_INVOKABLE QString linearSlotTitle(int index) const;
    QString linearSlotGroupTitle() const;
    QString linearSwapTitle() const;

Q_SIGNALS:
    void changed();

private:
    void setDraft(std::optional<HomeGradientConfiguration> draft);
    void followModelGradient();
    QVariantMap swatchValue(const ColorSwatch& swatch) const;
    QVariantMap effectiveGradientValue() const { return effectiveGradient().toJson().toVariantMap(); }
    QVariantMap activeSwatchValue() const { return swatchValue(activeSwatch()); }
    QVariantList gradientPaletteSeedValue() const;
    QVariantMap paletteValue(const HomeRecommendedPaletteTemplate& palette) const;
    QVariantList paletteCategories() const;
    QVariantMap featuredPaletteValue() const;
    QVariantList secondaryPalettes() const;
    QVariantList linearTemplateCategories() const;
    QVariantList linearTemplates() const;
    QVariantList diffuseTemplateCategories() const;
    QVariantList diffuseTemplates() const;
    // The gradient stop a colour from the panel or the eyedropper goes to; -1 for the home colour.
    int colorToolStopIndex() const;

    AppModel& m_model;
    int m_selectedStopIndex = 0;
    std::optional<HomeGradientConfiguration> m_draft;
    HomePaletteCategory m_paletteCategory = HomePaletteCategory::morandi;
    std::optional<QString> m_focusedPaletteID;
    HomeGradientTemplateCategory m_linearCategory = HomeGradientTemplateCategory::soft;
    std::optional<QString> m_selectedLinearTemplateID;
    HomeDiffuseTemplateCategory m_diffuseCategory = HomeDiffuseTemplateCategory::airy;
    std::optional<QString> m_selectedDiffuseTemplateID;
    // What the gradient card last saw of the model's gradient, for its change rules.
    qsizetype m_seenColorCount = 0;
    QString m_seenCacheKey;
};

} // namespace qb
