import QtQuick
import Quenterbloom

// The sign-in, registration and password-reset dialog. Everything it shows is the sheet state's;
// every edit and click goes back to it.
Item {
    id: dialog
    required property QtObject sheet
    required property QtObject appModel
    required property QtObject shell
    readonly property real sheetCornerRadius: 28
    readonly property string mode: sheet.mode
    // Where the keyboard starts, and what Return presses when no field or button takes it.
    readonly property Item initialFocusItem: form.firstField
    readonly property Item defaultButton: primary

    width: 640
    height: column.implicitHeight + 48
    // Heard as a dialog with its title and what it is for, before its controls.
    Accessible.role: Accessible.Dialog
    Accessible.name: sheet.headerTitle
    Accessible.description: sheet.headerSubtitle

    AccountSheetBackground {
        anchors.fill: parent
        cornerRadius: dialog.sheetCornerRadius
        glowA: Qt.point(-210, -120)
        glowB: Qt.point(190, 138)
    }

    Column {
        id: column
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 18

        DialogWindowButtons {
            shell: dialog.shell
            // Without a server nothing else here is in use: Tab still meets a way out.
            closeIsTabStop: !dialog.sheet.hasServer
            onCloseRequested: dialog.sheet.dismiss()
        }

        AccountHeader {
            width: parent.width
            symbol: "person.crop.circle.fill"
            title: dialog.sheet.headerTitle
            subtitle: dialog.sheet.headerSubtitle
        }

        AccountModeSwitch {
            objectName: "accountModeSwitch"
            visible: dialog.mode !== "forgotPassword"
            enabled: dialog.sheet.hasServer
            opacity: enabled ? 1 : 0.55
            width: parent.width
            sheet: dialog.sheet
        }
        AccountInlineButton {
            objectName: "accountBackButton"
            visible: dialog.mode === "forgotPassword"
            width: Math.max(120, implicitWidth)
            symbol: "chevron.left"
            title: dialog.sheet.backToSignInTitle
            onClicked: dialog.sheet.backToSignIn()
        }

        Row {
            width: parent.width
            spacing: 18

            Item {
                id: formCard
                // Without a server nothing typed here could go anywhere.
                enabled: dialog.sheet.hasServer
                opacity: enabled ? 1 : 0.55
                width: parent.width - parent.spacing - infoPanel.width
                height: form.implicitHeight + 32
                OutlinedShape {
                    anchors.fill: parent
                    cornerRadius: 22
                    fill: Theme.faded(Theme.surfaceTop, 0.58)
                    outline: Theme.faded(Theme.lineSoft, 0.76)
                }
                AccountForm {
                    id: form
                    x: 16
                    y: 16
                    width: parent.width - 32
                    sheet: dialog.sheet
                    appModel: dialog.appModel
                    shell: dialog.shell
                }
            }
            AccountInfoPanel {
                id: infoPanel
                width: 210
                title: dialog.sheet.infoPanelTitle
                rows: dialog.sheet.infoRows
            }
        }

        AccountFeedbackRow {
            objectName: "accountFeedback"
            visible: dialog.sheet.feedbackMessage !== ""
            width: parent.width
            message: dialog.sheet.feedbackMessage
            tone: dialog.sheet.feedbackTone
            symbol: dialog.sheet.feedbackSymbol
        }

        Item {
            width: parent.width
            height: primary.implicitHeight
            opacity: dialog.sheet.canSubmit ? 1 : 0.78
            PrimaryButton {
                id: primary
                objectName: "accountPrimaryButton"
                anchors.fill: parent
                enabled: dialog.sheet.canSubmit
                color: Theme.blush
                title: dialog.sheet.primaryButtonTitle
                symbol: dialog.sheet.isSubmitting ? "" : dialog.sheet.primaryButtonSymbol
                onClicked: dialog.sheet.submitAccount()
            }
            AccountBusyIndicator {
                visible: dialog.sheet.isSubmitting
                color: Theme.ctaInk
                anchors.verticalCenter: parent.verticalCenter
                x: (parent.width - primary.implicitWidth) / 2 + 16
            }
        }
    }
}
