import QtQuick
import Quenterbloom

// A panel of the lower card: its content scrolls vertically inside a padding of 16, with a hint at
// the bottom while there is more to see.
Item {
    id: panel
    default property alias content: column.data
    // What assistive tools call its scroll bar: what the panel holds.
    property string scrollBarName

    SurfaceBackground {
        anchors.fill: parent
        cornerRadius: 30
        prominence: "panel"
    }
    // Room around the content for the focus ring of a control at its edge, which the clip would cut.
    readonly property real ringRoom: Theme.focusRingGap + Theme.focusRingWidth
    Flickable {
        id: flick
        anchors.fill: parent
        anchors.margins: 16 - panel.ringRoom
        // The panel's foot is kept for the "more below" cue, so the cue never lies over the content.
        anchors.bottomMargin: scrollHint.fadeHeight
        clip: true
        contentWidth: width
        contentHeight: column.height + 2 * panel.ringRoom
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: column
            x: panel.ringRoom
            y: panel.ringRoom
            width: flick.width - 2 * panel.ringRoom
            spacing: 14
        }
    }
    // The bar shows only while the content moves or the pointer is over it, so it is made then.
    HoverHandler {
        id: hover
    }
    Loader {
        readonly property Flickable flickable: flick
        readonly property string accessibleName: panel.scrollBarName
        // Along the content, as if the ring room were not there.
        anchors.fill: flick
        anchors.margins: panel.ringRoom
        active: false
        readonly property bool wanted: flick.contentHeight > flick.height && (hover.hovered || flick.moving)
        onWantedChanged: if (wanted)
            active = true
        // A file of its own: Controls is imported only when the bar is made.
        source: Qt.resolvedUrl("PanelScrollBar.qml")
    }
    // Shown while more lies below what the panel shows.
    ScrollHintOverlay {
        id: scrollHint
        objectName: "scrollHint"
        anchors.fill: parent
        cornerRadius: 30
        flickable: flick
        belowContent: true
    }
}
