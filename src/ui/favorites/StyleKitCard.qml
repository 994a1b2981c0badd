import QtQuick
import Quenterbloom

// A saved style kit: its colour (and gradient with the default shape), name and summaries.
FavoriteCard {
    id: card
    property var item: ({})
    spacing: 10
    description: [card.item.topSummary || "", card.item.bottomSummary || ""].join("\n").trim()

    Item {
        width: parent.width
        height: 82
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: Theme.faded(card.item.color || "transparent", 0.68)
        }
        GradientPreviewFill {
            cornerRadius: 14
            visible: card.item.hasGradient === true
            anchors.fill: parent
            anchors.margins: 8
            configuration: card.item.gradient || ({})
        }
        Text {
            textFormat: Text.PlainText
            x: 12
            y: 12
            width: parent.width - 24
            text: card.item.topSummary || ""
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 10
            font.weight: Font.DemiBold
            color: Qt.rgba(1, 1, 1, 0.72)
        }
    }
    CardTextBlock {
        width: parent.width
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: card.item.title || ""
            wrapMode: Text.Wrap
            font: Theme.typography.cardTitle
            color: Theme.ink
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: card.item.bottomSummary || ""
            wrapMode: Text.Wrap
            font: Theme.typography.overline
            color: Theme.faded(Theme.inkSoft, 0.8)
        }
    }
}
