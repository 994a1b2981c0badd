#pragma once

#include <QByteArray>

namespace qb::themegen {

// Rewrites an SVG document into forms Qt 6.4's renderer draws as the artwork means them:
// - plain SVG 2 `href` becomes `xlink:href` (on a gradient the renderer ignores the plain form, and
//   the gradient loses its stops);
// - a gradient that links to another one gets the linked gradient's geometry attributes that it
//   does not set itself (the renderer rejects a radial gradient without its own radius), and an
//   identity transform when it has none (the renderer would carry the linked transform over, but
//   the artwork states a linking gradient's geometry in its own user space);
// - a CSS `rgba(...)` colour becomes "#RRGGBB" with its alpha folded into the matching opacity
//   (the renderer paints it black).
// A document that does not parse is returned unchanged.
QByteArray qtCompatibleSvg(const QByteArray& svgDocument);

} // namespace qb::themegen
