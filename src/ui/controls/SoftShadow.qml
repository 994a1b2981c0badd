import QtQuick
import Quenterbloom

// A soft drop shadow under a rounded shape, from layered translucent rectangles so the software
// renderer draws it: `radius` is the blur radius, `offsetY` the downward offset.
Item {
    id: shadow
    property real cornerRadius: 0
    property real radius: 6
    property real offsetY: 2
    property color color: Theme.shadow

    Repeater {
        model: 4
        Rectangle {
            readonly property real spread: shadow.radius * (index + 1) / 4
            x: -spread / 2
            y: shadow.offsetY - spread / 2
            width: shadow.width + spread
            height: shadow.height + spread
            radius: Math.min(shadow.cornerRadius + spread / 2, height / 2)
            color: Theme.faded(shadow.color, 1 / 3)
        }
    }
}
