import QtQuick
import Quenterbloom
import Quenterbloom.Native

// A symbol drawn from the symbol font, named as the design names it (`symbol: "chevron.left"`), or
// given as a ready glyph that C++ looked up.
Text {
    textFormat: Text.PlainText
    property string symbol
    property string glyph: symbol !== "" ? Symbols.glyph(symbol) : ""
    text: glyph
    font.family: Theme.symbolFontFamily
    font.pixelSize: 15
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
}
