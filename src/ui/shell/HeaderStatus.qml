import QtQuick
import Quenterbloom

// The model's status line in the header, where home's subtitle is not on screen: the outcome of the
// last action (a batch, a drop, a saved item), for as long as the model keeps it. All of it shows:
// the text wraps, and where the header's room is too low the box grows down over the page. A new
// result comes in afresh, also where its text repeats, and is told to a screen reader.
ResultAlert {
    id: status

    readonly property real horizontalPadding: 12
    implicitHeight: label.implicitHeight + 10
    opacity: freshness

    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 12
        fill: Theme.surfaceTop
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
        font.family: Theme.fontFamily
        font.pixelSize: 12
        font.weight: Font.Medium
        lineHeightMode: Text.FixedHeight
        lineHeight: 15
        color: Theme.ink
        // The alert around it reads the text out.
        Accessible.ignored: true
    }
}
