import QtQuick
import Quenterbloom

// One filter of the sidebar's filter bar; the selected one sits on champagne.
Item {
    id: button
    property string title
    property bool selected: false
    signal clicked

    implicitWidth: label.implicitWidth + 18
    implicitHeight: label.implicitHeight + 9

    OutlinedShape {
        anchors.fill: parent
        capsule: true
        fill: button.selected ? Theme.faded(Theme.champagneSoft, 0.72) : Theme.faded(Theme.surfaceTop, 0.66)
        outline: button.selected ? Theme.faded(Theme.champagne, 0.34) : Theme.faded(Theme.lineSoft, 0.66)
    }
    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: button.title
        font.family: Theme.fontFamily
        font.pixelSize: 11
        font.weight: Font.DemiBold
        maximumLineCount: 1
        color: button.selected ? Theme.ink : Theme.inkSoft
    }
    PressArea {
        anchors.fill: parent
        accessibleName: button.title
        Accessible.selected: button.selected
        focusRadius: height / 2
        onClicked: button.clicked()
    }
}
