import QtQuick
import Quenterbloom

// One tile of the decoration switch; the selected tile is tinted with the draft colour.
Item {
    id: tile
    property string title
    property bool isSelected: false
    property color accent: Theme.blush
    signal clicked

    implicitHeight: label.implicitHeight + 22

    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 16
        fill: tile.isSelected ? Theme.faded(tile.accent, 0.18) : Theme.faded(Theme.surfaceTop, 0.76)
        outline: tile.isSelected ? Theme.faded(tile.accent, 0.34) : Theme.faded(Theme.lineSoft, 0.84)
    }
    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: Math.min(implicitWidth, tile.width - 16)
        text: tile.title
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: tile.isSelected ? Theme.ink : Theme.inkSoft
    }
    PressArea {
        anchors.fill: parent
        accessibleName: tile.title
        focusRadius: 16
        onClicked: tile.clicked()
    }
}
