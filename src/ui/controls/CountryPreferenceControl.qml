import QtQuick
import QtQuick.Controls
import Quenterbloom

// The account country as a pull-down: the current name with a globe badge; the list of every region,
// ordered by name in the language in force, opens below it; the current country is not marked in it.
// Opened from the keyboard, the list starts on the current country: the arrows move, Return chooses,
// Escape closes, and the focus goes back to the field.
Column {
    id: control
    required property QtObject appModel
    required property QtObject setup
    property bool isCompact: false

    spacing: isCompact ? 6 : 8

    Text {
        textFormat: Text.PlainText
        visible: !control.isCompact
        text: control.setup.countryTitle.toUpperCase()
        font.family: Theme.fontFamily
        font.pixelSize: 11
        font.weight: Font.Bold
        color: Theme.inkSoft
    }
    Item {
        id: field
        objectName: "countryField"
        width: parent.width
        height: fieldRow.implicitHeight + 2 * (control.isCompact ? 7 : 9)

        OutlinedShape {
            anchors.fill: parent
            cornerRadius: control.isCompact ? 14 : 16
            fill: Theme.faded(Theme.surfaceTop, 0.68)
            outline: Theme.faded(Theme.lineSoft, 0.78)
        }
        Row {
            id: fieldRow
            x: control.isCompact ? 10 : 12
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 2 * x
            spacing: 10
            Rectangle {
                id: badge
                width: 28
                height: 28
                radius: 14
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.faded(Theme.blushSoft, 0.32)
                SymbolText {
                    anchors.centerIn: parent
                    objectName: "countryGlobe"
                    symbol: "globe"
                    font.pixelSize: 12
                    color: Theme.blush
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: fieldRow.width - badge.width - chevron.width - 2 * fieldRow.spacing
                spacing: 2
                Text {
                    textFormat: Text.PlainText
                    objectName: "countryName"
                    width: parent.width
                    elide: Text.ElideRight
                    text: control.appModel.storeCountryDisplayName
                    font.family: Theme.fontFamily
                    font.pixelSize: control.isCompact ? 12 : 13
                    font.weight: Font.Bold
                    color: Theme.ink
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    elide: Text.ElideRight
                    text: control.setup.countryCaption
                    font.family: Theme.fontFamily
                    font.pixelSize: control.isCompact ? 10 : 11
                    font.weight: Font.DemiBold
                    color: Theme.faded(Theme.inkSoft, 0.86)
                }
            }
            SymbolText {
                id: chevron
                anchors.verticalCenter: parent.verticalCenter
                objectName: "countryChevron"
                symbol: "chevron.down"
                font.pixelSize: 10
                color: Theme.inkSoft
            }
        }
        PressArea {
            id: fieldArea
            anchors.fill: parent
            accessibleName: control.appModel.storeCountryDisplayName
            accessibleRole: Accessible.ComboBox
            Accessible.description: control.setup.countryCaption
            focusRadius: control.isCompact ? 14 : 16
            onClicked: {
                const options = control.setup.countryOptions()
                list.model = options
                // Only a list worked from the keyboard marks a row; a pointer needs no mark.
                menu.returnsFocus = fieldArea.activeFocus
                list.currentIndex = menu.returnsFocus
                        ? options.findIndex(option => option.code === control.appModel.storeCountryCode) : -1
                list.positionViewAtIndex(Math.max(0, list.currentIndex), ListView.Center)
                menu.open()
            }
        }

        Popup {
            id: menu
            objectName: "countryMenu"
            property bool returnsFocus: false
            focus: true
            onClosed: if (returnsFocus) fieldArea.forceActiveFocus(Qt.OtherFocusReason)
            y: field.height + 4
            width: field.width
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
                    control.appModel.setStoreCountryCode(code)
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
}
