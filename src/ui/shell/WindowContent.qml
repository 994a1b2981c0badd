import QtQuick
import Quenterbloom
import Quenterbloom.Native

// Background, the column of header and page beside the rail, and the dialog layers above them.
Item {
    id: content
    required property QtObject appModel
    required property QtObject shell
    required property QtObject updates
    required property QtObject updateDialog

    readonly property real columnSpacing: ShellGeometry.columnSpacing(width)
    readonly property real horizontalInset: ShellGeometry.horizontalInset(width)
    readonly property real verticalInset: ShellGeometry.verticalInset(height)

    BackgroundLayer {
        anchors.fill: parent
    }

    Item {
        id: mainColumn
        objectName: "mainColumn"
        x: content.horizontalInset
        y: content.verticalInset + 18
        width: content.width - 2 * content.horizontalInset
        height: content.height - 2 * content.verticalInset - 18

        HeaderBar {
            id: header
            objectName: "headerBar"
            width: parent.width
            appModel: content.appModel
            shell: content.shell
            updates: content.updates
            onMenuRequested: appMenu.open = !appMenu.open
        }

        Item {
            y: header.height + content.columnSpacing
            width: parent.width
            height: parent.height - y

            PageArea {
                objectName: "pageArea"
                width: parent.width - content.columnSpacing - rail.width
                height: parent.height
                appModel: content.appModel
                shell: content.shell
            }
            NavigationRail {
                id: rail
                objectName: "navigationRail"
                anchors.right: parent.right
                height: parent.height
                shell: content.shell
            }
        }
    }

    // The dialog layers sit above the column: deletion 50, region and language setup 70, account 80.
    OverlayLayer {
        id: deletionLayer
        objectName: "deletionLayer"
        anchors.fill: parent
        z: 50
        shown: content.appModel.hasPendingDeletion
        initialFocusItem: deletionSheet.cancelButton
        onCancelRequested: content.appModel.cancelPendingDeletion()
        DeletionConfirmationSheet {
            id: deletionSheet
            objectName: "deletionSheet"
            pendingDeletion: content.appModel.pendingDeletion
            cancelTitle: content.shell.cancelButtonTitle
            onCancelRequested: content.appModel.cancelPendingDeletion()
            onConfirmRequested: content.appModel.confirmPendingDeletion()
        }
    }

    AppMenu {
        id: appMenu
        objectName: "appMenu"
        z: 60
        anchors.fill: parent
        anchorItem: header.menuAnchor
        shell: content.shell
        updates: content.updates
        onAboutChosen: content.shell.presentAbout()
        onCheckForUpdatesChosen: content.updateDialog.checkForUpdates()
    }

    AboutDialog {
        id: aboutDialog
        objectName: "aboutDialog"
        z: 90
        anchors.fill: parent
        visible: content.shell.isAboutPresented
        shell: content.shell
    }

    UpdateCheckDialogView {
        id: updateCheckDialog
        objectName: "updateCheckDialog"
        z: 90
        anchors.fill: parent
        visible: content.updateDialog.visible
        dialog: content.updateDialog
        shell: content.shell
    }

    // Declared after the dialogs so searches by name meet their lights first; z still orders it.
    OverlayLayer {
        id: regionSetupLayer
        objectName: "regionSetupLayer"
        anchors.fill: parent
        z: 70
        shown: content.shell.regionSetup.isPresented
        defaultButton: setupSheet.continueButton
        // Escape does what the red light does: the setup is completed, never left open-ended.
        onCancelRequested: content.shell.regionSetup.complete()
        RegionLanguageSetupSheet {
            id: setupSheet
            objectName: "regionSetupSheet"
            appModel: content.appModel
            shell: content.shell
            onContinueRequested: content.shell.regionSetup.complete()
        }
    }

    // The account layer: the profile while an account e-mail is stored, else the sign-in dialog.
    OverlayLayer {
        id: accountLayer
        objectName: "accountLayer"
        anchors.fill: parent
        z: 80
        readonly property QtObject controller: content.shell.accountLayer
        shown: content.shell.isUserAccountSheetPresented && controller !== null
        initialFocusItem: accountDialog.item ? accountDialog.item.initialFocusItem ?? null : null
        defaultButton: accountDialog.item ? accountDialog.item.defaultButton ?? null : null
        onCancelRequested: controller.close()
        Loader {
            id: accountDialog
            active: accountLayer.controller !== null
            // The sign-in dialog gives way to the profile after a success: the keyboard moves along.
            onLoaded: if (accountLayer.keys.active) Qt.callLater(accountLayer.keys.takeFocus)
            sourceComponent: content.shell.hasAccountEmail ? profileDialog
                             : accountLayer.controller && accountLayer.controller.signInSheet ? signInDialog : null
            scale: item ? accountLayer.controller.fittingScale(accountLayer.width, accountLayer.height,
                                                              item.width, item.height) : 1
        }
        Component {
            id: signInDialog
            UserAccountSheet {
                objectName: "userAccountSheet"
                sheet: accountLayer.controller.signInSheet
                appModel: content.appModel
                shell: content.shell
            }
        }
        Component {
            id: profileDialog
            AccountProfileSheet {
                objectName: "accountProfileSheet"
                profile: accountLayer.controller.profile
                appModel: content.appModel
                shell: content.shell
                updates: content.updates
                onCloseRequested: accountLayer.controller.close()
                onSignOutRequested: accountLayer.controller.signOut()
                onCheckForUpdatesRequested: content.updateDialog.checkForUpdates()
            }
        }
    }

    // The keyboard belongs to the topmost dialog on screen (the list runs bottom to top), and goes
    // back to where it was when the last one closes.
    readonly property var dialogKeys: [deletionLayer.keys, appMenu.keys, regionSetupLayer.keys,
                                       accountLayer.keys, aboutDialog.keys, updateCheckDialog.keys]
    readonly property Item topDialogKeys: dialogKeys.filter(keys => keys.active).pop() ?? null
    property Item keyboardDialog: null
    property Item focusBeforeDialogs: null
    // Once every binding of the change has settled, so the dialog is on screen.
    onTopDialogKeysChanged: Qt.callLater(content.routeKeyboard)
    function routeKeyboard() {
        if (topDialogKeys === keyboardDialog)
            return
        if (topDialogKeys && !keyboardDialog) {
            const focused = Window.activeFocusItem
            focusBeforeDialogs = focused && focused.activeFocusOnTab ? focused : null
        }
        keyboardDialog = topDialogKeys
        if (topDialogKeys) {
            topDialogKeys.takeFocus()
        } else {
            (focusBeforeDialogs ?? content).forceActiveFocus(Qt.OtherFocusReason)
            focusBeforeDialogs = null
        }
    }

    Component.onCompleted: shell.windowContentAppeared()
}
