import QtQuick
import Quenterbloom

// The right-hand panel: the preview canvas, scrolling vertically when the window is short.
Item {
    id: panel
    required property QtObject appModel
    required property QtObject presenter
    required property real pageHeight

    StyleLegacySurfaceBackground {
        anchors.fill: parent
        cornerRadius: 26
        prominence: "hero"
    }
    Flickable {
        id: scroller
        objectName: "studio.previewScroller"
        anchors.fill: parent
        contentHeight: canvas.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        StylePreviewCanvas {
            id: canvas
            x: 16
            y: 16
            width: scroller.width - 32
            height: implicitHeight
            appModel: panel.appModel
            presenter: panel.presenter
            availableHeight: panel.pageHeight
        }
    }

    ViewScrollBar {
        objectName: "studio.previewScrollBar"
        view: scroller
        x: parent.width - width - 3
        y: 16
        height: parent.height - 32
    }
}
