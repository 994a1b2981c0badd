import QtQuick
import Quenterbloom

// A favourite theme: its cover, title and icon count; a click on the upper row opens it.
FavoriteCard {
    id: row
    property var item: ({})
    padding: 12
    spacing: 10

    Item {
        width: parent.width
        height: Math.max(46, texts.implicitHeight)
        ThumbnailTile {
            id: cover
            width: 46
            height: 46
            anchors.verticalCenter: parent.verticalCenter
            path: row.item.imagePath || ""
            maxPixel: 64
            placeholderSymbol: "sparkles"
            placeholderSymbolSize: 14
        }
        Column {
            id: texts
            x: cover.width + 10
            width: parent.width - x - chevron.width - 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: row.item.title || ""
                wrapMode: Text.Wrap
                font: Theme.typography.cardTitle
                color: Theme.ink
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: row.item.countText || ""
                elide: Text.ElideRight
                font: Theme.typography.overline
                color: Theme.faded(Theme.inkSoft, 0.82)
            }
        }
        SymbolText {
            id: chevron
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            symbol: "chevron.right"
            font.pixelSize: 11
            font.weight: Font.Bold
            color: Theme.faded(Theme.inkSoft, 0.52)
        }
    }
}
