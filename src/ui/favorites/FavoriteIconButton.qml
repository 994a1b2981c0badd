import QtQuick
import Quenterbloom

// The round icon button of the favourites rows and cards (the delete button).
Item {
    id: button
    property string symbol: "trash"
    property string accessibleName
    readonly property bool pressed: area.pressed
    signal clicked

    width: 30
    height: 30
    scale: pressed ? 0.97 : 1

    OutlinedShape {
        anchors.fill: parent
        capsule: true
        fill: Theme.faded(Theme.surfaceTop, button.pressed ? 0.58 : 0.72)
        outline: Theme.faded(Theme.lineSoft, 0.72)
    }
    SymbolText {
        anchors.centerIn: parent
        symbol: button.symbol
        font.pixelSize: 13
        font.weight: Font.Bold
        color: Theme.faded(Theme.inkSoft, 0.82)
    }
    PressArea {
        id: area
        anchors.fill: parent
        accessibleName: button.accessibleName
        focusRadius: height / 2
        onClicked: button.clicked()
    }
}
