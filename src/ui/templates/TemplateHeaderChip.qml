import QtQuick
import Quenterbloom

// One fact of the theme header: a symbol and a short text on a light capsule.
Item {
    id: chip
    property string symbol
    property string title

    implicitWidth: row.implicitWidth + 18
    implicitHeight: Math.max(label.implicitHeight, icon.implicitHeight) + 12

    OutlinedShape {
        anchors.fill: parent
        capsule: true
        fill: Theme.faded(Theme.surfaceTop, 0.74)
        outline: Theme.faded(Theme.lineSoft, 0.72)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5
        SymbolText {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            symbol: chip.symbol
            font.pixelSize: 13
            color: Theme.inkSoft
        }
        Text {
            id: label
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: chip.title
            maximumLineCount: 1
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: Theme.inkSoft
        }
    }
}
