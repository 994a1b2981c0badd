import QtQuick
import Quenterbloom

// A favourite or recently applied emoji icon: its thumbnail, title and theme.
FavoriteCard {
    id: card
    property var item: ({})

    Item {
        width: parent.width
        height: 98
        Rectangle {
            anchors.fill: parent
            radius: 18
            gradient: Gradient {
                orientation: Gradient.Vertical
                GradientStop { position: 0; color: Theme.faded(Theme.surfaceTop, 0.96) }
                GradientStop { position: 1; color: Theme.faded(Theme.insetBottom, 0.86) }
            }
        }
        ThumbnailTile {
            anchors.centerIn: parent
            width: 76
            height: 76
            path: card.item.imagePath || ""
            maxPixel: 96
        }
    }
    CardTextBlock {
        width: parent.width
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: card.item.title || ""
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font: Theme.typography.cardTitle
            color: Theme.ink
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: card.item.themeName || ""
            elide: Text.ElideRight
            font: Theme.typography.overline
            color: Theme.faded(Theme.inkSoft, 0.82)
        }
    }
}
