import QtQuick
import Quenterbloom

// One dialog layer: the window dimmed with black at 0.2 and the dialog centred on it. A click on the
// backdrop does nothing; the layer fades in and out over 0.16 s as `shown` changes.
Item {
    id: layer
    property bool shown: false
    default property alias dialog: centre.data

    visible: opacity > 0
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
    Item {
        id: centre
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }
}
