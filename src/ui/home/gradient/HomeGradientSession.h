#pragma once

#include "model/ColorSwatch.h"
#include "model/HomeGradientConfiguration.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

namespace qb {

class AppModel;
class HomeWorkbenchState;

// What the gradient workbench card shows and does, over the home page's shared view state (the
// selected stop and the drag draft, HomeWorkbenchState): the stops, segments and blooms of the
// effective gradient with their texts, and the card's actions. A drag writes only the draft; its end
// commits to the model once. Every other action drops the draft before it calls the model.
class HomeGradientSession : public QObject {
    Q_OBJECT
    Q_PROPERTY(int selectedStopIndex READ selectedStopIndex WRITE selectStop NOTIFY changed)
    Q_PROPERTY(int activeStopIndex READ activeStopIndex NOTIFY changed)
    Q_PROPERTY(bool hasDraft READ hasDraft NOTIFY changed)
    Q_PROPERTY(QVariantMap configuration READ configurationValue NOTIFY changed)
    Q_PROPERTY(bool isDiffuse READ isDiffuse NOTIFY changed)
    Q_PROPERTY(QString direction READ directionText NOTIFY changed)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY changed)
    Q_PROPERTY(bool isSaved READ isSaved NOTIFY changed)
    Q_PROPERTY(QVariantMap activeSwatch READ activeSwatchValue NOTIFY changed)
    Q_PROPERTY(QString activeTitle READ activeTitle NOTIFY changed)
    Q_PROPERTY(QString replaceHint READ replaceHint NOTIFY changed)
    // One entry per colour: index, name, hex, hexText, color, title, selected.
    Q_PROPERTY(QVariantList stops READ stops NOTIFY changed)
    // Linear: one entry per segment: title, percent, text.
    Q_PROPERTY(QVariantList segments READ segments NOTIFY changed)
    // Diffuse: one entry per bloom: index, color, title, hexText, spread, percentText.
    Q_PROPERTY(QVariantList blooms READ blooms NOTIFY changed)
    Q_PROPERTY(QString slotGroupTitle READ slotGroupTitle NOTIFY changed)
    Q_PROPERTY(QString swapTitle READ swapTitle NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY changed)
public:
    explicit HomeGradientSession(AppModel& model, QObject* parent = nullptr);

    // The session of this model, made on first use and owned by the model.
    static HomeGradientSession* of(AppModel& model);

    int selectedStopIndex() const;
    void selectStop(int index);
    int activeStopIndex() const;
    bool hasDraft() const { return draft().has_value(); }
    const std::optional<HomeGradientConfiguration>& draft() const;
    HomeGradientConfiguration effectiveConfiguration() const;
    QVariantMap configurationValue() const;
    bool isDiffuse() const;
    QString directionText() const;
    QString badgeText() const;
    bool isSaved() const;
    ColorSwatch activeSwatch() const;
    QVariantMap activeSwatchValue() const;
    QString activeTitle() const;
    QString replaceHint() const;
    QVariantList stops() const;
    QVariantList segments() const;
    QVariantList blooms() const;
    QString slotGroupTitle() const;
    QString swapTitle() const;
    QVariantMap texts() const;
    // The toolbar's direction and style boxes are wider in English ("direction", "style").
    Q_INVOKABLE double toolGroupMinimumWidth(const QString& group) const;

    Q_INVOKABLE void clearDraft();
    // Toolbar: each drops the draft first.
    Q_INVOKABLE void setDirection(const QString& rawDirection);
    // Also selects the first stop again.
    Q_INVOKABLE void setStyle(const QString& rawStyle);
    Q_INVOKABLE void toggleSaved();
    // The distribution bar: moves write the draft, the commit goes to the model and drops the draft.
    Q_INVOKABLE void updateDraftBoundary(int index, double location);
    Q_INVOKABLE void commitBoundary(int index, double location);
    // Bloom sizes: the same, the commit taking the draft's spread (or the model's).
    Q_INVOKABLE void updateDraftSpread(int index, double spread);
    Q_INVOKABLE void commitSpread(int index);
    // The spread a bloom's slider shows: the draft's, else the model's.
    Q_INVOKABLE double spreadAt(int index) const;
    // Keeps the selection on the same colour, now on the other side.
    Q_INVOKABLE void swap();
    // Drops the draft; an empty palette changes nothing in the model.
    void applyPalette(const QList<ColorSwatch>& palette);
    // The featured palette's colours, or the first preset colours.
    Q_INVOKABLE void useFeaturedPalette();

Q_SIGNALS:
    void changed();

private:
    HomeWorkbenchState& state() const;
    HomeGradientConfiguration sanitizedEffective() const;
    QVariantMap swatchValue(const ColorSwatch& swatch) const;

    AppModel& m_model;
};

// QML's way to the session of an application model.
class HomeGradientSessions : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE static qb::HomeGradientSession* of(QObject* appModel);
};

} // namespace qb
