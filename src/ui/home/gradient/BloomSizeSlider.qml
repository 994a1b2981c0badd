import QtQuick
import Quenterbloom
import Quenterbloom.Native

// A slider over the bloom spreads (0.28 to 0.92) tinted with the bloom's colour. It reports every
// move while dragged and the end of the edit on release.
Item {
    id: slider
    property real value: 0.28
    property color tint: Theme.blush
    signal moved(real value)
    signal editingFinished

    implicitHeight: 20
    height: implicitHeight

    readonly property real knobX: BloomSliderGeometry.knobCentre(value, width)

    Rectangle {
        x: 0
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        height: 4
        radius: 2
        color: Theme.faded(Theme.line, 0.6)
    }
    Rectangle {
        width: slider.knobX
        anchors.verticalCenter: parent.verticalCenter
        height: 4
        radius: 2
        color: slider.tint
    }
    Rectangle {
        objectName: "sliderKnob"
        width: BloomSliderGeometry.knobSize()
        height: width
        radius: width / 2
        x: slider.knobX - width / 2
        anchors.verticalCenter: parent.verticalCenter
        color: "white"
        border.width: 1
        border.color: Theme.faded(Theme.lineStrong, 0.9)
    }
    MouseArea {
        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => slider.moved(BloomSliderGeometry.spreadAt(mouse.x, slider.width))
        onPositionChanged: mouse => slider.moved(BloomSliderGeometry.spreadAt(mouse.x, slider.width))
        onReleased: slider.editingFinished()
        onCanceled: slider.editingFinished()
    }
}
