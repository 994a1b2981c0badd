#pragma once

#include "model/ColorSwatch.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <optional>

namespace qb {

class AppModel;
class HomeWorkbenchState;

// What the home workbench controls show and do: the mode tiles, the solid colour tools, the card of
// the colour in force, the primary action and restore toggle, the recent folders and the "Next"
// cards. The page's shared view state (the gradient being dragged, the selected stop) is the model's
// HomeWorkbenchState; colours and the mode switch go through it.
class HomeWorkbenchPresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* appModel READ appModelObject WRITE setAppModel NOTIFY appModelChanged)

    Q_PROPERTY(QVariantMap texts READ texts NOTIFY changed)
    Q_PROPERTY(QVariantList modeTiles READ modeTiles NOTIFY changed)
    Q_PROPERTY(QVariantList progressItems READ progressItems NOTIFY changed)
    Q_PROPERTY(bool isGradientActive READ isGradientActive NOTIFY changed)
    Q_PROPERTY(bool isRestoreMode READ isRestoreMode NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    // -1 when the colour tools edit the solid home colour.
    Q_PROPERTY(int workbenchStopIndex READ workbenchStopIndexValue NOTIFY changed)
    Q_PROPERTY(QVariantMap activeSwatch READ activeSwatchValue NOTIFY changed)
    Q_PROPERTY(bool isCurrentHomeSwatchSaved READ isCurrentHomeSwatchSaved NOTIFY changed)
    Q_PROPERTY(QString selectedCardValue READ selectedCardValue NOTIFY changed)
    // The gradient on screen (the draft while one is dragged) in its stored form, for a preview fill.
    Q_PROPERTY(QVariantMap effectiveGradient READ effectiveGradient NOTIFY changed)
    // Position-keyed entries {name, displayName, hex, helpText}: two entries may share a hex.
    Q_PROPERTY(QVariantList stageQuickSwatches READ stageQuickSwatches NOTIFY changed)
    Q_PROPERTY(int recentFolderCount READ recentFolderCount NOTIFY changed)

public:
    explicit HomeWorkbenchPresenter(QObject* parent = nullptr);

    QObject* appModelObject() const;
    void setAppModel(QObject* model);

    QVariantMap texts() const;
    QVariantList modeTiles() const;
    QVariantList progressItems() const;
    bool isGradientActive() const;
    bool isRestoreMode() const;
    QColor accent() const;
    std::optional<int> workbenchStopIndex() const;
    int workbenchStopIndexValue() const { return workbenchStopIndex().value_or(-1); }
    ColorSwatch activeSwatch() const;
    QVariantMap activeSwatchValue() const;
    bool isCurrentHomeSwatchSaved() const;
    QString selectedCardValue() const;
    QVariantMap effectiveGradient() const;
    QVariantList stageQuickSwatches() const;
    int recentFolderCount() const;

    // Equal name and equal hex text: a built-in colour sharing another's hex is a different swatch.
    Q_INVOKABLE bool isActiveSwatch(const QString& name, const QString& hex) const;
    // "solid" or "gradient"; the tile already selected changes nothing. A change drops the draft.
    Q_INVOKABLE void chooseMode(const QString& key);
    // The home colour in solid mode; the selected stop of the model's gradient otherwise (the draft goes).
    Q_INVOKABLE void applyWorkbenchSwatch(const QVariantMap& swatch);
    Q_INVOKABLE void saveCurrentSwatch();
    Q_INVOKABLE void sampleScreenColor();
    Q_INVOKABLE void openColorPanel();
    Q_INVOKABLE void runPrimaryAction();
    Q_INVOKABLE void toggleMode();
    // "templates" or "styleStudio".
    Q_INVOKABLE void openDestination(const QString& destination);
    Q_INVOKABLE QString recentFolderTagTitle(const QString& name, bool succeeded,
                                             const QString& message) const;

Q_SIGNALS:
    void appModelChanged();
    void changed();

private:
    void watch(AppModel* appModel);

    HomeWorkbenchState* state() const;

    QPointer<AppModel> m_model;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace qb
