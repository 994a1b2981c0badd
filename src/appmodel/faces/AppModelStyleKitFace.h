#pragma once

#include "appmodel/faces/AppModelStudioFace.h"

namespace qb {

// Style kits, and the hand-over of a look to the Style Studio: StyleKitActions.
class AppModelStyleKitFace : public AppModelStudioFace {
    Q_OBJECT

public:
    Q_INVOKABLE void saveCurrentStyleKit();
    void applyStyleKit(const StyleKitPreset& kit);
    // By the kit's id; an id that is not in the list does nothing.
    Q_INVOKABLE void applyStyleKit(const QString& id);
    void loadStyleKit(const StyleKitPreset& kit);
    Q_INVOKABLE void announceStyleStudio();
    void prepareStyleDraftFromHome();

protected:
    using AppModelStudioFace::AppModelStudioFace;
};

} // namespace qb
