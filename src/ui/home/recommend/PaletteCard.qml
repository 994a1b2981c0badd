import QtQuick
import Quenterbloom
import Quenterbloom.Native

// A palette of the row under the featured one: a click on the card focuses it, a click on a dot
// uses that colour.
Item {
    id: card
    property var palette
    property var selectedSwatch
    signal focusRequested
    signal colorClicked(var swatch)

    readonly property color accent: palette.swatches.length > 0 ? SwatchLook.color(palette.swatches[0].hex) : SwatchLook.color("")

    implicitHeight: column.implicitHeight + 18

    Rectangle {
        anchors.fill: parent
        radius: 14
        border.width: 1
        border.color: Theme.faded(card.accent, 0.14)
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faded(card.accent, 0.1) }
            GradientStop { position: 0.5; color: Theme.faded(Theme.surfaceTop, 0.78) }
            GradientStop { position: 1; color: Theme.faded(Theme.surfaceBottom, 0.68) }
        }
    }
    PressArea {
        anchors.fill: parent
        accessibleName: card.palette.title
        Accessible.description: card.palette.style
        // Inside the edge: the row it scrolls in clips there.
        focusRadius: 14
        focusGap: -Theme.focusRingWidth
        onClicked: card.focusRequested()
    }
    Column {
        id: column
        x: 10
        y: 9
        width: card.width - 20
        spacing: 8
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
            width: parent.width
            text: card.palette.title
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Theme.ink
        }
        Row {
            spacing: 8
            Repeater {
                model: card.palette.swatches
                Item {
                    id: dot
                    objectName: "paletteDot" + index
                    required property var modelData
                    required property int index
                    readonly property bool isSelected: card.selectedSwatch !== undefined && card.selectedSwatch.name === modelData.name && card.selectedSwatch.hex === modelData.hex
                    readonly property color swatchColor: SwatchLook.color(modelData.hex)
                    width: 28
                    height: 28
                    Rectangle {
                        anchors.centerIn: parent
                        width: 22
                        height: 22
                        radius: 11
                        color: dot.swatchColor
                        border.width: 1
                        border.color: Qt.rgba(1, 1, 1, 0.78)
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 14
                        color: "transparent"
                        border.width: 1.5
                        border.color: dot.isSelected ? Theme.faded(dot.swatchColor, 0.3) : "transparent"
                    }
                    PressArea {
                        id: dotArea
                        anchors.fill: parent
                        hoverEnabled: true
                        accessibleName: SwatchLook.helpText(modelData.displayName, modelData.hex)
                        KeyGroup.isCurrent: dot.isSelected
                        focusRadius: width / 2
                        onClicked: card.colorClicked(dot.modelData)
                    }
                    HoverToolTip {
                        shown: dotArea.containsMouse
                        text: SwatchLook.helpText(modelData.displayName, modelData.hex)
                    }
                }
            }
        }
    }
}
