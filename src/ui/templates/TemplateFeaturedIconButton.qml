import QtQuick
import Quenterbloom

// One icon of the featured strip; its title shows as a hover tip.
Item {
    id: button
    property string title
    property string imagePath
    property bool selected: false
    property string accessibleName: title
    signal clicked

    implicitWidth: 62 + 14
    implicitHeight: 62 + 14

    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 17
        fill: button.selected ? Theme.faded(Theme.blushSoft, 0.46) : Theme.faded(Theme.surfaceTop, 0.78)
        outline: button.selected ? Theme.faded(Theme.blush, 0.3) : Theme.faded(Theme.lineSoft, 0.68)
    }
    EmojiThumbnailView {
        anchors.fill: parent
        anchors.margins: 7
        path: button.imagePath
        maxPixel: 92
        Rectangle {
            anchors.fill: parent
            radius: 14
            color: Theme.veil
            SymbolText {
                anchors.centerIn: parent
                symbol: "photo"
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.inkSoft
            }
        }
    }
    PressArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        accessibleName: button.accessibleName
        // Inside the edge: the row it scrolls in clips there.
        focusRadius: 17
        focusGap: -Theme.focusRingWidth
        onClicked: button.clicked()
    }
    HoverToolTip {
        shown: area.containsMouse
        text: button.title
    }
}
