import QtQuick
import Quenterbloom

// A small round button drawn with a symbol only; its name is what pressing it does.
Item {
    id: button
    property string symbol
    property string accessibleName
    property real diameter: 22
    readonly property bool pressed: area.pressed
    signal clicked

    width: diameter
    height: diameter
    scale: pressed ? 0.97 : 1

    OutlinedShape {
        anchors.fill: parent
        capsule: true
        fill: Theme.faded(Theme.surfaceTop, button.pressed ? 0.58 : 0.86)
        outline: Theme.faded(Theme.lineStrong, 0.6)
    }
    SymbolText {
        anchors.centerIn: parent
        symbol: button.symbol
        font.pixelSize: Math.round(button.diameter * 0.6)
        color: Theme.inkSoft
    }
    PressArea {
        id: area
        anchors.fill: parent
        accessibleName: button.accessibleName
        focusRadius: height / 2
        onClicked: button.clicked()
    }
}
