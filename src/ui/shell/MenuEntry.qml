import QtQuick
import Quenterbloom

// One line of the application menu.
Item {
    id: entry
    property string title
    signal chosen

    width: parent ? parent.width : 200
    height: 30
    opacity: enabled ? 1 : 0.45

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: area.containsMouse && entry.enabled ? Theme.faded(Theme.blushSoft, 0.7) : "transparent"
    }
    Text {
        textFormat: Text.PlainText
        anchors.verticalCenter: parent.verticalCenter
        x: 10
        text: entry.title
        font: Theme.typography.body
        color: Theme.ink
    }
    PressArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        accessibleName: entry.title
        accessibleRole: Accessible.MenuItem
        focusRadius: 8
        focusGap: -Theme.focusRingWidth
        onClicked: entry.chosen()
    }
}
