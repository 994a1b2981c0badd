import QtQuick
import Quenterbloom

// One imported image in the My Assets grid: its thumbnail and title; a click selects it.
Item {
    id: card
    property var asset: ({})
    property bool isSelected: false
    signal clicked

    implicitHeight: column.implicitHeight + 16

    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 20
        fill: card.isSelected ? Theme.faded(Theme.blushSoft, 0.42) : Theme.faded(Theme.surfaceTop, 0.82)
        outline: card.isSelected ? Theme.faded(Theme.blush, 0.26) : Theme.faded(Theme.lineSoft, 0.82)
    }
    Column {
        id: column
        x: 8
        y: 8
        width: parent.width - 16
        spacing: 10

        Item {
            width: parent.width
            height: 94
            Rectangle {
                anchors.fill: parent
                radius: 18
                border.width: 1
                border.color: card.isSelected ? Theme.faded(Theme.blush, 0.3) : Theme.faded(Theme.lineSoft, 0.86)
                gradient: Gradient {
                    orientation: Gradient.Vertical
                    GradientStop { position: 0; color: Theme.faded(Theme.surfaceTop, 0.96) }
                    GradientStop { position: 1; color: Theme.faded(Theme.insetBottom, 0.88) }
                }
            }
            ThumbnailTile {
                anchors.centerIn: parent
                width: 78
                height: 78
                path: card.asset.imagePath || ""
                maxPixel: 128
                placeholderSymbolSize: 15
            }
        }
        Text {
            textFormat: Text.PlainText
            objectName: "assetTitle"
            width: parent.width
            height: Math.max(30, implicitHeight)
            text: card.asset.displayTitle || ""
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: Theme.ink
        }
    }
    PressArea {
        anchors.fill: parent
        accessibleName: card.asset.displayTitle || ""
        focusRadius: 20
        onClicked: card.clicked()
    }
}
