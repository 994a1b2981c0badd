#pragma once

#include <QString>

namespace qb::test {

// Words of a batch's report that the batch tests look for.
inline const QString kMetadataServiceWaiting =
    QStringLiteral("Waiting for the file manager's metadata service; finished as soon as it answers.");
inline const QString kServicesWaiting =
    QStringLiteral("Waiting for the file manager's services; finished as soon as they answer.");
// A folder left to a newer batch of another copy, which names it.
inline const QString kTakenOverByAnotherCopy = QStringLiteral(
    "Another copy of the app asked for another look on this folder since; the folder takes that look.");

} // namespace qb::test
