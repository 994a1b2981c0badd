import QtQuick
import Quenterbloom

// One line of the application menu.
Item {
    id: entry
    property string title
    // The key that does the same, shown at the end of the line.
    property string shortcut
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
    Text {
        textFormat: Text.PlainText
        visible: entry.shortcut.length > 0
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 10
        text: entry.shortcut
        font: Theme.typography.body
        color: Theme.inkSoft
        Accessible.ignored: true
    }
    PressArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        accessibleName: entry.title
        Accessible.description: entry.shortcut
        accessibleRole: Accessible.MenuItem
        focusRadius: 8
        focusGap: -Theme.focusRingWidth
        onClicked: entry.chosen()
    }
}
