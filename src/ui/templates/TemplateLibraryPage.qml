import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The template library: themes on the left, the selected theme's icons in the middle, the preview
// and apply panel on the right. The filter and preview start afresh each time the page is made. The
// row scrolls sideways when the page is too narrow for the middle column's minimum width, with a
// scroll bar in the page's bottom padding.
Item {
    id: page
    required property QtObject appModel

    TemplateLibraryPresenter {
        id: presenter
        appModel: page.appModel
    }

    Flickable {
        id: columns
        objectName: "templateRow"
        anchors.fill: parent
        anchors.margins: TemplateLibraryGeometry.padding()
        contentWidth: TemplateLibraryGeometry.rowWidth(page.width)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentWidth > width
        clip: contentWidth > width

        readonly property real sidebarWidth: TemplateLibraryGeometry.sidebarWidth()
        readonly property real panelWidth: TemplateLibraryGeometry.panelWidth()
        readonly property real spacing: TemplateLibraryGeometry.columnSpacing()

        SurfaceBackground {
            anchors.fill: sidebar
            cornerRadius: 28
            prominence: "rail"
        }
        TemplateSidebar {
            id: sidebar
            objectName: "templateSidebar"
            width: columns.sidebarWidth
            height: parent.height
            presenter: presenter
        }

        SurfaceBackground {
            anchors.fill: content
            cornerRadius: 30
            prominence: "hero"
        }
        TemplateContentColumn {
            id: content
            objectName: "templateContent"
            x: sidebar.width + columns.spacing
            width: TemplateLibraryGeometry.contentWidth(page.width)
            height: parent.height
            presenter: presenter
            compact: TemplateLibraryGeometry.isCompact(page.width)
        }

        SurfaceBackground {
            anchors.fill: applyPanel
            cornerRadius: 28
            prominence: "panel"
        }
        TemplateApplyPanel {
            id: applyPanel
            objectName: "templateApplyPanel"
            anchors.right: parent.right
            width: columns.panelWidth
            height: parent.height
            presenter: presenter
            appModel: page.appModel
        }
    }

    ViewScrollBar {
        objectName: "templateRowScrollBar"
        view: columns
        orientation: Qt.Horizontal
        x: columns.x
        width: columns.width
        y: columns.y + columns.height + (TemplateLibraryGeometry.padding() - height) / 2
    }
}
