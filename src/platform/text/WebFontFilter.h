#pragma once

namespace qb::webfonts {

// Leaves the web formats of font files (WOFF and WOFF2) out of the fonts this process may draw with.
// FreeType unpacks such a file whole each time it opens one, 17 ms for the symbol font's WOFF2 here,
// while every family the interface uses is installed as an OpenType or TrueType file as well (the
// symbol font package ships all three, and the web file was the one Qt picked). Call it, on any
// thread, before anything asks Qt for a font, so Qt reads its font list through the filter; when
// fontconfig cannot take the rule, the fonts stay as they were.
void leaveOut();

} // namespace qb::webfonts
