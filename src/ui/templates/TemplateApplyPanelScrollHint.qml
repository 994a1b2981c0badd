import QtQuick
import Quenterbloom

// A fade with a chevron over the panel's bottom edge, hinting that it scrolls. Takes no clicks.
Item {
    id: hint
    property real cornerRadius: 28

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 36
        clip: true
        // Taller than the fade by the corner radius, so only its rounded bottom corners show.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 36 + hint.cornerRadius
            radius: hint.cornerRadius
            gradient: Gradient {
                GradientStop { position: hint.cornerRadius / (36 + hint.cornerRadius); color: Theme.faded(Theme.insetBottom, 0) }
                GradientStop { position: (hint.cornerRadius + 18) / (36 + hint.cornerRadius); color: Theme.faded(Theme.surfaceTop, 0.64) }
                GradientStop { position: 1; color: Theme.faded(Theme.insetBottom, 0.9) }
            }
        }
    }
    SoftShadow {
        anchors.fill: chevron
        cornerRadius: height / 2
        radius: 5
        offsetY: 2
        color: Theme.faded(Theme.shadow, 0.06)
    }
    OutlinedShape {
        id: chevron
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        width: 32
        height: 18
        capsule: true
        fill: Theme.faded(Theme.surfaceTop, 0.76)
        outline: Theme.faded(Theme.lineSoft, 0.62)
        SymbolText {
            anchors.centerIn: parent
            symbol: "chevron.compact.down"
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Theme.faded(Theme.inkSoft, 0.58)
        }
    }
}
