import QtQuick
import Quenterbloom
import QtQuick.Shapes

// A panel surface: a diagonal two-colour fill, an outline and an inner highlight inside the edge,
// and a soft shadow straight down, each by prominence ("hero", "panel", "inset" or "rail"). Other
// surfaces set their own fill, outline and shadow.
Item {
    id: surface
    property real cornerRadius: 16
    property string prominence: "panel"

    property var fill: ({
        hero: [Theme.surfaceTop, Theme.surfaceBottom],
        panel: [Theme.faded(Theme.surfaceTop, 0.98), Theme.insetBottom],
        inset: [Theme.insetTop, Theme.insetBottom],
        rail: [Theme.railTop, Theme.railBottom]
    })[prominence]
    property real shadowRadius: ({ hero: 14, panel: 10, inset: 6, rail: 6 })[prominence]
    property real shadowOffset: ({ hero: 7, panel: 4, inset: 2, rail: 2 })[prominence]
    property real shadowAlpha: 0.12 * ({ hero: 0.88, panel: 0.56, inset: 0.56, rail: 0.56 })[prominence]
    property color outlineColor: Theme.faded(Theme.lineStrong, 0.72)
    property color highlightColor: Theme.innerHighlight

    SoftShadow {
        anchors.fill: parent
        cornerRadius: surface.cornerRadius
        radius: surface.shadowRadius
        offsetY: surface.shadowOffset
        color: Theme.faded(Theme.shadowBase, surface.shadowAlpha)
    }

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 0
                x2: surface.width; y2: surface.height
                GradientStop { position: 0; color: surface.fill[0] }
                GradientStop { position: 1; color: surface.fill[1] }
            }
            startX: surface.cornerRadius; startY: 0
            PathLine { x: surface.width - surface.cornerRadius; y: 0 }
            PathArc { x: surface.width; y: surface.cornerRadius; radiusX: surface.cornerRadius; radiusY: surface.cornerRadius }
            PathLine { x: surface.width; y: surface.height - surface.cornerRadius }
            PathArc { x: surface.width - surface.cornerRadius; y: surface.height; radiusX: surface.cornerRadius; radiusY: surface.cornerRadius }
            PathLine { x: surface.cornerRadius; y: surface.height }
            PathArc { x: 0; y: surface.height - surface.cornerRadius; radiusX: surface.cornerRadius; radiusY: surface.cornerRadius }
            PathLine { x: 0; y: surface.cornerRadius }
            PathArc { x: surface.cornerRadius; y: 0; radiusX: surface.cornerRadius; radiusY: surface.cornerRadius }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: surface.cornerRadius
        color: "transparent"
        border.width: 1
        border.color: surface.outlineColor
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: surface.cornerRadius
        color: "transparent"
        border.width: 1
        border.color: surface.highlightColor
    }
}
