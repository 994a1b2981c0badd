import QtQuick
import QtQuick.Controls
import Quenterbloom

// The account country as a pull-down: the current name with a globe badge; the list of every region,
// ordered by name in the language in force, opens below it.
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
        MouseArea {
            anchors.fill: parent
            onClicked: {
                list.model = control.setup.countryOptions()
                menu.open()
            }
        }

        Popup {
            id: menu
            objectName: "countryMenu"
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
                delegate: Item {
                    objectName: "country." + modelData.code
                    width: ListView.view.width
                    height: 28
                    Rectangle {
                        anchors.fill: parent
                        radius: 8
                        color: rowArea.containsMouse ? Theme.faded(Theme.blushSoft, 0.5) : "transparent"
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
                        onClicked: {
                            control.appModel.setStoreCountryCode(modelData.code)
                            menu.close()
                        }
                    }
                }
            }
        }
    }
}
