#pragma once

// AppModel is the one object the interface binds to: a facade over the parts it owns
// (AppModelParts), forwarding each action to the part whose state it changes. Its published
// properties, actions and signals come in faces, one class each, every face built on the one before:
//
//   AppModelCore          the context and the parts
//   AppModelStatusFace    the status line
//   AppModelSettingsFace  language and store region
//   AppModelWorkspaceFace page, mode, drop target, recent folders
//   AppModelHomeFace      home colour and gradient, saved gradients, the home preview
//   AppModelStudioFace    the Style Studio draft, its undo history and preview
//   AppModelStyleKitFace  style kits
//   AppModelThemeFace     the emoji theme catalogue and its selection
//   AppModelLibraryFace   collections, favourites, recent items, My Assets
//   AppModelDeletionFace  removals the person confirms
//   AppModelFolderFace    drops, the folder chooser and the batches
//   AppModel              the derived state read from several parts, the colour tools
//
// The model and its parts run on the GUI thread, but for the folder batches: they run on a thread of
// their own (FolderBatchJobs), with a renderer of their own, and hand their reports back through a
// queue. Other work on other threads hands plain values back through a QFutureWatcher or a queued
// call guarded by a QPointer.

#include "appmodel/faces/AppModelFolderFace.h"
#include "appmodel/home/HomeWorkbenchState.h"

namespace qb {

class AppModel : public AppModelFolderFace {
    Q_OBJECT

    // Derived state, computed on every read from several parts.
    Q_PROPERTY(QString headline READ headline NOTIFY derivedStateChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY derivedStateChanged)
    Q_PROPERTY(QString selectedBadgeText READ selectedBadgeText NOTIFY derivedStateChanged)
    Q_PROPERTY(QString styleDraftBadgeText READ styleDraftBadgeText NOTIFY derivedStateChanged)
    Q_PROPERTY(QString styleDraftBaseBadgeText READ styleDraftBaseBadgeText NOTIFY derivedStateChanged)
    Q_PROPERTY(QString styleDecorationBadgeText READ styleDecorationBadgeText NOTIFY derivedStateChanged)
    Q_PROPERTY(QColor selectedColor READ selectedColor NOTIFY derivedStateChanged)
    Q_PROPERTY(QColor styleDraftColor READ styleDraftColor NOTIFY derivedStateChanged)
    Q_PROPERTY(QColor homeAccentColor READ homeAccentColor NOTIFY derivedStateChanged)
    Q_PROPERTY(QColor styleDraftAccentColor READ styleDraftAccentColor NOTIFY derivedStateChanged)
    Q_PROPERTY(bool isHomeGradientActive READ isHomeGradientActive NOTIFY derivedStateChanged)
    Q_PROPERTY(bool isStyleDefaultGradientActive READ isStyleDefaultGradientActive NOTIFY derivedStateChanged)
    Q_PROPERTY(bool currentShapeSupportsTextOverlays READ currentShapeSupportsTextOverlays NOTIFY
                   derivedStateChanged)
    Q_PROPERTY(int favoriteCollectionCount READ favoriteCollectionCount NOTIFY derivedStateChanged)
    Q_PROPERTY(int favoriteColorCollectionCount READ favoriteColorCollectionCount NOTIFY derivedStateChanged)
    Q_PROPERTY(int recentUsageCount READ recentUsageCount NOTIFY derivedStateChanged)

    // Home page: the colour workbench's view state that every home tool shares.
    Q_PROPERTY(qb::HomeWorkbenchState* homeWorkbench READ homeWorkbench CONSTANT)

public:
    // Reads every stored setting and collection once. The only write is the home gradient, when the
    // migration replaced it.
    explicit AppModel(const AppModelContext& context, QObject* parent = nullptr);
    ~AppModel() override;

    QString headline() const;
    QString subtitle() const;
    QString selectedBadgeText() const;
    QString styleDraftBadgeText() const;
    QString styleDraftBaseBadgeText() const;
    QString styleDecorationBadgeText() const;
    QColor selectedColor() const;
    QColor styleDraftColor() const;
    QColor homeAccentColor() const;
    QColor styleDraftAccentColor() const;
    bool isHomeGradientActive() const;
    bool isStyleDefaultGradientActive() const { return m_parts.draft.isDefaultGradientActive(); }
    bool currentShapeSupportsTextOverlays() const { return m_parts.draft.currentShapeSupportsTextOverlays(); }
    int favoriteCollectionCount() const;
    int favoriteColorCollectionCount() const;
    int recentUsageCount() const;

    HomeWorkbenchState* homeWorkbench();

    // The eyedropper and the colour panel (AppModelColorTools.cpp). `stopIndex` is the home gradient
    // stop meant, -1 for none; the colour goes to the Style Studio draft on that page, else to that stop
    // in gradient mode, else to the home colour.
    Q_INVOKABLE void openColorPanel(int stopIndex = -1);
    Q_INVOKABLE void sampleScreenColor(int stopIndex = -1);
    Q_INVOKABLE void saveCurrentSwatch();

Q_SIGNALS:
    void derivedStateChanged();

private:
    // Forwards the parts' signals to the faces' signals; any change a derived value reads makes every
    // derived value stale.
    void connectParts();
};

} // namespace qb
