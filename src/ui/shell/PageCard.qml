import QtQuick
import Quenterbloom

// The card around every page but home; the page brings its own padding.
Item {
    default property alias content: holder.data

    SurfaceBackground {
        anchors.fill: parent
        cornerRadius: 32
        prominence: "panel"
    }
    Item {
        id: holder
        anchors.fill: parent
    }
}
