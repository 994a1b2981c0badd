import QtQuick
import Quenterbloom

// The account dialogs' secondary button: a one-line label on a warm diagonal gradient, 46 high.
// Pressing darkens the gradient and shrinks it a little. Dimming when disabled is the caller's.
Item {
    id: button
    property string title
    property string symbol
    property bool busy: false
    readonly property bool pressed: area.pressed
    signal clicked

    readonly property real leadingWidth: busy || symbol !== "" ? 16 + 7 : 0
    implicitWidth: 28 + leadingWidth + label.implicitWidth
    implicitHeight: 46
    width: implicitWidth
    height: implicitHeight
    scale: pressed ? 0.988 : 1

    SoftShadow {
        anchors.fill: parent
        cornerRadius: 15
        radius: 5
        offsetY: 2
        color: Theme.faded(Theme.shadow, 0.08)
    }
    DiagonalFill {
        anchors.fill: parent
        cornerRadius: 15
        startColor: Theme.faded(Theme.surfaceTop, button.pressed ? 0.86 : 0.96)
        endColor: Theme.faded(Theme.champagneSoft, button.pressed ? 0.78 : 0.9)
        outline: Theme.faded(Theme.lineStrong, 0.38)
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 7
        AccountBusyIndicator {
            visible: button.busy
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.ink
        }
        SymbolText {
            id: icon
            width: 16
            visible: !button.busy && button.symbol !== ""
            anchors.verticalCenter: parent.verticalCenter
            symbol: button.symbol
            font.pixelSize: 15
            color: Theme.ink
        }
        Text {
            id: label
            textFormat: Text.PlainText
            objectName: "inlineButtonTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, button.width - 28 - button.leadingWidth)
            text: button.title
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: Theme.fontFamily
            font.pixelSize: 13 // the design's 12.5, rounded: pixel sizes are whole
            font.weight: Font.DemiBold
            color: Theme.ink
        }
    }
    PressArea {
        id: area
        anchors.fill: parent
        accessibleName: button.title
        focusRadius: 15
        onClicked: button.clicked()
    }
}
