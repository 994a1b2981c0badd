import QtQuick
import Quenterbloom

// One theme of the sidebar: its picture, title and icon count; highlighted when it is the shown theme.
Item {
    id: row
    property string title
    property string subtitle
    property bool selected: false
    property string representativePath
    signal clicked

    implicitHeight: 38 + 20

    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 16
        fill: row.selected ? Theme.faded(Theme.blushSoft, 0.42) : Theme.faded(Theme.surfaceTop, 0.78)
        outline: row.selected ? Theme.faded(Theme.blush, 0.24) : Theme.faded(Theme.lineSoft, 0.84)
    }
    Rectangle {
        id: well
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 38
        height: 38
        radius: 12
        color: Theme.faded(Theme.surfaceTop, 0.78)
        clip: true
        EmojiThumbnailView {
            anchors.fill: parent
            path: row.representativePath
            maxPixel: 96
            Rectangle {
                anchors.fill: parent
                radius: 14
                color: Theme.veil
                SymbolText {
                    anchors.centerIn: parent
                    symbol: "sparkles"
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: Theme.inkSoft
                }
            }
        }
    }
    Column {
        anchors.left: well.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: row.title
            elide: Text.ElideRight
            font: Theme.typography.cardTitle
            color: Theme.ink
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: row.subtitle
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 11
            font.weight: Font.Medium
            color: Theme.inkSoft
        }
    }
    PressArea {
        anchors.fill: parent
        accessibleName: row.title
        Accessible.description: row.subtitle
        Accessible.selected: row.selected
        focusRadius: 16
        onClicked: row.clicked()
    }
}
