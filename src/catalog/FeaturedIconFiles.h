#pragma once

#include <QString>
#include <QStringList>

namespace qb::featurediconfiles {

// The curated featured strip of a theme: the image file names that the theme folder's featured list
// names, in its order, each once. Empty when the folder has no list or the list cannot be read.
QStringList curatedFileNames(const QString& themeDirectory);

} // namespace qb::featurediconfiles
