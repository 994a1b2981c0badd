import QtQuick
import Quenterbloom

// The model's status line in the header, where home's subtitle is not on screen: the outcome of the
// last action (a batch, a drop, a saved item), for as long as the model keeps it. At most two lines,
// so the header keeps its height; a longer text ends in an ellipsis and shows whole in its tooltip.
Item {
    id: status
    required property string message

    readonly property real horizontalPadding: 12
    implicitHeight: label.implicitHeight + 10

    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 12
        fill: Theme.faded(Theme.surfaceTop, 0.9)
        outline: Theme.faded(Theme.lineStrong, 0.72)
    }
    Text {
        id: label
        objectName: "headerStatusText"
        textFormat: Text.PlainText
        x: status.horizontalPadding
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 2 * status.horizontalPadding
        text: status.message
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: 12
        font.weight: Font.Medium
        lineHeightMode: Text.FixedHeight
        lineHeight: 15
        color: Theme.ink
        Accessible.role: Accessible.AlertMessage
        Accessible.name: status.message
        Accessible.ignored: !status.visible
    }
    HoverHandler {
        id: hover
    }
    HoverToolTip {
        shown: hover.hovered && label.truncated
        text: status.message
    }
}
