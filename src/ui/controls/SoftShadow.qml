import QtQuick
import Quenterbloom

// A soft drop shadow under a rounded shape, from layered translucent rectangles so the software
// renderer draws it: `radius` is the blur radius, `offsetY` the downward offset. The four layers are
// written out rather than repeated: a shadow stands under every swatch and panel, and a Repeater
// made each of them four times as dear to create at start.
Item {
    id: shadow
    property real cornerRadius: 0
    property real radius: 6
    property real offsetY: 2
    property color color: Theme.shadow

    component Layer: Rectangle {
        // 1 to 4, innermost first.
        required property int step
        readonly property real spread: shadow.radius * step / 4
        x: -spread / 2
        y: shadow.offsetY - spread / 2
        width: shadow.width + spread
        height: shadow.height + spread
        radius: Math.min(shadow.cornerRadius + spread / 2, height / 2)
        color: Theme.faded(shadow.color, 1 / 3)
    }
    Layer { step: 1 }
    Layer { step: 2 }
    Layer { step: 3 }
    Layer { step: 4 }
}
