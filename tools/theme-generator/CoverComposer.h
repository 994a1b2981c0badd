#pragma once

#include "ThemeManifest.h"

#include <QByteArray>
#include <QImage>
#include <QList>

namespace qb::themegen {

// A theme's cover: its colour family as a soft gradient with glows, the hero sticker in the middle
// and four companions around it, each on a tinted shadow. `svgDocuments` follow cover.iconFiles.
QImage composeCover(const ManifestCover& cover, const QList<QByteArray>& svgDocuments);

inline constexpr int coverWidth = 960;
inline constexpr int coverHeight = 600;

} // namespace qb::themegen
