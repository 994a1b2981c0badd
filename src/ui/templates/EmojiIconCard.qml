import QtQuick
import Quenterbloom

// One icon of the theme grid: its picture in a soft well and its title below.
Item {
    id: card
    property string title
    property string imagePath
    property bool selected: false
    signal clicked

    // Two title lines always, so every row of the grid has one height.
    readonly property real titleHeight: 2 * Math.ceil(titleMetrics.height)
    implicitHeight: 8 + 88 + 8 + titleHeight + 8

    FontMetrics {
        id: titleMetrics
        font: titleText.font
    }
    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 18
        fill: card.selected ? Theme.faded(Theme.blushSoft, 0.4) : Theme.faded(Theme.surfaceTop, 0.8)
        outline: card.selected ? Theme.faded(Theme.blush, 0.24) : Theme.faded(Theme.lineSoft, 0.84)
    }
    OutlinedShape {
        id: well
        x: 8
        y: 8
        width: parent.width - 16
        height: 88
        cornerRadius: 16
        outline: card.selected ? Theme.faded(Theme.blush, 0.3) : Theme.faded(Theme.lineSoft, 0.86)
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faded(Theme.surfaceTop, 0.96) }
            GradientStop { position: 1; color: Theme.faded(Theme.insetBottom, 0.86) }
        }
        EmojiThumbnailView {
            anchors.centerIn: parent
            width: 72
            height: 72
            path: card.imagePath
            maxPixel: 112
            Rectangle {
                anchors.fill: parent
                radius: 14
                color: Theme.veil
                SymbolText {
                    anchors.centerIn: parent
                    symbol: "photo"
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: Theme.inkSoft
                }
            }
        }
    }
    Text {
        id: titleText
        textFormat: Text.PlainText
        x: 8
        y: well.y + well.height + 8
        width: parent.width - 16
        text: card.title
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: 11
        font.weight: Font.Medium
        color: Theme.ink
    }
    PressArea {
        anchors.fill: parent
        accessibleName: card.title
        Accessible.selected: card.selected
        focusRadius: 18
        onClicked: card.clicked()
    }
}
