import QtQuick
import Quenterbloom

// The first-run sheet: header, the language and country controls and Continue. Every choice goes to
// the model at once; Continue and the red light both complete the setup.
Item {
    id: sheet
    required property QtObject appModel
    required property QtObject shell
    property real sheetCornerRadius: 28
    readonly property Item continueButton: proceed
    signal continueRequested

    width: 520
    height: column.implicitHeight + 48
    Accessible.role: Accessible.Dialog
    Accessible.name: shell.regionSetup.title
    Accessible.description: shell.regionSetup.explanation

    SoftShadow {
        anchors.fill: parent
        cornerRadius: sheet.sheetCornerRadius
        radius: 18
        offsetY: 8
        color: Theme.faded(Theme.shadow, 0.66)
    }
    SurfaceBackground {
        anchors.fill: parent
        cornerRadius: sheet.sheetCornerRadius
        prominence: "panel"
    }
    Column {
        id: column
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 18

        DialogWindowButtons {
            shell: sheet.shell
            onCloseRequested: sheet.continueRequested()
        }
        Row {
            width: parent.width
            spacing: 14
            Item {
                id: tile
                width: 48
                height: 48
                anchors.verticalCenter: parent.verticalCenter
                OutlinedShape {
                    anchors.fill: parent
                    cornerRadius: 16
                    fill: Theme.faded(Theme.blushSoft, 0.38)
                    outline: Theme.faded(Theme.blush, 0.2)
                }
                SymbolText {
                    anchors.centerIn: parent
                    symbol: "globe.asia.australia.fill"
                    font.pixelSize: 22
                    color: Theme.blush
                }
            }
            Column {
                width: parent.width - tile.width - parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                spacing: 5
                Text {
                    textFormat: Text.PlainText
                    objectName: "setupTitle"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: sheet.shell.regionSetup.title
                    font.family: Theme.fontFamily
                    font.pixelSize: 22
                    font.weight: Font.Bold
                    color: Theme.ink
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "setupExplanation"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: sheet.shell.regionSetup.explanation
                    font.family: Theme.fontFamily
                    font.pixelSize: 13 // the design's 12.5, rounded: pixel sizes are whole
                    font.weight: Font.Medium
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.ceil(font.pixelSize * 1.25) + 3
                    color: Theme.inkSoft
                }
            }
        }
        Item {
            width: parent.width
            height: settings.implicitHeight + 36
            OutlinedShape {
                anchors.fill: parent
                cornerRadius: 22
                fill: Theme.faded(Theme.surfaceTop, 0.58)
                outline: Theme.faded(Theme.lineSoft, 0.76)
            }
            Column {
                id: settings
                x: 18
                y: 18
                width: parent.width - 36
                spacing: 14
                LanguagePreferenceControl {
                    width: parent.width
                    appModel: sheet.appModel
                    setup: sheet.shell.regionSetup
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.faded(Theme.lineSoft, 0.56)
                }
                CountryPreferenceControl {
                    width: parent.width
                    appModel: sheet.appModel
                    setup: sheet.shell.regionSetup
                }
            }
        }
        PrimaryButton {
            id: proceed
            objectName: "setupContinueButton"
            width: parent.width
            title: sheet.shell.regionSetup.continueTitle
            symbol: "arrow.right"
            color: Theme.blush
            onClicked: sheet.continueRequested()
        }
    }
}
