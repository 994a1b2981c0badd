import QtQuick
import Quenterbloom

// The keyboard focus ring of the shared look: an outline a little outside the control it surrounds,
// following the control's corner radius.
Rectangle {
    property real controlRadius: 0
    property real gap: Theme.focusRingGap

    anchors.fill: parent
    anchors.margins: -(gap + Theme.focusRingWidth)
    radius: controlRadius + gap + Theme.focusRingWidth
    color: "transparent"
    border.width: Theme.focusRingWidth
    border.color: Theme.focusRing
    antialiasing: true
}
