import QtQuick
import Quenterbloom

// The application menu under the header's menu button: About, Check for Updates when updates are
// configured (disabled while a check runs), and Quit. While open it holds the keyboard: Tab or the arrows move
// between its entries, Escape closes it.
Item {
    id: menu
    required property QtObject shell
    required property QtObject updates
    property Item anchorItem
    property bool open: false
    signal aboutChosen
    signal checkForUpdatesChosen
    signal quitChosen
    readonly property alias keys: panel

    visible: open

    MouseArea {
        anchors.fill: parent
        onClicked: menu.open = false
    }

    // The panel hangs below the menu button, right edges aligned; placed each time it opens.
    function place() {
        if (!anchorItem)
            return
        const corner = anchorItem.mapToItem(menu, anchorItem.width, anchorItem.height)
        panel.x = corner.x - panel.width
        panel.y = corner.y + 6
    }
    onOpenChanged: if (open) place()

    DialogFocusScope {
        id: panel
        // Its entries stand in a menu, as assistive tools hear them.
        Accessible.role: Accessible.PopupMenu
        Accessible.name: menu.shell.menuName
        width: 240
        height: entries.implicitHeight + 12
        active: menu.open
        arrowKeysMove: true
        onCancelRequested: menu.open = false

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
                // Chosen before closing: closing lets the menu go.
                onChosen: {
                    menu.aboutChosen()
                    menu.open = false
                }
            }
            MenuEntry {
                objectName: "menu.checkForUpdates"
                visible: menu.updates.isConfigured
                enabled: menu.updates.canCheckForUpdates
                title: menu.updates.checkForUpdatesTitle
                // Chosen before closing: closing lets the menu go.
                onChosen: {
                    menu.checkForUpdatesChosen()
                    menu.open = false
                }
            }
            MenuEntry {
                objectName: "menu.quit"
                title: menu.shell.quitMenuTitle
                shortcut: "Ctrl+Q"
                // Chosen before closing: closing lets the menu go.
                onChosen: {
                    menu.quitChosen()
                    menu.open = false
                }
            }
        }
    }
}
