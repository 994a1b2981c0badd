import QtQuick
import Quenterbloom

// A capsule button with an optional symbol before its title. Pressed, the fill fades and the button
// shrinks slightly; there is no hover look.
Item {
    id: button
    property string title
    property string glyph
    property color fill: Theme.faded(Theme.surfaceTop, 0.86)
    property real maximumTitleWidth: -1 // no limit when negative
    signal clicked

    implicitWidth: row.implicitWidth + 24
    implicitHeight: 32
    scale: area.pressed ? 0.97 : 1

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: area.pressed ? Theme.faded(button.fill, 0.72) : button.fill
        border.width: 1
        border.color: Theme.lineSoft
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        SymbolText {
            visible: button.glyph !== ""
            glyph: button.glyph
            color: Theme.ink
            font.pixelSize: 15
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: label
            text: button.title
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.DemiBold
            elide: Text.ElideMiddle
            width: button.maximumTitleWidth >= 0 ? Math.min(implicitWidth, button.maximumTitleWidth) : implicitWidth
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
