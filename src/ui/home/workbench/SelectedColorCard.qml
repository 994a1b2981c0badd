import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The small card in the workbench header naming the colour in force: a dot of the home colour, or a
// small fill of the gradient on screen (the draft while one is dragged). A click opens the colour
// panel on the colour the workbench edits. At most 220 wide; the value stays on one line.
Item {
    id: card
    required property QtObject appModel

    readonly property real textWidth: Math.max(captionText.implicitWidth, valueText.implicitWidth)
    implicitWidth: Math.min(220, 16 + 38 + 8 + textWidth + 8 + 22)
    implicitHeight: content.implicitHeight + 12

    HomeWorkbenchPresenter {
        id: presenter
        appModel: card.appModel
    }

    DiagonalFill {
        anchors.fill: parent
        cornerRadius: 14
        startColor: Theme.faded(presenter.accent, 0.10)
        middleColor: Theme.faded(Theme.surfaceTop, 0.92)
        endColor: Theme.faded(Theme.surfaceBottom, 0.80)
        outline: Theme.faded(presenter.accent, 0.14)
    }
    Row {
        id: content
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: card.width - 16
        spacing: 8
        Rectangle {
            id: plate
            objectName: "selectedCardPlate"
            width: 38
            height: 18
            radius: 9
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.faded(Theme.surfaceTop, 0.92)
            GradientPreviewFill {
                objectName: "selectedCardGradient"
                visible: presenter.isGradientActive
                anchors.fill: parent
                anchors.margins: 1
                kind: "compact"
                cornerRadius: 8
                configuration: presenter.effectiveGradient
            }
            Item {
                objectName: "selectedCardDot"
                visible: !presenter.isGradientActive
                anchors.centerIn: parent
                width: 16
                height: 16
                SoftShadow {
                    anchors.fill: parent
                    cornerRadius: 8
                    radius: 3
                    offsetY: 1
                    color: Theme.faded(Theme.shadowBase, 0.10)
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: presenter.accent
                    border.width: 1.1
                    border.color: Qt.rgba(1, 1, 1, 0.82)
                }
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(card.textWidth, content.width - plate.width - paletteTile.width - 2 * content.spacing)
            spacing: 2
            Text {
                id: captionText
                textFormat: Text.PlainText
                objectName: "selectedCardCaption"
                width: parent.width
                text: presenter.texts.cardCaption ?? ""
                elide: Text.ElideRight
                font: Theme.typography.overlineCaps
                color: Theme.inkSoft
            }
            Text {
                id: valueText
                textFormat: Text.PlainText
                objectName: "selectedCardValue"
                width: parent.width
                text: presenter.selectedCardValue
                // A long colour name wraps within the card rather than being cut.
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.ink
            }
        }
        Rectangle {
            id: paletteTile
            width: 22
            height: 22
            radius: 7
            anchors.verticalCenter: parent.verticalCenter
            color: Qt.rgba(1, 1, 1, 0.54)
            SymbolText {
                anchors.centerIn: parent
                symbol: "paintpalette"
                font.pixelSize: 14
                color: presenter.accent
            }
        }
    }
    PressArea {
        anchors.fill: parent
        accessibleName: presenter.texts.cardName ?? ""
        Accessible.description: presenter.selectedCardValue
        focusRadius: 14
        onClicked: presenter.openColorPanel()
    }
}
