import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The template library: themes on the left, the selected theme's icons in the middle, the preview
// and apply panel on the right; where the page is too narrow for three columns, the apply panel stands
// in the middle column, below the featured icons. The filter and preview start afresh each time the
// page is made. Nothing scrolls sideways.
Item {
    id: page
    required property QtObject appModel

    readonly property bool stacked: TemplateLibraryGeometry.isStacked(width)
    readonly property real padding: TemplateLibraryGeometry.padding()
    readonly property real spacing: TemplateLibraryGeometry.columnSpacing()

    TemplateLibraryPresenter {
        id: libraryPresenter
        appModel: page.appModel
    }

    Item {
        id: columns
        objectName: "templateRow"
        anchors.fill: parent
        anchors.margins: page.padding

        SurfaceBackground {
            anchors.fill: sidebar
            cornerRadius: 28
            prominence: "rail"
        }
        TemplateSidebar {
            id: sidebar
            objectName: "templateSidebar"
            width: TemplateLibraryGeometry.sidebarWidth()
            height: parent.height
            presenter: libraryPresenter
        }

        SurfaceBackground {
            anchors.fill: content
            cornerRadius: 30
            prominence: "hero"
        }
        TemplateContentColumn {
            id: content
            objectName: "templateContent"
            x: sidebar.width + page.spacing
            width: TemplateLibraryGeometry.contentWidth(page.width)
            height: parent.height
            presenter: libraryPresenter
            appModel: page.appModel
            compact: TemplateLibraryGeometry.isCompact(page.width)
            holdsApplyPanel: page.stacked
        }

        // Beside the content column only where the page is wide enough; else the column holds it.
        Loader {
            active: !page.stacked
            anchors.right: parent.right
            width: TemplateLibraryGeometry.panelWidth()
            height: parent.height
            sourceComponent: Item {
                SurfaceBackground {
                    anchors.fill: parent
                    cornerRadius: 28
                    prominence: "panel"
                }
                TemplateApplyPanel {
                    objectName: "templateApplyPanel"
                    anchors.fill: parent
                    presenter: libraryPresenter
                    appModel: page.appModel
                }
            }
        }
    }
}
