import QtQuick
import QtQuick.Controls
import Quenterbloom

// A panel of the lower card: its content scrolls vertically inside a padding of 16.
Item {
    id: panel
    default property alias content: column.data

    SurfaceBackground {
        anchors.fill: parent
        cornerRadius: 30
        prominence: "panel"
    }
    Flickable {
        id: flick
        anchors.fill: parent
        anchors.margins: 16
        clip: true
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            policy: flick.contentHeight > flick.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }
        Column {
            id: column
            width: flick.width
            spacing: 14
        }
    }
}
