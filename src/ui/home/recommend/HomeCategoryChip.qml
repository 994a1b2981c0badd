import QtQuick
import Quenterbloom
import Quenterbloom.Native

// A category of the built-in templates or palettes with its number of rows.
Item {
    id: chip
    property string title
    property int count
    property bool isSelected: false
    signal clicked

    implicitWidth: row.implicitWidth + 22
    implicitHeight: row.implicitHeight + 12

    Rectangle {
        anchors.fill: parent
        radius: 10
        border.width: 1
        border.color: chip.isSelected ? Theme.faded(Theme.blush, 0.36) : Theme.faded(Theme.lineSoft, 0.86)
        gradient: Gradient {
            GradientStop { position: 0; color: chip.isSelected ? Theme.faded(Theme.blushSoft, 0.92) : Theme.faded(Theme.surfaceTop, 0.8) }
            GradientStop { position: 1; color: chip.isSelected ? Theme.faded(Theme.champagneSoft, 0.78) : Theme.faded(Theme.surfaceBottom, 0.68) }
        }
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Text {
            textFormat: Text.PlainText
            text: chip.title
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: Theme.ink
        }
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: chip.count
            font.family: Theme.fontFamily
            font.pixelSize: 11
            font.weight: Font.Medium
            color: chip.isSelected ? Theme.ink : Theme.inkSoft
        }
    }
    PressArea {
        anchors.fill: parent
        accessibleName: chip.title
        KeyGroup.isCurrent: chip.isSelected
        // Inside the edge: the row it scrolls in clips there.
        focusRadius: 10
        focusGap: -Theme.focusRingWidth
        onClicked: chip.clicked()
    }
}
