import QtQuick
import Quenterbloom

// The red dot shown while an update version is known. It takes no input.
Item {
    width: 9
    height: 9
    // The glow below the dot.
    Rectangle {
        x: -2
        y: -1
        width: 13
        height: 13
        radius: 6.5
        color: Theme.faded(Theme.systemRed, 0.28 / 2)
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.systemRed
        border.width: 1.5
        border.color: Qt.rgba(1, 1, 1, 0.92)
    }
}
