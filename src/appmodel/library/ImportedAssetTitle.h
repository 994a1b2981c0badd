#pragma once

#include <QString>

namespace qb::importedassets {

// The My Assets title of an imported image, from its file name: camera and copy marks taken out,
// underscores as spaces, at most 24 characters. Names that say nothing (digits only, long hex runs,
// screenshots) give "Asset " and the running number, two digits at least, in every language; the
// display title reads it in the language in force.
QString importedAssetTitle(const QString& filePath, int fallbackIndex);

} // namespace qb::importedassets
