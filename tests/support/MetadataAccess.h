#pragma once

#include "platform/metadata/GioFileMetadata.h"

#include <QString>
#include <optional>

namespace qb::test {

// Reading and writing one metadata attribute for a test, asking the bus first as the app does once
// per batch.
inline bool metadataAvailable(const QString& path) {
    return !path.isEmpty() && GioFileMetadata::serviceRuns();
}
inline std::optional<QString> metadataString(const QString& path, const QString& attribute) {
    return metadataAvailable(path) ? GioFileMetadata::readString(path, attribute) : std::nullopt;
}
inline bool setMetadataString(const QString& path, const QString& attribute, const QString& value) {
    return metadataAvailable(path) && GioFileMetadata::write(path, {{attribute, value}});
}

} // namespace qb::test
