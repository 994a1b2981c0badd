import QtQuick
import Quenterbloom

// The application menu under the header's menu button: About, and Check for Updates when updates are
// configured (disabled while a check runs).
Item {
    id: menu
    required property QtObject shell
    required property QtObject updates
    property Item anchorItem
    property bool open: false
    signal aboutChosen
    signal checkForUpdatesChosen

    visible: open

    MouseArea {
        anchors.fill: parent
        onClicked: menu.open = false
    }

    Item {
        id: panel
        readonly property point anchorPoint: menu.anchorItem
            ? menu.anchorItem.mapToItem(menu, menu.anchorItem.width, menu.anchorItem.height) : Qt.point(0, 0)
        x: anchorPoint.x - width
        y: anchorPoint.y + 6
        width: 240
        height: entries.implicitHeight + 12

        SurfaceBackground {
            anchors.fill: parent
            cornerRadius: 14
            prominence: "inset"
        }
        Column {
            id: entries
            x: 6
            y: 6
            width: parent.width - 12
            MenuEntry {
                objectName: "menu.about"
                title: menu.shell.aboutMenuTitle
                onChosen: {
                    menu.open = false
                    menu.aboutChosen()
                }
            }
            MenuEntry {
                objectName: "menu.checkForUpdates"
                visible: menu.updates.isConfigured
                enabled: menu.updates.canCheckForUpdates
                title: menu.updates.checkForUpdatesTitle
                onChosen: {
                    menu.open = false
                    menu.checkForUpdatesChosen()
                }
            }
        }
    }
}
