import QtQuick
import QtQuick.Shapes
import Quenterbloom

// The decorated background of both account dialogs: the warm panel surface with two soft glows
// (blush and champagne) moved from the centre by the dialog's own offsets, kept inside the corners,
// under the outline and the inner highlight.
Item {
    id: background
    property real cornerRadius: 28
    property point glowA
    property point glowB

    SoftShadow {
        anchors.fill: parent
        cornerRadius: background.cornerRadius
        radius: 18
        offsetY: 8
        color: Theme.faded(Theme.shadow, 0.66)
    }
    SurfaceBackground {
        anchors.fill: parent
        cornerRadius: background.cornerRadius
        prominence: "panel"
    }
    Item {
        anchors.fill: parent
        anchors.margins: 1
        clip: true
        Glow {
            diameter: 220
            blur: 26
            color: Theme.faded(Theme.blushSoft, 0.18)
            x: background.width / 2 + background.glowA.x - width / 2 - 1
            y: background.height / 2 + background.glowA.y - height / 2 - 1
        }
        Glow {
            diameter: 240
            blur: 30
            color: Theme.faded(Theme.champagneSoft, 0.14)
            x: background.width / 2 + background.glowB.x - width / 2 - 1
            y: background.height / 2 + background.glowB.y - height / 2 - 1
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: background.cornerRadius
        color: "transparent"
        border.width: 1
        border.color: Theme.faded(Theme.lineStrong, 0.72)
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: background.cornerRadius
        color: "transparent"
        border.width: 1
        border.color: Theme.innerHighlight
    }

    // A blurred disc: full colour inside, fading to nothing over the blur radius around it.
    component Glow: Shape {
        id: glow
        property real diameter
        property real blur
        property color color
        width: diameter + 2 * blur
        height: width
        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: glow.width / 2; centerY: glow.height / 2
                centerRadius: glow.width / 2
                focalX: centerX; focalY: centerY
                GradientStop { position: 0; color: glow.color }
                GradientStop { position: (glow.diameter / 2 - glow.blur) / (glow.width / 2); color: glow.color }
                GradientStop { position: 1; color: Qt.rgba(glow.color.r, glow.color.g, glow.color.b, 0) }
            }
            PathAngleArc {
                centerX: glow.width / 2; centerY: glow.height / 2
                radiusX: glow.width / 2; radiusY: glow.height / 2
                startAngle: 0; sweepAngle: 360
            }
        }
    }
}
