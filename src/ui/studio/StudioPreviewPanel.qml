import QtQuick
import Quenterbloom

// The preview panel: the preview canvas, scrolling vertically where the panel is shorter than it.
Item {
    id: panel
    required property QtObject appModel
    required property QtObject presenter
    required property real pageHeight
    // The height that shows all of the canvas.
    readonly property real naturalHeight: scroller.contentHeight

    StyleLegacySurfaceBackground {
        anchors.fill: parent
        cornerRadius: 26
        prominence: "hero"
    }
    Flickable {
        id: scroller
        objectName: "studio.previewScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: canvas.implicitHeight + 32
        interactive: contentHeight > height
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
        accessibleName: panel.presenter.texts.livePreview
        x: parent.width - width - 3
        y: 16
        height: parent.height - 32
    }
}
