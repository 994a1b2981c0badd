#include "model/StoredCollectionReading.h"

namespace qb {

void keepUnreadableValue(UserDefaults& defaults, const QString& key) {
    const QString backupKey = key + kUnreadableKeySuffix;
    if (!defaults.contains(backupKey)) {
        defaults.copyValue(key, backupKey);
    }
}

} // namespace qb
