import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The focused palette shown large: style, title and badge, then one tall tile per colour with its
// name and hex text. The selected colour carries a check mark and a white border.
Item {
    id: card
    property var palette
    property var selectedSwatch
    property string badge
    signal colorClicked(var swatch)

    readonly property color accent: palette.swatches.length > 0 ? SwatchLook.color(palette.swatches[0].hex) : SwatchLook.color("")

    implicitHeight: column.implicitHeight + 24

    Rectangle {
        anchors.fill: parent
        radius: 20
        border.width: 1
        border.color: Theme.faded(card.accent, 0.18)
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faded(card.accent, 0.18) }
            GradientStop { position: 0.5; color: Theme.faded(Theme.surfaceTop, 0.94) }
            GradientStop { position: 1; color: Theme.faded(Theme.surfaceBottom, 0.82) }
        }
    }
    Column {
        id: column
        x: 12
        y: 12
        width: card.width - 24
        spacing: 12
        Item {
            width: parent.width
            height: Math.max(titles.implicitHeight, badgeBox.height)
            Column {
                id: titles
                width: parent.width - badgeBox.width - 10
                spacing: 4
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: card.palette.style
                    elide: Text.ElideRight
                    font: Theme.typography.overlineCaps
                    color: Theme.inkSoft
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "featuredTitle"
                    width: parent.width
                    text: card.palette.title
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: Theme.ink
                }
            }
            Rectangle {
                id: badgeBox
                anchors.right: parent.right
                width: badgeText.implicitWidth + 20
                height: badgeText.implicitHeight + 12
                radius: height / 2
                color: Qt.rgba(1, 1, 1, 0.56)
                Text {
                    id: badgeText
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: card.badge
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: Theme.ink
                }
            }
        }
        Row {
            id: tiles
            KeyGroup.isGroup: true
            width: parent.width
            spacing: 8
            readonly property real tileWidth: (width - spacing * (card.palette.swatches.length - 1)) / Math.max(1, card.palette.swatches.length)
            Repeater {
                model: card.palette.swatches
                Item {
                    id: tile
                    objectName: "featuredColor" + index
                    required property var modelData
                    required property int index
                    readonly property bool isSelected: card.selectedSwatch !== undefined && card.selectedSwatch.name === modelData.name && card.selectedSwatch.hex === modelData.hex
                    width: tiles.tileWidth
                    height: tileColumn.implicitHeight
                    Column {
                        id: tileColumn
                        width: parent.width
                        spacing: 8
                        Rectangle {
                            width: parent.width
                            height: 74
                            radius: 16
                            color: SwatchLook.color(tile.modelData.hex)
                            border.width: tile.isSelected ? 2 : 1
                            border.color: Qt.rgba(1, 1, 1, tile.isSelected ? 0.92 : 0.36)
                            SymbolText {
                                objectName: "selectedMark"
                                visible: tile.isSelected
                                anchors.right: parent.right
                                anchors.top: parent.top
                                anchors.margins: 8
                                symbol: "checkmark.circle.fill"
                                font.pixelSize: 15
                                font.weight: Font.Bold
                                color: "white"
                            }
                        }
                        Text {
                            textFormat: Text.PlainText
                            width: parent.width
                            text: tile.modelData.displayName
                            // A name wider than its tile takes more lines rather than being cut; a
                            // word wider than the tile breaks rather than running into the next tile.
                            wrapMode: Text.Wrap
                            font.family: Theme.fontFamily
                            font.pixelSize: 11
                            font.weight: Font.DemiBold
                            color: Theme.ink
                        }
                        Text {
                            textFormat: Text.PlainText
                            width: parent.width
                            text: tile.modelData.hex.toUpperCase()
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: 10
                            font.weight: Font.Medium
                            color: Theme.inkSoft
                        }
                    }
                    PressArea {
                        id: tileArea
                        anchors.fill: parent
                        hoverEnabled: true
                        accessibleName: SwatchLook.helpText(modelData.displayName, modelData.hex)
                        KeyGroup.isCurrent: tile.isSelected
                        focusRadius: 12
                        onClicked: card.colorClicked(tile.modelData)
                    }
                    HoverToolTip {
                        shown: tileArea.containsMouse
                        text: SwatchLook.helpText(modelData.displayName, modelData.hex)
                    }
                }
            }
        }
    }
}
