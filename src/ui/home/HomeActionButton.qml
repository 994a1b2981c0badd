import QtQuick
import Quenterbloom
import Quenterbloom.Native

// One of the overview's two main actions: a symbol, a title with a detail beneath and, on the primary
// one, an arrow; filled with the accent when primary, on a light surface when secondary.
Item {
    id: button
    property string title
    property string detail
    property string symbol
    property bool isPrimary: false
    property color accent: Theme.blush
    signal clicked

    implicitWidth: 12 + leading.implicitWidth + 10 + Math.max(titleText.implicitWidth, detailText.implicitWidth)
                   + (isPrimary ? 10 + trailing.implicitWidth : 0) + 14
    implicitHeight: Math.max(texts.implicitHeight + 18, 52)

    SoftShadow {
        anchors.fill: parent
        cornerRadius: 16
        radius: button.isPrimary ? 10 : 6
        offsetY: button.isPrimary ? 4 : 2
        color: Theme.faded(button.isPrimary ? button.accent : Theme.shadowBase, button.isPrimary ? 0.16 : 0.06)
    }
    Rectangle {
        anchors.fill: parent
        radius: 16
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: button.isPrimary ? Theme.faded(button.accent, 0.30) : Theme.faded(Theme.surfaceTop, 0.86)
            }
            GradientStop {
                position: 1
                color: button.isPrimary ? Theme.faded(Theme.ctaTop, 0.92) : Theme.faded(Theme.surfaceBottom, 0.66)
            }
        }
        border.width: 1
        border.color: button.isPrimary ? Theme.faded(button.accent, 0.34) : Theme.faded(Theme.lineSoft, 0.92)
        opacity: mouse.pressed ? 0.86 : 1
    }
    SymbolText {
        id: leading
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        symbol: button.symbol
        font.pixelSize: 18
        color: button.isPrimary ? Theme.ctaInk : Theme.inkSoft
    }
    Column {
        id: texts
        x: leading.x + leading.width + 10
        width: (button.isPrimary ? trailing.x - 10 : button.width - 14) - x
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            id: titleText
            width: parent.width
            text: button.title
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Theme.ink
        }
        Text {
            id: detailText
            width: parent.width
            text: button.detail
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: 11
            color: Theme.faded(Theme.inkSoft, 0.92)
        }
    }
    SymbolText {
        id: trailing
        visible: button.isPrimary
        x: button.width - 14 - width
        anchors.verticalCenter: parent.verticalCenter
        symbol: "arrow.right"
        font.pixelSize: 15
        color: Theme.ctaInk
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
