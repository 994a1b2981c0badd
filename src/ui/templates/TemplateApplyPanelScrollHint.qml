import QtQuick
import Quenterbloom

// A fade with a chevron at the panel's foot while more of its `flickable` lies below; the flickable
// ends above the fade. Takes no clicks and is not reported to accessibility.
Item {
    id: hint
    property real cornerRadius: 28
    property Flickable flickable: null
    readonly property bool moreBelow: flickable !== null && flickable.contentHeight > flickable.height + 1
                                      && !flickable.atYEnd
    readonly property real fadeHeight: 36

    visible: moreBelow
    enabled: false
    Accessible.ignored: true

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: hint.fadeHeight
        clip: true
        // Taller than the fade by the corner radius, so only its rounded bottom corners show.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: hint.fadeHeight + hint.cornerRadius
            radius: hint.cornerRadius
            gradient: Gradient {
                GradientStop { position: hint.cornerRadius / (hint.fadeHeight + hint.cornerRadius); color: Theme.faded(Theme.insetBottom, 0) }
                GradientStop { position: (hint.cornerRadius + hint.fadeHeight / 2) / (hint.fadeHeight + hint.cornerRadius); color: Theme.faded(Theme.surfaceTop, 0.64) }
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
        objectName: "templateApplyScrollCue"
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
