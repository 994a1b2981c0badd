import QtQuick
import Quenterbloom.Native

// A dashed rounded-rectangle outline drawn inside the item's edge.
PaintedShape {
    property real dash: 6
    property real gap: 4

    cornerRadius: 10
    strokeColor: "white"
    strokeWidth: 1
    dashLength: dash
    gapLength: gap
}
