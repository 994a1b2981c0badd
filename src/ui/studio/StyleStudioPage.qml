import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The Style Studio: the scrolling editor column on the left, the live preview on the right. The row
// scrolls sideways when the page is too narrow for the preview's minimum width, with a scroll bar in
// the page's bottom padding.
Item {
    id: page
    required property QtObject appModel

    readonly property real padding: StudioPageGeometry.pagePadding(width)
    readonly property real panelHeight: Math.max(height - 2 * padding, 0)

    StyleStudioPresenter {
        id: presenter
        appModel: page.appModel
    }

    Flickable {
        id: row
        objectName: "studio.row"
        anchors.fill: parent
        anchors.margins: page.padding
        contentWidth: StudioPageGeometry.rowWidth(page.width)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: contentWidth > width

        StudioEditorPanel {
            objectName: "studio.editorPanel"
            width: StudioPageGeometry.editorWidth(page.width)
            height: page.panelHeight
            appModel: page.appModel
            presenter: presenter
        }
        StudioPreviewPanel {
            objectName: "studio.previewPanel"
            x: StudioPageGeometry.editorWidth(page.width) + StudioPageGeometry.columnGap(page.width)
            width: StudioPageGeometry.previewWidth(page.width)
            height: page.panelHeight
            appModel: page.appModel
            presenter: presenter
            pageHeight: page.height
        }
    }

    ViewScrollBar {
        objectName: "studio.rowScrollBar"
        view: row
        orientation: Qt.Horizontal
        x: row.x
        width: row.width
        y: row.y + row.height + (page.padding - height) / 2
    }
}
