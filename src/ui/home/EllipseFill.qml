import QtQuick
import QtQuick.Shapes

// An ellipse filling the item, painted with the gradient given (a soft glow or sheen on the stage).
Shape {
    id: ellipse
    property alias fillGradient: path.fillGradient

    ShapePath {
        id: path
        strokeWidth: -1
        strokeColor: "transparent"
        PathAngleArc {
            centerX: ellipse.width / 2
            centerY: ellipse.height / 2
            radiusX: ellipse.width / 2
            radiusY: ellipse.height / 2
            startAngle: 0
            sweepAngle: 360
        }
    }
}
