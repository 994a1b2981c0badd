import QtQuick
import Quenterbloom

// A hint line with a symbol on a light strip: the card's fixed capsule, or the editors' replace hint
// (a rounded box tinted with the accent that wraps to two lines).
Item {
    id: strip
    property string text
    property string symbol
    property color accent: Theme.blush
    property bool capsule: true

    readonly property real verticalPadding: capsule ? 6 : 7
    implicitHeight: Math.max(label.implicitHeight, icon.implicitHeight) + 2 * verticalPadding
    height: implicitHeight

    Rectangle {
        anchors.fill: parent
        radius: strip.capsule ? height / 2 : 13
        border.width: 1
        border.color: Theme.faded(strip.accent, strip.capsule ? 0.14 : 0.16)
        color: Theme.faded(Theme.surfaceTop, 0.68)
        gradient: strip.capsule ? null : tint
        Gradient {
            id: tint
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.faded(strip.accent, 0.1) }
            GradientStop { position: 1; color: Theme.faded(Theme.surfaceTop, 0.82) }
        }
    }
    SymbolText {
        id: icon
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        symbol: strip.symbol
        font.pixelSize: 13
        color: Theme.inkSoft
    }
    Text {
        id: label
        textFormat: Text.PlainText
        objectName: "hintText"
        x: icon.x + icon.width + 6
        anchors.verticalCenter: parent.verticalCenter
        width: strip.width - x - 10
        text: strip.text
        font.family: Theme.fontFamily
        font.pixelSize: 11
        font.weight: Font.DemiBold
        color: Theme.inkSoft
        wrapMode: strip.capsule ? Text.NoWrap : Text.Wrap
        maximumLineCount: strip.capsule ? 1 : 2
        elide: Text.ElideRight
    }
}
