import QtQuick
import Quenterbloom

// The head of an account dialog: a tile with the symbol, the title and the wrapping subtitle.
Row {
    id: header
    property string symbol
    property string title
    property string subtitle

    spacing: 16

    Item {
        id: tile
        width: 64
        height: 64
        anchors.verticalCenter: parent.verticalCenter
        OutlinedShape {
            anchors.fill: parent
            cornerRadius: 22
            fill: Theme.faded(Theme.blushSoft, 0.4)
            outline: Theme.faded(Theme.blush, 0.22)
        }
        SymbolText {
            anchors.centerIn: parent
            symbol: header.symbol
            font.pixelSize: 32
            color: Theme.blush
        }
    }
    Column {
        width: header.width - tile.width - header.spacing
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Text {
            textFormat: Text.PlainText
            objectName: "accountHeaderTitle"
            width: parent.width
            wrapMode: Text.Wrap
            text: header.title
            font.family: Theme.fontFamily
            font.pixelSize: 24
            font.weight: Font.Bold
            color: Theme.ink
        }
        Text {
            textFormat: Text.PlainText
            objectName: "accountHeaderSubtitle"
            width: parent.width
            wrapMode: Text.Wrap
            text: header.subtitle
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.Medium
            lineHeightMode: Text.FixedHeight
            lineHeight: Math.ceil(font.pixelSize * 1.25) + 3
            color: Theme.inkSoft
        }
    }
}
