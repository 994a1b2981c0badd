#pragma once

#include <QColor>
#include <QString>

namespace qb::test {

// A picture to import: a disc of that colour on white, 120×90, written into the folder. Returns its
// path.
QString writeImportPicture(const QString& folder, const QString& name, const QColor& color);

} // namespace qb::test
