import QtQuick
import QtQuick.Controls
import Quenterbloom

// The pull-down list of a CountryPreferenceControl, under its field (the parent of this item's
// Loader); made the first time the list opens.
Item {
    id: holder
    readonly property Item host: parent

    // Only a list worked from the keyboard marks a row; a pointer needs no mark.
    function openFrom(keyboard) {
        const options = holder.host.setup.countryOptions()
        list.model = options
        menu.returnsFocus = keyboard
        list.currentIndex = keyboard
                ? options.findIndex(option => option.code === holder.host.appModel.storeCountryCode) : -1
        list.positionViewAtIndex(Math.max(0, list.currentIndex), ListView.Center)
        menu.open()
    }

    Popup {
        id: menu
        objectName: "countryMenu"
        property bool returnsFocus: false
        focus: true
        onClosed: if (returnsFocus) holder.host.focusReturn.forceActiveFocus(Qt.OtherFocusReason)
        y: holder.height + 4
        width: holder.width
        height: 260
        padding: 6
        background: SurfaceBackground {
            cornerRadius: 14
            prominence: "inset"
        }
        contentItem: ListView {
            id: list
            clip: true
            focus: true
            keyNavigationEnabled: true
            Accessible.role: Accessible.List
            function choose(code) {
                holder.host.appModel.setStoreCountryCode(code)
                menu.close()
            }
            Keys.onReturnPressed: if (currentIndex >= 0) choose(model[currentIndex].code)
            Keys.onEnterPressed: if (currentIndex >= 0) choose(model[currentIndex].code)
            Keys.onSpacePressed: if (currentIndex >= 0) choose(model[currentIndex].code)
            delegate: Item {
                id: countryRow
                objectName: "country." + modelData.code
                width: ListView.view.width
                height: 28
                Accessible.role: Accessible.ListItem
                Accessible.name: modelData.name
                Accessible.selected: ListView.isCurrentItem
                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: rowArea.containsMouse || countryRow.ListView.isCurrentItem
                           ? Theme.faded(Theme.blushSoft, 0.5) : "transparent"
                }
                Text {
                    textFormat: Text.PlainText
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.name
                    font: Theme.typography.body
                    color: Theme.ink
                }
                MouseArea {
                    id: rowArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: list.choose(modelData.code)
                }
            }
        }
    }
}
