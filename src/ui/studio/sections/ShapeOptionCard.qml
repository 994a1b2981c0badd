import QtQuick
import Quenterbloom
import Quenterbloom.Native

// One shape of the shape selection: the draft drawn with that shape on a veiled tile, and its title.
// A selected card is tinted with the draft colour.
Item {
    id: card
    property string title
    property bool isSelected: false
    property var icon
    property color accent: Theme.blush
    signal clicked

    implicitHeight: column.implicitHeight + 20

    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 18
        fill: card.isSelected ? Theme.faded(card.accent, 0.12) : Theme.faded(Theme.surfaceTop, 0.78)
        outline: card.isSelected ? Theme.faded(card.accent, 0.24) : Theme.faded(Theme.lineSoft, 0.84)
    }
    Column {
        id: column
        x: 10
        y: 10
        width: card.width - 20
        spacing: 8
        Item {
            width: parent.width
            height: 92
            OutlinedShape {
                anchors.fill: parent
                cornerRadius: 16
                fill: Theme.veilStrong
                outline: card.isSelected ? Theme.faded(card.accent, 0.36) : Theme.faded(Theme.lineSoft, 0.82)
            }
            RenderedImage {
                objectName: "shapePreview"
                anchors.centerIn: parent
                width: Math.min(104, parent.width - 8)
                height: 76
                image: card.icon
            }
        }
        Text {
            textFormat: Text.PlainText
            objectName: "shapeTitle"
            width: parent.width
            text: card.title
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.Bold
            color: Theme.ink
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
    PressArea {
        anchors.fill: parent
        accessibleName: card.title
        focusRadius: 18
        onClicked: card.clicked()
    }
}
