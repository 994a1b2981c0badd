/*
 * Logs a warning for every value reported as unreadable, but copies it aside only while no backup
 * key exists, so repeated failures add nothing further.
 */
#include "model/StoredCollectionReading.h"

#include "model/ModelLogging.h"

namespace qb {

void keepUnreadableValue(UserDefaults& defaults, const QString& key) {
    const QString backupKey = key + kUnreadableKeySuffix;
    if (!defaults.contains(backupKey)) {
        qCWarning(qbModel) << "stored value" << key << "could not be read in full; kept as" << backupKey;
        defaults.copyValue(key, backupKey);
    } else {
        qCWarning(qbModel) << "stored value" << key << "could not be read in full";
    }
}

} // namespace qb
