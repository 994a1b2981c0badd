#pragma once

#include <QString>

namespace qb::test {

// Words of a batch's report that the batch tests look for.
inline const QString kMetadataServiceWaiting =
    QStringLiteral("Waiting for the file manager's metadata service; finished as soon as it answers.");
inline const QString kServicesWaiting =
    QStringLiteral("Waiting for the file manager's services; finished as soon as they answer.");

} // namespace qb::test
