import QtQuick
import Quenterbloom
import Quenterbloom.Native

// A rounded shape filled from its top-leading to its bottom-trailing corner through two colours (and
// an optional middle one), with a 1 px outline inside its edge when `outline` is not clear.
PaintedShape {
    id: fill
    property color startColor: Theme.surfaceTop
    property color middleColor: Qt.rgba((startColor.r + endColor.r) / 2, (startColor.g + endColor.g) / 2,
                                        (startColor.b + endColor.b) / 2, (startColor.a + endColor.a) / 2)
    property color endColor: Theme.surfaceBottom
    property color outline: "transparent"

    cornerRadius: 16
    fillColors: [startColor, middleColor, endColor]
    strokeColor: outline
    strokeWidth: 1
}
