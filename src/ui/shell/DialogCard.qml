import QtQuick
import Quenterbloom

// A dialog drawn inside the window: a veil over the window and a card with the window lights on top.
// While it is visible the keyboard stays in the card: Escape closes it as the red light does, and
// Return presses `defaultButton`.
Item {
    id: dialog
    required property QtObject shell
    default property alias content: body.data
    property real cardWidth: 440
    property alias defaultButton: scope.defaultButton
    // What a screen reader says of the dialog as it opens, before its buttons.
    property string accessibleTitle
    property string accessibleDescription
    readonly property alias keys: scope
    signal closeRequested

    Rectangle {
        anchors.fill: parent
        color: Theme.faded(Theme.ink, 0.18)
        MouseArea {
            anchors.fill: parent
        }
    }

    DialogFocusScope {
        id: scope
        anchors.centerIn: parent
        width: dialog.cardWidth
        height: lights.height + body.childrenRect.height + 18 + 24 + 12
        active: dialog.visible
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.accessibleTitle
        Accessible.description: dialog.accessibleDescription
        onCancelRequested: dialog.closeRequested()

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
