import QtQuick
import Quenterbloom

// Stands in for a collection with nothing to show: a badge, a title, a copy and one button.
Item {
    id: state
    property string title
    property string copy
    property string actionTitle
    signal actionRequested

    implicitHeight: column.implicitHeight + 40

    Column {
        id: column
        y: 40
        width: parent.width
        spacing: 12

        OutlinedShape {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 68
            height: 68
            cornerRadius: 18
            fill: Theme.faded(Theme.surfaceTop, 0.84)
            SymbolText {
                anchors.centerIn: parent
                symbol: "sparkles"
                font.pixelSize: 24
                font.weight: Font.DemiBold
                color: Theme.champagne
            }
        }
        Text {
            textFormat: Text.PlainText
            objectName: "emptyStateTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: state.title
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.weight: Font.DemiBold
            color: Theme.ink
        }
        Text {
            textFormat: Text.PlainText
            objectName: "emptyStateCopy"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, 460, parent.width)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: state.copy
            font: Theme.typography.body
            lineHeightMode: Text.FixedHeight
            lineHeight: Math.ceil(font.pixelSize * 1.25) + 4
            color: Theme.inkSoft
        }
        CompactButton {
            objectName: "emptyStateButton"
            anchors.horizontalCenter: parent.horizontalCenter
            title: state.actionTitle
            fill: Theme.faded(Theme.surfaceTop, 0.84)
            onClicked: state.actionRequested()
        }
    }
}
