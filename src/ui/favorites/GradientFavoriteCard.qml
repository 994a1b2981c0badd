import QtQuick
import Quenterbloom

// A saved or recently applied gradient: the gradient, its name, badge and colour summary.
FavoriteCard {
    id: card
    property var item: ({})

    Item {
        width: parent.width
        height: 92
        Rectangle {
            anchors.fill: parent
            radius: 18
            gradient: Gradient {
                orientation: Gradient.Vertical
                GradientStop { position: 0; color: Theme.faded(Theme.surfaceTop, 0.96) }
                GradientStop { position: 1; color: Theme.faded(Theme.insetBottom, 0.88) }
            }
        }
        GradientPreviewFill {
            cornerRadius: 14
            anchors.fill: parent
            anchors.margins: 10
            configuration: card.item.gradient || ({})
        }
    }
    CardTextBlock {
        width: parent.width
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: card.item.name || ""
            elide: Text.ElideRight
            font: Theme.typography.cardTitle
            color: Theme.ink
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: card.item.badge || ""
            elide: Text.ElideRight
            font: Theme.typography.overline
            color: Theme.faded(Theme.inkSoft, 0.82)
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: card.item.summary || ""
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 11 // the design's 10.5
            font.weight: Font.Medium
            color: Theme.inkSoft
        }
    }
}
