import QtQuick
import Quenterbloom

// A small one-line capsule label of the update card.
Item {
    id: badge
    property string text
    property color tint
    property color fill
    property color outline

    width: label.implicitWidth + 14
    height: label.implicitHeight + 6

    OutlinedShape {
        anchors.fill: parent
        capsule: true
        fill: badge.fill
        outline: badge.outline
    }
    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: badge.text
        font.family: Theme.fontFamily
        font.pixelSize: 11 // the design's 10.5, rounded
        font.weight: Font.Bold
        color: badge.tint
    }
}
