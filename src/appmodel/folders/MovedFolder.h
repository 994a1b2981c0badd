#pragma once

#include <QUrl>

namespace qb {

// A folder that moved while a batch changed it, and where it is now.
struct MovedFolder {
    QUrl folder; // as the batch was asked
    QUrl now;
    bool operator==(const MovedFolder&) const = default;
};

} // namespace qb
