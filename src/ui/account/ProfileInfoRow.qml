import QtQuick
import Quenterbloom

// A detail of the profile card: a symbol on a soft circle, the title and the value on one line.
Row {
    id: row
    property string symbol
    property string title
    property string detail

    spacing: 12
    // The width that shows the title and the value without shortening.
    readonly property real naturalWidth: badge.width + spacing + Math.max(titleText.implicitWidth, detailText.implicitWidth)

    Rectangle {
        id: badge
        width: 32
        height: 32
        radius: 16
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.faded(Theme.blushSoft, 0.34)
        SymbolText {
            anchors.centerIn: parent
            symbol: row.symbol
            font.pixelSize: 15
            color: Theme.blush
        }
    }
    Column {
        width: row.width - badge.width - row.spacing
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        Text {
            id: titleText
            textFormat: Text.PlainText
            text: row.title
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.Medium
            color: Theme.inkSoft
        }
        Text {
            id: detailText
            objectName: "profileInfoDetail"
            width: parent.width
            text: row.detail
            elide: Text.ElideMiddle
            maximumLineCount: 1
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: 14 // the design's 13.5, rounded
            font.weight: Font.DemiBold
            color: Theme.ink
        }
    }
}
