import QtQuick
import Quenterbloom

// The one-line hint of the collection pages on making the desktop redraw a folder icon.
Item {
    id: strip
    property string copy

    implicitHeight: Math.max(hint.implicitHeight, symbol.implicitHeight) + 12

    OutlinedShape {
        anchors.fill: parent
        capsule: true
        fill: Theme.faded(Theme.surfaceTop, 0.5)
        outline: Theme.faded(Theme.lineSoft, 0.58)
    }
    Row {
        x: 10
        width: parent.width - 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 7
        SymbolText {
            id: symbol
            anchors.verticalCenter: parent.verticalCenter
            symbol: "arrow.clockwise.circle.fill"
            font.pixelSize: 12 // the design's 11.5
            font.weight: Font.DemiBold
            color: Theme.faded(Theme.champagne, 0.82)
        }
        Text {
            id: hint
            textFormat: Text.PlainText
            objectName: "refreshHintText"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - symbol.width - parent.spacing
            text: strip.copy
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: Theme.fontFamily
            font.pixelSize: 11 // the design's 11.2
            font.weight: Font.Medium
            color: Theme.faded(Theme.inkSoft, 0.82)
        }
    }
}
