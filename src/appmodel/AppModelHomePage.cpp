#include "appmodel/AppModel.h"

namespace qb {

HomeWorkbenchState* AppModel::homeWorkbench() {
    // Made on first use and owned as a child, so the model's own members stay as they are.
    if (auto* state = findChild<HomeWorkbenchState*>(QString(), Qt::FindDirectChildrenOnly)) {
        return state;
    }
    return new HomeWorkbenchState(*this, this);
}

} // namespace qb
