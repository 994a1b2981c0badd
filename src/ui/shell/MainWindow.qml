import QtQuick
import Quenterbloom
import QtQuick.Window

// The main window: it keeps the system title bar; everything inside is the window content.
Window {
    id: window
    required property QtObject appModel
    required property QtObject shell
    required property QtObject updates
    required property QtObject updateDialog

    width: 1600
    height: 1020
    minimumWidth: 900
    minimumHeight: 680
    title: "Quenterbloom"
    color: Theme.paperBottom

    WindowContent {
        objectName: "windowContent"
        width: window.width
        height: window.height
        appModel: window.appModel
        shell: window.shell
        updates: window.updates
        updateDialog: window.updateDialog
    }
}
