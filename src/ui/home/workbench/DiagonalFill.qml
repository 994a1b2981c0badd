import QtQuick
import QtQuick.Shapes
import Quenterbloom

// A rounded shape filled from its top-leading to its bottom-trailing corner through two colours (and
// an optional middle one), with a 1 px outline inside its edge when `outline` is not clear.
Item {
    id: fill
    property real cornerRadius: 16
    property color startColor: Theme.surfaceTop
    property color middleColor: Qt.rgba((startColor.r + endColor.r) / 2, (startColor.g + endColor.g) / 2,
                                        (startColor.b + endColor.b) / 2, (startColor.a + endColor.a) / 2)
    property color endColor: Theme.surfaceBottom
    property color outline: "transparent"

    readonly property real r: Math.min(cornerRadius, width / 2, height / 2)

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 0
                x2: fill.width; y2: fill.height
                GradientStop { position: 0; color: fill.startColor }
                GradientStop { position: 0.5; color: fill.middleColor }
                GradientStop { position: 1; color: fill.endColor }
            }
            startX: fill.r; startY: 0
            PathLine { x: fill.width - fill.r; y: 0 }
            PathArc { x: fill.width; y: fill.r; radiusX: fill.r; radiusY: fill.r }
            PathLine { x: fill.width; y: fill.height - fill.r }
            PathArc { x: fill.width - fill.r; y: fill.height; radiusX: fill.r; radiusY: fill.r }
            PathLine { x: fill.r; y: fill.height }
            PathArc { x: 0; y: fill.height - fill.r; radiusX: fill.r; radiusY: fill.r }
            PathLine { x: 0; y: fill.r }
            PathArc { x: fill.r; y: 0; radiusX: fill.r; radiusY: fill.r }
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: fill.outline.a > 0
        radius: fill.r
        color: "transparent"
        border.width: 1
        border.color: fill.outline
    }
}
