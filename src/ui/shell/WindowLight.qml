import QtQuick
import Quenterbloom

// One round window light; its title is its tooltip and accessible name. Like the window buttons of
// the title bar it stays out of the Tab order: Escape closes a dialog, and the window manager's keys
// minimise and zoom.
Rectangle {
    id: light
    property string title
    signal clicked

    width: 13
    height: 13
    radius: 6.5
    border.width: 0.6
    border.color: Qt.rgba(0, 0, 0, 0.1)

    HoverToolTip {
        shown: area.containsMouse
        text: title
    }

    PressArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        activeFocusOnTab: false
        accessibleName: light.title
        onClicked: light.clicked()
    }
}
