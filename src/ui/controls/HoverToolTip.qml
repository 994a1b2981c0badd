import QtQuick

// The tooltip of the item it sits in. Its popup comes from Qt Quick Controls, which costs a plugin
// import, so it is made the first time the tooltip is asked to show rather than when the view is
// built; once made it stays for the next hover.
Loader {
    id: tip
    property bool shown: false
    property string text: ""
    property int delay: 600

    // The item it explains; the one it sits in unless set.
    property Item target: parent
    width: 0
    height: 0
    active: false
    onShownChanged: if (shown && text !== "")
        active = true
    // A file, not an inline component: an inline one would import Controls with this file.
    source: Qt.resolvedUrl("ToolTipBubble.qml")
}
