import QtQuick
import Quenterbloom

// A dialog drawn inside the window: a veil over the window and a card with the window lights on top.
Item {
    id: dialog
    required property QtObject shell
    default property alias content: body.data
    property real cardWidth: 440
    signal closeRequested

    Rectangle {
        anchors.fill: parent
        color: Theme.faded(Theme.ink, 0.18)
        MouseArea {
            anchors.fill: parent
        }
    }

    Item {
        anchors.centerIn: parent
        width: dialog.cardWidth
        height: lights.height + body.childrenRect.height + 18 + 24 + 12

        SurfaceBackground {
            anchors.fill: parent
            cornerRadius: 24
            prominence: "hero"
        }
        DialogWindowButtons {
            id: lights
            x: 16
            y: 10
            shell: dialog.shell
            onCloseRequested: dialog.closeRequested()
        }
        Item {
            id: body
            x: 24
            y: lights.y + lights.height + 12
            width: parent.width - 48
            height: childrenRect.height
        }
    }
}
