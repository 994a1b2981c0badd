#pragma once

#include "appmodel/AppModelLogging.h"
#include "model/JsonCoding.h"
#include "platform/settings/UserDefaults.h"

namespace qb::storedwriting {

// Replaces the value under `key` with the JSON form of `value`. A failed write leaves the old value
// and is logged (a store kept in memory by design writes nothing and says nothing); the user's state
// in memory stays as it is.
template <typename T> void writeJson(UserDefaults& defaults, const QString& key, const T& value) {
    defaults.setData(key, encodeJsonData(value));
    if (!defaults.lastWriteSucceeded() && !defaults.isInMemoryByDesign()) {
        qCWarning(qbAppModel) << "could not write" << key << "to" << defaults.filePath();
    }
}

} // namespace qb::storedwriting
