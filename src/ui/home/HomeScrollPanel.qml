import QtQuick
import QtQuick.Controls
import Quenterbloom

// A panel of the lower card: its content scrolls vertically inside a padding of 16, with a hint at
// the bottom while there is more to see.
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
    // Shown while more lies below what the panel shows.
    ScrollHintOverlay {
        objectName: "scrollHint"
        anchors.fill: parent
        cornerRadius: 30
        flickable: flick
    }
}
