import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The three window lights a dialog draws as its first row: red runs the dialog's close action, yellow
// and green minimise and zoom the window the dialog is drawn in.
Row {
    id: lights
    required property QtObject shell
    // The red light is a Tab stop where a dialog has no other control in use.
    property bool closeIsTabStop: false
    signal closeRequested

    height: 28
    spacing: 8

    WindowLight {
        objectName: "light.close"
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.systemRed
        title: lights.shell.closeLightTitle
        isTabStop: lights.closeIsTabStop
        onClicked: lights.closeRequested()
    }
    WindowLight {
        objectName: "light.minimize"
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.systemYellow
        title: lights.shell.minimizeLightTitle
        onClicked: WindowButtonActions.minimize(lights.Window.window)
    }
    WindowLight {
        objectName: "light.zoom"
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.systemGreen
        title: lights.shell.zoomLightTitle
        onClicked: WindowButtonActions.zoom(lights.Window.window)
    }
}
