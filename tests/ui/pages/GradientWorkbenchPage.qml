import QtQuick
import Quenterbloom

// The gradient workbench alone, at the width of the home page's workbench column.
Window {
    id: window
    required property QtObject appModel
    color: Theme.paperTop

    Flickable {
        anchors.fill: parent
        contentHeight: workbench.implicitHeight + 48
        GradientWorkbench {
            id: workbench
            objectName: "gradientWorkbench"
            x: 24
            y: 24
            width: Math.min(window.width - 48, 760)
            height: implicitHeight
            appModel: window.appModel
        }
    }
}
