import QtQuick
import Quenterbloom
import Quenterbloom.Native

// One colour stop or bloom: its colour tile (marked while it is the one being replaced), its title
// and its hex text. `stop` is an entry of the session's stops.
Item {
    id: chip
    property var stop
    property string editingText
    signal clicked

    readonly property bool isSelected: stop.selected
    KeyGroup.isCurrent: isSelected
    implicitWidth: column.implicitWidth + 20
    implicitHeight: column.implicitHeight + 20

    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 16
        fill: Theme.faded(Theme.surfaceTop, chip.isSelected ? 0.92 : 0.72)
        outline: chip.isSelected ? Theme.faded(chip.stop.color, 0.24) : Theme.faded(Theme.lineSoft, 0.84)
    }
    Column {
        id: column
        x: 10
        y: 10
        spacing: 8
        Rectangle {
            objectName: "stopTile"
            width: 76
            height: 42
            radius: 14
            color: chip.stop.color
            border.width: chip.isSelected ? 2 : 1
            border.color: Qt.rgba(1, 1, 1, chip.isSelected ? 0.92 : 0.4)
            Rectangle {
                objectName: "editingBadge"
                visible: chip.isSelected
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 5
                width: badgeText.implicitWidth + 12
                height: badgeText.implicitHeight + 6
                radius: height / 2
                color: Qt.rgba(1, 1, 1, 0.72)
                Text {
                    id: badgeText
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: chip.editingText
                    font.family: Theme.fontFamily
                    font.pixelSize: 9
                    font.weight: Font.Bold
                    color: Theme.ink
                }
            }
        }
        Text {
            textFormat: Text.PlainText
            objectName: "stopTitle"
            width: 76
            text: chip.stop.title
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: Theme.fontFamily
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: Theme.ink
        }
        Text {
            textFormat: Text.PlainText
            text: chip.stop.hexText
            font.family: Theme.fontFamily
            font.pixelSize: 10
            font.weight: Font.Medium
            color: Theme.inkSoft
        }
    }
    PressArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        accessibleName: chip.stop.accessibleName
        // The badge the chosen stop shows.
        Accessible.description: chip.isSelected ? chip.editingText : ""
        focusRadius: 16
        onClicked: chip.clicked()
    }
    HoverToolTip {
        shown: area.containsMouse
        text: stop.help
    }
}
