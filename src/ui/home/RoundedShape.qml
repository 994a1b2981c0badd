import QtQuick
import QtQuick.Shapes

// A rounded rectangle filling the item, drawn as a path so it can take a diagonal gradient fill and
// a dashed outline; the outline lies inside the edge.
Shape {
    id: shape
    property real cornerRadius: 0
    property alias fillGradient: path.fillGradient
    property alias fillColor: path.fillColor
    property alias strokeColor: path.strokeColor
    property real strokeWidth: -1
    property bool dashed: false
    property real dash: 8

    readonly property real pathInset: strokeWidth > 0 ? strokeWidth / 2 : 0
    readonly property real pathRadius: Math.min(cornerRadius, (width - 2 * pathInset) / 2, (height - 2 * pathInset) / 2)
    readonly property real pathLeft: pathInset
    readonly property real pathTop: pathInset
    readonly property real pathRight: width - pathInset
    readonly property real pathBottom: height - pathInset

    ShapePath {
        id: path
        strokeWidth: shape.strokeWidth
        strokeColor: "transparent"
        fillColor: "transparent"
        strokeStyle: shape.dashed ? ShapePath.DashLine : ShapePath.SolidLine
        dashPattern: shape.strokeWidth > 0 ? [shape.dash / shape.strokeWidth, shape.dash / shape.strokeWidth] : [4, 2]
        capStyle: ShapePath.FlatCap
        joinStyle: ShapePath.MiterJoin
        startX: shape.pathLeft + shape.pathRadius; startY: shape.pathTop
        PathLine { x: shape.pathRight - shape.pathRadius; y: shape.pathTop }
        PathArc { x: shape.pathRight; y: shape.pathTop + shape.pathRadius; radiusX: shape.pathRadius; radiusY: shape.pathRadius }
        PathLine { x: shape.pathRight; y: shape.pathBottom - shape.pathRadius }
        PathArc { x: shape.pathRight - shape.pathRadius; y: shape.pathBottom; radiusX: shape.pathRadius; radiusY: shape.pathRadius }
        PathLine { x: shape.pathLeft + shape.pathRadius; y: shape.pathBottom }
        PathArc { x: shape.pathLeft; y: shape.pathBottom - shape.pathRadius; radiusX: shape.pathRadius; radiusY: shape.pathRadius }
        PathLine { x: shape.pathLeft; y: shape.pathTop + shape.pathRadius }
        PathArc { x: shape.pathLeft + shape.pathRadius; y: shape.pathTop; radiusX: shape.pathRadius; radiusY: shape.pathRadius }
    }
}
