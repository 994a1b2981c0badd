import QtQuick
import Quenterbloom

// A small turning ring of dots shown while a request runs.
Item {
    id: indicator
    property color color: Theme.ink
    implicitWidth: 16
    implicitHeight: 16
    width: implicitWidth
    height: implicitHeight

    Repeater {
        model: 8
        Rectangle {
            required property int index
            width: 3
            height: 3
            radius: 1.5
            color: indicator.color
            opacity: 0.25 + 0.75 * index / 7
            x: indicator.width / 2 - 1.5 + 6 * Math.cos(index * Math.PI / 4)
            y: indicator.height / 2 - 1.5 + 6 * Math.sin(index * Math.PI / 4)
        }
    }
    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
        running: indicator.visible
    }
}
