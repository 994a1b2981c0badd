#pragma once

#include "model/Color.h"

#include <QImage>
#include <optional>

namespace qb {

// Our own reference folder picture from the resources ("FolderReference.png", or ".icns" if one is
// ever shipped), in the renderer's pixel format; absent when missing or unreadable.
std::optional<QImage> loadReferenceFolderIcon();

// The plain folder icon shown for folders without a custom icon: the desktop icon theme's "folder"
// icon when there is one, else the reference picture; 512 × 512 pixels.
QImage makeBaseFolderIcon();

// The colour the picture is taken to have, weighted toward opaque, saturated and bright pixels;
// absent for an empty picture or one without such pixels.
std::optional<Color> estimatedReferenceTintColor(const QImage& image);

} // namespace qb
