import QtQuick
import Quenterbloom
import QtQuick.Controls

// One round window light; its title is its tooltip and accessible name.
Rectangle {
    id: light
    property string title
    signal clicked

    width: 13
    height: 13
    radius: 6.5
    border.width: 0.6
    border.color: Qt.rgba(0, 0, 0, 0.1)
    Accessible.role: Accessible.Button
    Accessible.name: title

    ToolTip.visible: area.containsMouse
    ToolTip.text: title
    ToolTip.delay: 600

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: light.clicked()
    }
}
