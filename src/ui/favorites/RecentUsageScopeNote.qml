import QtQuick
import Quenterbloom

// Says above the recent groups that only successful applies are recorded.
Item {
    id: note
    property string text

    implicitHeight: row.implicitHeight + 14

    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 13
        fill: Theme.faded(Theme.surfaceTop, 0.62)
        outline: Theme.faded(Theme.lineSoft, 0.72)
    }
    Row {
        id: row
        x: 10
        width: parent.width - 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        SymbolText {
            id: seal
            anchors.verticalCenter: parent.verticalCenter
            symbol: "checkmark.seal"
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Theme.inkSoft
        }
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - seal.width - parent.spacing
            text: note.text
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: 12 // the design's 11.5
            font.weight: Font.DemiBold
            color: Theme.inkSoft
        }
    }
}
