import QtQuick
import Quenterbloom

// A symbol drawn from the symbol font; `glyph` comes from Symbols.glyph(name).
Text {
    property string glyph
    text: glyph
    font.family: Theme.symbolFontFamily
    font.pixelSize: 15
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
}
