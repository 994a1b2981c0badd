import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The model's status line in the header, where home's subtitle is not on screen: the outcome of the
// last action (a batch, a drop, a saved item), for as long as the model keeps it. It stays in the
// room the header gives it, folded to the lines that fit there; a longer result unfolds on request
// over the page to be read whole. A result kept until it is closed has a close button. A new result
// comes in afresh, also where its text repeats, and is told to a screen reader.
ResultAlert {
    id: status
    required property bool usesChinese
    // The header's room for the box, and the room under its top for an unfolded result.
    property real roomHeight: 58
    property real unfoldedRoom: 400
    property bool kept: false
    property bool unfolded: false
    signal dismissRequested

    readonly property real padding: 5
    readonly property real horizontalPadding: 12
    readonly property int foldedLines: ShellGeometry.statusLines(roomHeight, label.lineHeight, 2 * padding)
    readonly property bool foldable: unfolded || label.truncated

    implicitHeight: Math.min(label.height, unfolded ? unfoldedRoom - 2 * padding : label.height) + 2 * padding
    opacity: freshness
    // A new result, or none: folded again.
    onShownMessageChanged: unfolded = false

    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 12
        fill: Theme.surfaceTop
        outline: Theme.faded(Theme.lineStrong, 0.72)
    }
    Flickable {
        id: scroller
        objectName: "headerStatusScroller"
        x: status.horizontalPadding
        y: status.padding
        // Room kept for the buttons whether or not the fold button shows, which the width decides.
        width: status.width - x - status.padding - (status.kept ? 2 : 1) * 26 - 4
        height: status.height - 2 * status.padding
        clip: status.unfolded
        contentHeight: label.height
        interactive: contentHeight > height + 0.5
        boundsBehavior: Flickable.StopAtBounds
        Text {
            id: label
            objectName: "headerStatusText"
            textFormat: Text.PlainText
            width: scroller.width
            text: status.shownMessage
            wrapMode: Text.Wrap
            maximumLineCount: status.unfolded ? 1000 : status.foldedLines
            elide: Text.ElideRight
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
    Row {
        id: buttons
        x: status.width - width - status.padding
        y: status.padding
        spacing: 4
        RoundSymbolButton {
            objectName: "headerStatusLength"
            visible: status.foldable
            symbol: status.unfolded ? "chevron.up" : "chevron.down"
            accessibleName: ControlNames.resultLength(status.unfolded, status.usesChinese)
            onClicked: status.unfolded = !status.unfolded
        }
        RoundSymbolButton {
            objectName: "headerStatusDismiss"
            visible: status.kept
            symbol: "xmark"
            accessibleName: ControlNames.dismissResult(status.usesChinese)
            onClicked: status.dismissRequested()
        }
    }
    Keys.onEscapePressed: (event) => {
        event.accepted = status.unfolded
        status.unfolded = false
    }
}
