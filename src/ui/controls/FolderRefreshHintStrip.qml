import QtQuick
import Quenterbloom

// The boxed hint on making the file manager show a changed folder icon; it grows with its text.
Item {
    id: strip
    property string copy

    implicitHeight: Math.max(hint.implicitHeight, symbol.implicitHeight + 1) + 14
    height: implicitHeight

    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 14
        fill: Theme.faded(Theme.surfaceTop, 0.76)
        outline: Theme.faded(Theme.lineSoft, 0.88)
    }
    SymbolText {
        id: symbol
        x: 10
        y: 7 + 1
        symbol: "arrow.clockwise.circle.fill"
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: Theme.champagne
    }
    Text {
        id: hint
        textFormat: Text.PlainText
        objectName: "hintText"
        x: symbol.x + symbol.width + 10
        y: 7
        width: strip.width - x - 10
        text: strip.copy
        wrapMode: Text.Wrap
        font: Theme.typography.detail
        lineHeightMode: Text.FixedHeight
        lineHeight: Math.ceil(font.pixelSize * 1.25) + 4
        color: Theme.inkSoft
    }
}
