import QtQuick
import Quenterbloom
import Quenterbloom.Native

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

    PaintedShape {
        anchors.fill: parent
        cornerRadius: surface.cornerRadius
        fillColors: surface.fill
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
