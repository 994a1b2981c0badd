import QtQuick
import Quenterbloom

// The card beside the form: what an account is for, or how the reset works.
Item {
    id: panel
    property string title
    property var rows: []

    height: content.implicitHeight + 36

    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 22
        fill: Theme.faded(Theme.insetTop, 0.54)
        outline: Theme.faded(Theme.lineSoft, 0.74)
    }
    Column {
        id: content
        x: 18
        y: 18
        width: parent.width - 36
        spacing: 12
        Text {
            textFormat: Text.PlainText
            objectName: "accountInfoTitle"
            width: parent.width
            wrapMode: Text.Wrap
            text: panel.title
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Theme.ink
        }
        Repeater {
            model: panel.rows
            Row {
                objectName: "accountInfoRow." + index
                required property var modelData
                required property int index
                width: content.width
                spacing: 10
                Rectangle {
                    id: badge
                    width: 30
                    height: 30
                    radius: 15
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.faded(Theme.blushSoft, 0.36)
                    SymbolText {
                        anchors.centerIn: parent
                        symbol: modelData.symbol
                        font.pixelSize: 15
                        color: Theme.blush
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width - badge.width - parent.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.Wrap
                    text: modelData.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.Medium
                    color: Theme.ink
                }
            }
        }
    }
}
