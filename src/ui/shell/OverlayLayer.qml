import QtQuick
import Quenterbloom

// One dialog layer: the window dimmed with black at 0.2 and the dialog centred on it. A click on the
// backdrop does nothing; the layer fades in and out over 0.16 s as `shown` changes. While shown, the
// keyboard stays in the dialog (`keys`): Escape asks to cancel, Return presses the default button.
Item {
    id: layer
    property bool shown: false
    default property alias dialog: centre.data
    property alias initialFocusItem: scope.initialFocusItem
    property alias defaultButton: scope.defaultButton
    readonly property alias keys: scope
    signal cancelRequested

    // On screen from the moment it is shown, so the keyboard can go to it before the fade begins.
    visible: shown || opacity > 0
    opacity: shown ? 1 : 0
    Behavior on opacity {
        NumberAnimation { duration: 160; easing.type: Easing.InOutQuad }
    }

    Rectangle {
        objectName: "overlayBackdrop"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.2)
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: (wheel) => wheel.accepted = true
        }
    }
    DialogFocusScope {
        id: scope
        anchors.centerIn: parent
        width: centre.width
        height: centre.height
        active: layer.shown
        onCancelRequested: layer.cancelRequested()
        Item {
            id: centre
            width: childrenRect.width
            height: childrenRect.height
        }
    }
}
