import QtQuick
import Quenterbloom

// The four working pages, top to bottom; the header's Home button leads home.
Item {
    id: rail
    required property QtObject shell
    width: 92

    SurfaceBackground {
        anchors.fill: parent
        cornerRadius: 28
        prominence: "rail"
    }

    Column {
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 10
        Repeater {
            model: rail.shell.railEntries
            NavRailButton {
                required property var modelData
                required property int index
                objectName: "rail." + modelData.page
                anchors.horizontalCenter: parent.horizontalCenter
                glyph: modelData.glyph
                title: modelData.title
                active: modelData.active
                onClicked: rail.shell.activateRailEntry(index)
            }
        }
    }
}
