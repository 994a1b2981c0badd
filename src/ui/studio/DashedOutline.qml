import QtQuick
import QtQuick.Shapes

// A dashed rounded-rectangle outline drawn inside the item's edge.
Shape {
    id: outline
    property real cornerRadius: 10
    property color strokeColor: "white"
    property real strokeWidth: 1
    property real dash: 6
    property real gap: 4

    readonly property real inset: strokeWidth / 2
    readonly property real radius: Math.max(0, Math.min(cornerRadius, width / 2, height / 2) - inset)

    ShapePath {
        fillColor: "transparent"
        strokeColor: outline.strokeColor
        strokeWidth: outline.strokeWidth
        strokeStyle: ShapePath.DashLine
        // Dash lengths are in units of the stroke width.
        dashPattern: [outline.dash / outline.strokeWidth, outline.gap / outline.strokeWidth]
        capStyle: ShapePath.FlatCap
        joinStyle: ShapePath.MiterJoin
        startX: outline.inset + outline.radius; startY: outline.inset
        PathLine { x: outline.width - outline.inset - outline.radius; y: outline.inset }
        PathArc { x: outline.width - outline.inset; y: outline.inset + outline.radius; radiusX: outline.radius; radiusY: outline.radius }
        PathLine { x: outline.width - outline.inset; y: outline.height - outline.inset - outline.radius }
        PathArc { x: outline.width - outline.inset - outline.radius; y: outline.height - outline.inset; radiusX: outline.radius; radiusY: outline.radius }
        PathLine { x: outline.inset + outline.radius; y: outline.height - outline.inset }
        PathArc { x: outline.inset; y: outline.height - outline.inset - outline.radius; radiusX: outline.radius; radiusY: outline.radius }
        PathLine { x: outline.inset; y: outline.inset + outline.radius }
        PathArc { x: outline.inset + outline.radius; y: outline.inset; radiusX: outline.radius; radiusY: outline.radius }
    }
}
