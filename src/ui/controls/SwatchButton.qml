import QtQuick
import Quenterbloom
import Quenterbloom.Native

// A round colour button: the dot with a white edge and a soft shadow, inside a selection ring that
// keeps its place when clear. The sizes come from the two kinds (stage strip, compact grid).
Item {
    id: button
    property string hex
    property string displayName
    property bool isSelected: false
    property real dotSize: 32
    property real dotOutlineWidth: 1.2
    property real dotShadowOpacity: 0.12
    property real dotShadowRadius: 6
    property real dotShadowOffset: 2
    property real ringSize: 40
    property real ringWidth: 2
    signal clicked

    readonly property color swatchColor: SwatchLook.color(hex)
    readonly property string helpText: SwatchLook.helpText(displayName, hex)
    property string accessibleName: helpText

    implicitWidth: ringSize
    implicitHeight: ringSize

    SoftShadow {
        x: (button.width - width) / 2
        y: (button.height - height) / 2
        width: button.dotSize
        height: button.dotSize
        cornerRadius: button.dotSize / 2
        radius: button.dotShadowRadius
        offsetY: button.dotShadowOffset
        color: Theme.faded(Theme.shadowBase, button.dotShadowOpacity)
    }
    Rectangle {
        objectName: "swatchDot"
        anchors.centerIn: parent
        width: button.dotSize
        height: button.dotSize
        radius: width / 2
        color: button.swatchColor
        border.width: button.dotOutlineWidth
        border.color: Qt.rgba(1, 1, 1, 0.82)
    }
    Rectangle {
        objectName: "swatchRing"
        anchors.centerIn: parent
        width: button.ringSize
        height: button.ringSize
        radius: width / 2
        color: "transparent"
        border.width: button.ringWidth
        border.color: button.isSelected ? Theme.faded(button.swatchColor, 0.32) : "transparent"
    }
    PressArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        accessibleName: button.accessibleName
        KeyGroup.isCurrent: button.isSelected
        // On the selection ring's circle, inside the button: strips of swatches clip at their edges.
        focusRadius: width / 2
        focusGap: -Theme.focusRingWidth
        onClicked: button.clicked()
    }
    HoverToolTip {
        shown: area.containsMouse
        text: helpText
    }
}
