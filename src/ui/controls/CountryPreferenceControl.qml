import QtQuick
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
        text: control.setup.countryTitle
        font.family: Theme.fontFamily
        font.capitalization: Font.AllUppercase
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
                menuLoader.active = true
                menuLoader.item.openFrom(fieldArea.activeFocus)
            }
        }

        // The list comes from Qt Quick Controls, so it is made the first time it opens.
        Loader {
            id: menuLoader
            anchors.fill: parent
            active: false
            readonly property QtObject appModel: control.appModel
            readonly property QtObject setup: control.setup
            readonly property Item focusReturn: fieldArea
            // A file of its own: an inline component would import Controls with this file.
            source: Qt.resolvedUrl("CountryMenu.qml")
        }
    }
}
