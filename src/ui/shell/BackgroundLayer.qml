import QtQuick
import Quenterbloom
import Quenterbloom.Native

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
    RingGlow {
        coreSize: 300
        ringStep: 24
        ringCount: 6
        width: coreSize + (ringCount - 1) * ringStep
        height: width
        x: -68 + (coreSize - width) / 2
        y: -96 + (coreSize - height) / 2
        color: Theme.mist
        strength: 0.24
    }
    RingGlow {
        coreSize: 320
        ringStep: 26
        ringCount: 6
        width: coreSize + (ringCount - 1) * ringStep
        height: width
        x: parent.width - 320 + 92 + (coreSize - width) / 2
        y: -88 + (coreSize - height) / 2
        color: Theme.blushSoft
        strength: 0.18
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
