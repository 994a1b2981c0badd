import QtQuick
import Quenterbloom

// The painted window backdrop: paper gradient, two soft glows and a veil.
Item {
    clip: true
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.paperTop }
            GradientStop { position: 1; color: Theme.paperBottom }
        }
    }
    // Soft circles stand in for the blurred glows: rings of falling opacity around the core.
    Repeater {
        model: 6
        Rectangle {
            readonly property real size: 300 + index * 24
            x: -68 + (300 - size) / 2
            y: -96 + (300 - size) / 2
            width: size
            height: size
            radius: size / 2
            color: Theme.faded(Theme.mist, 0.24 / 6 * (1 - index / 8))
        }
    }
    Repeater {
        model: 6
        Rectangle {
            readonly property real size: 320 + index * 26
            x: parent.width - 320 + 92 + (320 - size) / 2
            y: -88 + (320 - size) / 2
            width: size
            height: size
            radius: size / 2
            color: Theme.faded(Theme.blushSoft, 0.18 / 6 * (1 - index / 8))
        }
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.22) }
            GradientStop { position: 0.5; color: "transparent" }
            GradientStop { position: 1; color: Theme.faded(Theme.shadowBase, 0.03) }
        }
    }
}
