import QtQuick
import Quenterbloom

// A capsule tag on a tint drawn exactly as given; a long title is cut to one line.
Item {
    id: tag
    property string title
    property color tint: Theme.faded(Theme.surfaceTop, 0.8)
    property real maximumWidth: 260

    implicitWidth: Math.min(label.implicitWidth, maximumWidth - 20) + 20
    implicitHeight: label.implicitHeight + 12

    OutlinedShape {
        anchors.fill: parent
        capsule: true
        fill: tag.tint
        outline: Theme.faded(Theme.lineSoft, 0.88)
    }
    Text {
        id: label
        textFormat: Text.PlainText
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: tag.width - 20
        text: tag.title
        elide: Text.ElideRight
        maximumLineCount: 1
        font.family: Theme.fontFamily
        font.pixelSize: 13
        font.weight: Font.Medium
        color: Theme.ink
    }
}
