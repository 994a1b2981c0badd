import QtQuick
import Quenterbloom

// A saved or recently applied solid colour: a colour disc above its hex text.
FavoriteCard {
    id: card
    property var item: ({})
    padding: 12

    Item {
        width: parent.width
        height: 50
        OutlinedShape {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 50
            height: 50
            capsule: true
            fill: card.item.color || "transparent"
            outline: Theme.faded(Theme.lineSoft, 0.84)
        }
    }
    Item {
        width: parent.width
        height: hexRow.implicitHeight
        Row {
            id: hexRow
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: card.item.hexText || ""
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Theme.ink
            }
            SymbolText {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "chevron.right"
                font.pixelSize: 11
                font.weight: Font.Bold
                color: Theme.faded(Theme.inkSoft, 0.5)
            }
        }
    }
}
