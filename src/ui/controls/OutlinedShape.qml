import QtQuick
import Quenterbloom

// A filled rounded shape with a 1 px outline drawn inside its edge; a capsule when `capsule` is set.
Rectangle {
    property bool capsule: false
    property real cornerRadius: 0
    property color fill: "transparent"
    property color outline: "transparent"
    property real outlineWidth: 1

    radius: capsule ? height / 2 : cornerRadius
    color: fill
    border.width: outlineWidth
    border.color: outline
}
