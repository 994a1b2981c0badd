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

    // Shift with the wheel scrolls whatever scrolls sideways under the pointer; rows and grids of like
    // controls are one Tab stop each, with the arrow keys inside.
    Component.onCompleted: {
        SidewaysWheel.install(Window.window)
        KeyGroupNavigation.install(Window.window)
        KeyGroupNavigation.setArrowKeysHint(Window.window, arrowKeysHint)
    }
    readonly property string arrowKeysHint: ControlNames.arrowKeysMove(appModel.usesChinese)
    onArrowKeysHintChanged: KeyGroupNavigation.setArrowKeysHint(Window.window, arrowKeysHint)

    BackgroundLayer {
        anchors.fill: parent
    }

    // Behind an open dialog the header, page and rail are dimmed and take no part: assistive tools
    // skip them until it closes.
    AccessibleRegion {
        id: mainColumn
        objectName: "mainColumn"
        Accessible.role: Accessible.Grouping
        inert: content.topDialogKeys !== null
        x: content.horizontalInset
        y: content.verticalInset + 18
        width: content.width - 2 * content.horizontalInset
        height: content.height - 2 * content.verticalInset - 18

        HeaderBar {
            id: header
            objectName: "headerBar"
            width: parent.width
            unfoldedRoom: parent.height - 16
            appModel: content.appModel
            shell: content.shell
            updates: content.updates
            onMenuRequested: content.appMenuOpen = !content.appMenuOpen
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
    // A dialog is made when its layer shows and let go once the layer has faded out.
    OverlayLayer {
        id: deletionLayer
        objectName: "deletionLayer"
        anchors.fill: parent
        z: 50
        shown: content.appModel.hasPendingDeletion
        initialFocusItem: deletionSheet.item ? deletionSheet.item.cancelButton : null
        onCancelRequested: content.appModel.cancelPendingDeletion()
        FileLoader {
            id: deletionSheet
            shown: deletionLayer.visible
            file: "DeletionConfirmationSheet.qml"
            properties: ({
                objectName: "deletionSheet",
                pendingDeletion: Qt.binding(() => content.appModel.pendingDeletion),
                cancelTitle: Qt.binding(() => content.shell.cancelButtonTitle)
            })
        }
        Connections {
            target: deletionSheet.item
            function onCancelRequested() { content.appModel.cancelPendingDeletion() }
            function onConfirmRequested() { content.appModel.confirmPendingDeletion() }
        }
    }

    // The menu is made the first time it opens, open, and kept: opening and closing then show and
    // hide it once each for a screen reader (a menu let go would show its parts again as they are
    // freed). It closes itself on a choice.
    property bool appMenuOpen: false
    onAppMenuOpenChanged: if (appMenu.item) appMenu.item.open = appMenuOpen
    FileLoader {
        id: appMenu
        z: 60
        anchors.fill: parent
        shown: content.appMenuOpen || status === Loader.Ready
        file: "AppMenu.qml"
        properties: ({
            objectName: "appMenu",
            open: true,
            anchorItem: header.menuAnchor,
            shell: content.shell,
            updates: content.updates
        })
        // Placed once made and sized, under the menu button.
        onLoaded: item.place()
    }
    Connections {
        target: appMenu.item
        function onOpenChanged() { content.appMenuOpen = appMenu.item.open }
        function onAboutChosen() { content.shell.presentAbout() }
        function onCheckForUpdatesChosen() { content.updateDialog.checkForUpdates() }
        function onQuitChosen() { content.shell.quit() }
    }

    Shortcut {
        objectName: "quitShortcut"
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: content.shell.quit()
    }

    FileLoader {
        id: aboutDialog
        z: 90
        anchors.fill: parent
        shown: content.shell.isAboutPresented
        file: "AboutDialog.qml"
        properties: ({ objectName: "aboutDialog", shell: content.shell })
    }

    FileLoader {
        id: updateCheckDialog
        z: 90
        anchors.fill: parent
        shown: content.updateDialog.visible
        file: "UpdateCheckDialogView.qml"
        properties: ({ objectName: "updateCheckDialog", dialog: content.updateDialog, shell: content.shell })
    }

    // Declared after the dialogs so searches by name meet their lights first; z still orders it.
    OverlayLayer {
        id: regionSetupLayer
        objectName: "regionSetupLayer"
        anchors.fill: parent
        z: 70
        shown: content.shell.regionSetup.isPresented
        defaultButton: setupSheet.item ? setupSheet.item.continueButton : null
        // Escape does what the red light does: the setup is completed, never left open-ended.
        onCancelRequested: content.shell.regionSetup.complete()
        FileLoader {
            id: setupSheet
            shown: regionSetupLayer.visible
            file: "RegionLanguageSetupSheet.qml"
            properties: ({ objectName: "regionSetupSheet", appModel: content.appModel, shell: content.shell })
        }
        Connections {
            target: setupSheet.item
            function onContinueRequested() { content.shell.regionSetup.complete() }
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
        initialFocusItem: accountSheet ? accountSheet.initialFocusItem ?? null : null
        defaultButton: accountSheet ? accountSheet.defaultButton ?? null : null
        onCancelRequested: controller.close()
        // Made the first time the layer shows, then kept; the sign-in dialog follows each opening's state.
        property bool opened: false
        onShownChanged: if (shown) opened = true
        // The sign-in dialog gives way to the profile after a success: the keyboard moves along.
        readonly property Item accountSheet: profileDialog.item ?? signInDialog.item
        function fitted(item) {
            return item ? controller.fittingScale(width, height, item.width, item.height) : 1
        }
        FileLoader {
            id: signInDialog
            shown: accountLayer.opened && !content.shell.hasAccountEmail && accountLayer.controller !== null
                   && accountLayer.controller.signInSheet !== null
            file: "../account/UserAccountSheet.qml"
            properties: ({
                objectName: "userAccountSheet",
                sheet: Qt.binding(() => accountLayer.controller ? accountLayer.controller.signInSheet : null),
                appModel: content.appModel,
                shell: content.shell
            })
            onLoaded: if (accountLayer.keys.active) Qt.callLater(accountLayer.keys.takeFocus)
            scale: accountLayer.fitted(item)
        }
        FileLoader {
            id: profileDialog
            shown: accountLayer.opened && content.shell.hasAccountEmail && accountLayer.controller !== null
            file: "../account/AccountProfileSheet.qml"
            properties: ({
                objectName: "accountProfileSheet",
                profile: accountLayer.controller ? accountLayer.controller.profile : null,
                appModel: content.appModel,
                shell: content.shell,
                updates: content.updates
            })
            onLoaded: if (accountLayer.keys.active) Qt.callLater(accountLayer.keys.takeFocus)
            scale: accountLayer.fitted(item)
        }
        Connections {
            target: profileDialog.item
            function onCloseRequested() { accountLayer.controller.close() }
            function onSignOutRequested() { accountLayer.controller.signOut() }
            function onCheckForUpdatesRequested() { content.updateDialog.checkForUpdates() }
        }
    }

    // The keyboard belongs to the topmost dialog on screen (the list runs bottom to top), and goes
    // back to where it was when the last one closes.
    readonly property var dialogKeys: [deletionLayer.keys, appMenu.item?.keys, regionSetupLayer.keys,
                                       accountLayer.keys, aboutDialog.item?.keys, updateCheckDialog.item?.keys]
    readonly property Item topDialogKeys: dialogKeys.filter(keys => keys && keys.active).pop() ?? null
    property Item keyboardDialog: null
    // Kept apart from keyboardDialog, which turns null by itself when a dialog is let go.
    property bool dialogHasKeyboard: false
    property Item focusBeforeDialogs: null
    // Once every binding of the change has settled, so the dialog is on screen.
    onTopDialogKeysChanged: Qt.callLater(content.routeKeyboard)
    function routeKeyboard() {
        if (topDialogKeys === keyboardDialog && (topDialogKeys !== null) === dialogHasKeyboard)
            return
        if (topDialogKeys && !dialogHasKeyboard) {
            const focused = Window.activeFocusItem
            focusBeforeDialogs = focused && focused.activeFocusOnTab ? focused : null
        }
        keyboardDialog = topDialogKeys
        dialogHasKeyboard = topDialogKeys !== null
        if (topDialogKeys) {
            topDialogKeys.takeFocus()
        } else {
            (focusBeforeDialogs ?? content).forceActiveFocus(Qt.OtherFocusReason)
            focusBeforeDialogs = null
        }
    }
}
