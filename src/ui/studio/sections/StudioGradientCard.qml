import QtQuick
import Quenterbloom

// The draft gradient: its preview strip beside the button that switches between the gradient base
// and a solid one, with the gradient's badge and what the switch means below.
Item {
    id: card
    required property QtObject presenter

    implicitHeight: column.implicitHeight + 24

    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 18
        fill: Theme.faded(Theme.surfaceTop, 0.74)
        outline: Theme.faded(Theme.lineSoft, 0.84)
    }
    Column {
        id: column
        x: 12
        y: 12
        width: card.width - 24
        spacing: 10

        Item {
            width: parent.width
            height: Math.max(fill.height, button.height)
            GradientPreviewFill {
                id: fill
                objectName: "studioGradientFill"
                width: 116
                height: 40
                anchors.verticalCenter: parent.verticalCenter
                configuration: card.presenter.gradient
                cornerRadius: 14
                Rectangle {
                    anchors.fill: parent
                    radius: 14
                    color: "transparent"
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.58)
                }
            }
            CompactButton {
                id: button
                objectName: "studioGradientCardButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                title: card.presenter.gradientButtonTitle
                symbol: card.presenter.gradientButtonSymbol
                fill: Theme.faded(Theme.surfaceTop, 0.84)
                maximumTitleWidth: parent.width - fill.width - 12 - 2 * horizontalPadding - 22
                onClicked: card.presenter.useGradientCardAction()
            }
        }
        Column {
            width: parent.width
            spacing: 3
            Text {
                textFormat: Text.PlainText
                objectName: "studioGradientBadge"
                width: parent.width
                text: card.presenter.gradientBadgeText
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.ink
                wrapMode: Text.Wrap
            }
            Text {
                textFormat: Text.PlainText
                objectName: "studioGradientCopy"
                width: parent.width
                text: card.presenter.gradientCopy
                font: Theme.typography.detail
                color: Theme.inkSoft
                wrapMode: Text.Wrap
                lineHeightMode: Text.FixedHeight
                lineHeight: font.pixelSize + 7
            }
        }
    }
}
