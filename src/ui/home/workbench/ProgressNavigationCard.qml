import QtQuick
import Quenterbloom

// One "Next" card: a symbol tile, a small upper-case heading over the destination's name, and an
// arrow. The whole card takes the tap; it has no pressed look of its own.
Item {
    id: card
    property string title
    property string value
    property string symbol
    // What a click does, as assistive tools name the card.
    property string action
    signal clicked

    implicitWidth: 20 + tile.width + 12 + Math.max(titleText.implicitWidth, valueText.implicitWidth) + 12
                   + arrow.implicitWidth
    implicitHeight: Math.max(48, 14 + Math.max(tile.height, texts.implicitHeight))

    SoftShadow {
        anchors.fill: parent
        cornerRadius: 20
        radius: 6
        offsetY: 2
        color: Theme.faded(Theme.shadow, 0.05)
    }
    DiagonalFill {
        anchors.fill: parent
        cornerRadius: 20
        startColor: Theme.faded(Theme.surfaceTop, 0.92)
        endColor: Theme.faded(Theme.insetBottom, 0.84)
        outline: Theme.faded(Theme.lineSoft, 0.9)
    }
    Row {
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: card.width - 20
        spacing: 12
        Item {
            id: tile
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            DiagonalFill {
                anchors.fill: parent
                cornerRadius: 14
                startColor: Theme.faded(Theme.blushSoft, 0.92)
                endColor: Theme.faded(Theme.champagneSoft, 0.84)
            }
            SymbolText {
                anchors.centerIn: parent
                symbol: card.symbol
                font.pixelSize: 13
                color: Theme.ink
            }
        }
        Column {
            id: texts
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - tile.width - arrow.width - 24
            spacing: 2
            Text {
                id: titleText
                textFormat: Text.PlainText
                objectName: "progressCardTitle"
                width: parent.width
                text: card.title
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: 10
                font.weight: Font.Medium
                color: Theme.inkSoft
            }
            Text {
                id: valueText
                textFormat: Text.PlainText
                width: parent.width
                text: card.value
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.ink
            }
        }
        SymbolText {
            id: arrow
            anchors.verticalCenter: parent.verticalCenter
            objectName: "progressCardArrow"
            symbol: "arrow.right.circle.fill"
            font.pixelSize: 16
            color: Theme.champagne
        }
    }
    PressArea {
        anchors.fill: parent
        accessibleName: card.action || card.title
        Accessible.description: card.value
        focusRadius: 20
        onClicked: card.clicked()
    }
}
