import QtQuick
import Quenterbloom
import Quenterbloom.Native

// A round handle on the selected sticker or label, centred on `center`. `dragged` reports the pointer
// in `space` coordinates once it has travelled the drag distance; `released` tells whether it had.
Item {
    id: handle
    property point center
    property real diameter: 28
    property string symbol
    property int symbolPixelSize: 12
    property bool outlined: true
    property Item space: parent
    signal tapped
    signal dragStarted
    signal dragged(point start, point current)
    signal dragEnded

    property point pressPoint
    property bool dragging: false

    x: center.x - diameter / 2
    y: center.y - diameter / 2
    width: diameter
    height: diameter

    SoftShadow {
        visible: handle.outlined
        anchors.fill: parent
        cornerRadius: width / 2
        radius: 6
        offsetY: 2
        color: Theme.faded(Theme.shadowBase, 0.1)
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(1, 1, 1, 0.96)
        border.width: handle.outlined ? 1 : 0
        border.color: Theme.faded(Theme.shadowBase, 0.08)
    }
    SymbolText {
        anchors.centerIn: parent
        symbol: handle.symbol
        font.pixelSize: handle.symbolPixelSize + 2
        font.bold: true
        color: Theme.ink
    }
    MouseArea {
        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => {
            handle.pressPoint = mapToItem(handle.space, mouse.x, mouse.y)
            handle.dragging = false
        }
        onPositionChanged: mouse => {
            const current = mapToItem(handle.space, mouse.x, mouse.y)
            if (!handle.dragging) {
                if (StudioGestureMath.distance(handle.pressPoint, current) < StudioGestureMath.handleDragDistance) {
                    return
                }
                handle.dragging = true
                handle.dragStarted()
            }
            handle.dragged(handle.pressPoint, current)
        }
        // `dragging` stays set until the next press, so the click that follows a drag is not a tap.
        onReleased: mouse => {
            // The release point counts as the last move, so a drag ends where the pointer was let go.
            const current = mapToItem(handle.space, mouse.x, mouse.y)
            if (!handle.dragging
                    && StudioGestureMath.distance(handle.pressPoint, current) >= StudioGestureMath.handleDragDistance) {
                handle.dragging = true
                handle.dragStarted()
            }
            if (handle.dragging) {
                handle.dragged(handle.pressPoint, current)
                handle.dragEnded()
            }
        }
        onCanceled: {
            if (handle.dragging) {
                handle.dragging = false
                handle.dragEnded()
            }
        }
        onClicked: {
            if (!handle.dragging) {
                handle.tapped()
            }
        }
    }
}
