#pragma once

#include <QByteArray>
#include <QImage>
#include <QStringList>

namespace qb::themegen {

// Draws an SVG document centred on a transparent square; a null image when the SVG is invalid.
// `inset` is the empty margin on each side, in pixels.
QImage renderSticker(const QByteArray& svgDocument, int size, int inset);

// The renderer's complaints about an SVG document (parts it cannot read or resolve, which it would
// silently leave out or paint black); empty when it reads the whole document. Main thread only.
QStringList svgProblems(const QByteArray& svgDocument);

} // namespace qb::themegen
