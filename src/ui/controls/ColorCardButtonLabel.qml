import QtQuick
import Quenterbloom

// The card-shaped label of the custom-colour button: a colour tile, a caption over the hex text,
// and the palette symbol at the end.
Item {
    id: card
    property color color
    property string hex
    property string caption
    // The card's width without its texts, and the widths its texts need to read whole.
    readonly property real chromeWidth: width - textColumn.width
    readonly property real captionWidth: captionText.implicitWidth
    readonly property real hexWidth: hexText.implicitWidth

    implicitWidth: 220
    implicitHeight: 50

    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 14
        fill: Theme.faded(Theme.surfaceTop, 0.86)
        outline: Theme.faded(Theme.lineSoft, 0.88)
    }
    Rectangle {
        id: tile
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        radius: 10
        color: Theme.faded(Theme.surfaceTop, 0.92)
        Rectangle {
            anchors.centerIn: parent
            width: 20
            height: 20
            radius: 10
            color: card.color
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.82)
        }
    }
    Column {
        id: textColumn
        x: tile.x + tile.width + 10
        anchors.verticalCenter: parent.verticalCenter
        width: palette.x - x - 10
        spacing: 2
        Text {
            id: captionText
            textFormat: Text.PlainText
            text: card.caption
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: Theme.inkSoft
        }
        Text {
            id: hexText
            textFormat: Text.PlainText
            width: parent.width
            text: card.hex
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Bold
            color: Theme.ink
        }
    }
    SymbolText {
        id: palette
        x: card.width - width - 10
        anchors.verticalCenter: parent.verticalCenter
        symbol: "paintpalette"
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: Theme.inkSoft
    }
}
