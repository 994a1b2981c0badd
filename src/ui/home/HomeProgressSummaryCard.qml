import QtQuick
import Quenterbloom
import Quenterbloom.Native

// Where to go next: the template library for whole themes, the Style Studio for finer work. The
// items sit in as many columns of 154 to 220 as fit.
Column {
    id: card
    required property QtObject presenter

    readonly property int columns: Math.max(1, Math.floor((width + 8) / (154 + 8)))
    readonly property real itemWidth: Math.min(220, (width - (columns - 1) * 8) / columns)

    spacing: 8

    SectionHeader {
        width: card.width
        title: card.presenter.progressTitle
        caption: card.presenter.progressCopy
    }

    Flow {
        width: card.width
        spacing: 8
        Repeater {
            model: card.presenter.progressItems
            Item {
                required property var modelData
                objectName: "progressItem." + modelData.destination
                width: card.itemWidth
                height: 50
                OutlinedShape {
                    anchors.fill: parent
                    cornerRadius: 14
                    fill: Theme.faded(Theme.surfaceTop, itemMouse.containsMouse ? 0.9 : 0.7)
                    outline: Theme.faded(Theme.lineSoft, 0.9)
                }
                Rectangle {
                    id: badge
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 30
                    height: 30
                    radius: 10
                    color: Theme.faded(Theme.champagneSoft, 1)
                    SymbolText {
                        anchors.centerIn: parent
                        symbol: modelData.symbol
                        font.pixelSize: 16
                        color: Theme.inkSoft
                    }
                }
                Column {
                    x: badge.x + badge.width + 10
                    width: parent.width - x - 26
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 1
                    Text {
                        textFormat: Text.PlainText
                        width: parent.width
                        text: modelData.title
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: Theme.ink
                    }
                    Text {
                        textFormat: Text.PlainText
                        width: parent.width
                        text: modelData.value
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                        color: Theme.inkSoft
                    }
                }
                SymbolText {
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "chevron.right"
                    font.pixelSize: 14
                    color: Theme.faded(Theme.inkSoft, 0.7)
                }
                MouseArea {
                    id: itemMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: card.presenter.openDestination(modelData.destination)
                }
            }
        }
    }
}
