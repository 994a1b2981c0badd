import QtQuick
import QtQuick.Controls

// The scroll bar of a HomeScrollPanel, made by the panel's Loader (this item's parent) the first
// time the bar could show, so that Home's first frame needs no Qt Quick Controls.
Item {
    id: holder
    readonly property Flickable flickable: parent ? parent.flickable : null

    ScrollBar {
        id: bar
        objectName: "panelScrollBar"
        Accessible.name: holder.parent ? holder.parent.accessibleName : ""
        // The keyboard never goes to it: the panel brings a focused control into sight itself.
        focusPolicy: Qt.NoFocus
        Accessible.focusable: false
        anchors.right: parent.right
        height: parent.height
        policy: holder.flickable && holder.flickable.contentHeight > holder.flickable.height ? ScrollBar.AsNeeded
                                                                                           : ScrollBar.AlwaysOff
    }
    // Attached, the bar follows the flickable's position and shows while it moves.
    Component.onCompleted: if (flickable)
        flickable.ScrollBar.vertical = bar
}
