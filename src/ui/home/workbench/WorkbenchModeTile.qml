import QtQuick
import Quenterbloom

// One tile of the solid / gradient switch: a symbol plate, the name over a one-line subtitle, and a
// check mark only while selected. The whole tile takes the click.
Item {
    id: tile
    property string title
    property string subtitle
    property string symbol
    property bool isSelected: false
    property color accent: Theme.blush
    signal clicked

    implicitWidth: content.implicitWidth + 20
    implicitHeight: Math.max(62, content.implicitHeight + 16)

    DiagonalFill {
        anchors.fill: parent
        cornerRadius: 16
        startColor: tile.isSelected ? Theme.faded(tile.accent, 0.16) : Theme.faded(Theme.surfaceTop, 0.84)
        endColor: tile.isSelected ? Theme.faded(Theme.surfaceTop, 0.94) : Theme.faded(Theme.surfaceBottom, 0.72)
        outline: tile.isSelected ? Theme.faded(tile.accent, 0.28) : Theme.faded(Theme.lineSoft, 0.86)
    }
    Row {
        id: content
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: tile.width - 20
        spacing: 10
        Rectangle {
            id: plate
            width: 30
            height: 30
            radius: 11
            anchors.verticalCenter: parent.verticalCenter
            color: tile.isSelected ? Theme.faded(tile.accent, 0.18) : Qt.rgba(1, 1, 1, 0.52)
            SymbolText {
                anchors.centerIn: parent
                symbol: tile.symbol
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: tile.isSelected ? Theme.ink : Theme.inkSoft
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - plate.width - content.spacing
                   - (check.visible ? check.width + content.spacing : 0)
            spacing: 2
            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: tile.title
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Theme.ink
            }
            Text {
                textFormat: Text.PlainText
                objectName: "modeTileSubtitle"
                width: parent.width
                text: tile.subtitle
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: Theme.fontFamily
                font.pixelSize: 11
                font.weight: Font.Medium
                color: Theme.inkSoft
            }
        }
        SymbolText {
            id: check
            objectName: "modeTileCheck"
            visible: tile.isSelected
            anchors.verticalCenter: parent.verticalCenter
            symbol: "checkmark.circle.fill"
            font.pixelSize: 16
            color: tile.accent
        }
    }
    PressArea {
        anchors.fill: parent
        accessibleName: tile.title
        Accessible.description: tile.subtitle
        focusRadius: 16
        onClicked: tile.clicked()
    }
}
