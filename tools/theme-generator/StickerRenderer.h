#pragma once

#include <QByteArray>
#include <QImage>

namespace qb::themegen {

// Draws an SVG document centred on a transparent square; a null image when the SVG is invalid.
// `inset` is the empty margin on each side, in pixels.
QImage renderSticker(const QByteArray& svgDocument, int size, int inset);

} // namespace qb::themegen
