import QtQuick
import QtQuick.Shapes
import Quenterbloom

// Lies over a rounded scrolling panel: a 38 px fade at its bottom, clipped to the panel's corners, with
// a small capsule and a downward chevron. Pure decoration: it takes no clicks or scrolling and is not
// reported to accessibility. Given the panel's `flickable`, it shows only while more lies below.
Item {
    id: overlay
    property real cornerRadius: 26
    property Flickable flickable: null
    readonly property bool moreBelow: !flickable
                                      || (flickable.contentHeight > flickable.height + 1 && !flickable.atYEnd)

    readonly property real fadeHeight: 38
    readonly property real r: Math.max(0, Math.min(cornerRadius, fadeHeight, width / 2))

    visible: moreBelow
    enabled: false
    Accessible.ignored: true

    Shape {
        id: fade
        objectName: "scrollHintFade"
        x: 0
        y: overlay.height - overlay.fadeHeight
        width: overlay.width
        height: overlay.fadeHeight
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 0
                x2: 0; y2: overlay.fadeHeight
                GradientStop { position: 0; color: Theme.faded(Theme.insetBottom, 0) }
                GradientStop { position: 0.5; color: Theme.faded(Theme.surfaceTop, 0.68) }
                GradientStop { position: 1; color: Theme.faded(Theme.insetBottom, 0.92) }
            }
            startX: 0; startY: 0
            PathLine { x: fade.width; y: 0 }
            PathLine { x: fade.width; y: fade.height - overlay.r }
            PathArc { x: fade.width - overlay.r; y: fade.height; radiusX: overlay.r; radiusY: overlay.r }
            PathLine { x: overlay.r; y: fade.height }
            PathArc { x: 0; y: fade.height - overlay.r; radiusX: overlay.r; radiusY: overlay.r }
            PathLine { x: 0; y: 0 }
        }
    }
    Item {
        id: cue
        objectName: "scrollHintCue"
        width: 32
        height: 18
        x: (overlay.width - width) / 2
        y: overlay.height - 8 - height
        SoftShadow {
            anchors.fill: parent
            cornerRadius: height / 2
            radius: 5
            offsetY: 2
            color: Theme.faded(Theme.shadow, 0.06)
        }
        OutlinedShape {
            anchors.fill: parent
            capsule: true
            fill: Theme.faded(Theme.surfaceTop, 0.74)
            outline: Theme.faded(Theme.lineSoft, 0.62)
        }
        SymbolText {
            anchors.centerIn: parent
            symbol: "chevron.compact.down"
            font.pixelSize: 16
            color: Theme.faded(Theme.inkSoft, 0.56)
        }
    }
}
