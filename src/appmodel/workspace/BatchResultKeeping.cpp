#include "appmodel/workspace/BatchResultKeeping.h"

#include "render/FolderIconError.h"

namespace qb::batchresults {

bool namesFailure(const QString& result, const AppLanguage& language) {
    // Every cause, up to the last of the enumeration.
    for (int error = 0; error <= int(FolderIconError::folderKeptMoving); ++error) {
        if (result.contains(localizedDescription(FolderIconError(error), language))) {
            return true;
        }
    }
    return false;
}

} // namespace qb::batchresults
