import QtQuick
import Quenterbloom
import Quenterbloom.Native

// Asks to confirm one removal; it shows the request's texts and reports which button was pressed.
Item {
    id: sheet
    property var pendingDeletion: ({})
    property string cancelTitle
    readonly property Item cancelButton: cancel
    signal confirmRequested
    signal cancelRequested

    width: 420
    height: column.implicitHeight + 44
    // Heard as a dialog with its question and what the removal does, before its two buttons.
    Accessible.role: Accessible.Dialog
    Accessible.name: pendingDeletion.title || ""
    Accessible.description: pendingDeletion.message || ""

    SurfaceBackground {
        anchors.fill: parent
        cornerRadius: 24
        prominence: "panel"
    }
    Column {
        id: column
        x: 22
        y: 22
        width: parent.width - 44
        spacing: 18

        Row {
            width: parent.width
            spacing: 13
            Item {
                id: tile
                width: 42
                height: 42
                anchors.verticalCenter: parent.verticalCenter
                OutlinedShape {
                    anchors.fill: parent
                    cornerRadius: 14
                    fill: Theme.faded(Theme.systemRed, 0.1)
                    outline: Theme.faded(Theme.systemRed, 0.18)
                }
                SymbolText {
                    anchors.centerIn: parent
                    symbol: "trash.fill"
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                    color: Theme.systemRed
                }
            }
            Column {
                width: parent.width - tile.width - parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Text {
                    textFormat: Text.PlainText
                    objectName: "deletionTitle"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: sheet.pendingDeletion.title || ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                    color: Theme.ink
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "deletionMessage"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: sheet.pendingDeletion.message || ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 13 // the design's 12.5, rounded: pixel sizes are whole
                    font.weight: Font.Medium
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.ceil(font.pixelSize * 1.25) + 3
                    color: Theme.inkSoft
                }
            }
        }
        Row {
            id: buttons
            width: parent.width
            spacing: 10
            CompactButton {
                id: cancel
                objectName: "deletionCancelButton"
                anchors.verticalCenter: parent.verticalCenter
                width: (buttons.width - buttons.spacing) / 2
                title: sheet.cancelTitle
                fill: Theme.faded(Theme.surfaceTop, 0.78)
                onClicked: sheet.cancelRequested()
            }
            PrimaryButton {
                objectName: "deletionConfirmButton"
                anchors.verticalCenter: parent.verticalCenter
                width: (buttons.width - buttons.spacing) / 2
                title: sheet.pendingDeletion.confirmTitle || ""
                symbol: "trash"
                color: Theme.systemRed
                onClicked: sheet.confirmRequested()
            }
        }
    }
}
