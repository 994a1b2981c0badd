import QtQuick
import Quenterbloom

// A style recently applied to folders: its colour (and gradient with the default shape) and summaries.
FavoriteCard {
    id: card
    property var item: ({})
    description: [card.item.primarySummary || "", card.item.secondarySummary || ""].join("\n").trim()

    Item {
        width: parent.width
        height: 82
        Rectangle {
            anchors.fill: parent
            radius: 18
            gradient: Gradient {
                orientation: Gradient.Vertical
                GradientStop { position: 0; color: Theme.faded(card.item.color || "transparent", 0.78) }
                GradientStop { position: 1; color: Theme.faded(Theme.surfaceBottom, 0.92) }
            }
        }
        GradientPreviewFill {
            cornerRadius: 14
            visible: card.item.hasGradient === true
            anchors.fill: parent
            anchors.margins: 8
            configuration: card.item.gradient || ({})
        }
    }
    CardTextBlock {
        width: parent.width
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: card.item.primarySummary || ""
            wrapMode: Text.Wrap
            font: Theme.typography.cardTitle
            color: Theme.ink
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: card.item.secondarySummary || ""
            wrapMode: Text.Wrap
            font: Theme.typography.overline
            color: Theme.faded(Theme.inkSoft, 0.8)
        }
    }
}
