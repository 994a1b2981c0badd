import QtQuick
import Quenterbloom

// A titled box of the gradient toolbar.
Item {
    id: group
    property string title
    property real minimumWidth: 0
    default property alias content: contentRow.data

    implicitWidth: Math.max(minimumWidth, column.implicitWidth + 20)
    implicitHeight: Math.max(64, column.implicitHeight + 16)

    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 16
        fill: Theme.faded(Theme.surfaceTop, 0.7)
        outline: Theme.faded(Theme.lineSoft, 0.78)
    }
    Column {
        id: column
        x: 10
        y: 8
        spacing: 6
        Text {
            textFormat: Text.PlainText
            text: group.title
            font: Theme.typography.overlineCaps
            color: Theme.faded(Theme.inkSoft, 0.82)
        }
        Row {
            id: contentRow
            spacing: 8
        }
    }
}
