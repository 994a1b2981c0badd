import QtQuick
import QtQuick.Window
import Quenterbloom
import Quenterbloom.Native

// Test-only window: the three Style Studio sections in an editor column as wide as the page makes
// it, and the draft's preview beside it.
Window {
    id: window
    property QtObject appModel
    readonly property real editorWidth: Math.min(Math.max(0.3 * width, 330), 400)

    function reveal(name) {
        const target = name === "color" ? colorSection : name === "shape" ? shapeSection : layerSection
        scroller.contentY = Math.min(target.y, Math.max(0, scroller.contentHeight - scroller.height))
    }

    color: Theme.paperTop

    StudioShapePresenter {
        id: preview
        appModel: window.appModel
    }

    SurfaceBackground {
        id: editor
        x: 16
        y: 16
        width: window.editorWidth
        height: window.height - 32
        cornerRadius: 26
        prominence: "rail"
        Flickable {
            id: scroller
            objectName: "studioSectionsScroller"
            anchors.fill: parent
            anchors.margins: 1
            contentHeight: column.height + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: column
                x: 15
                y: 15
                width: editor.width - 32
                spacing: 16
                StudioColorSection {
                    id: colorSection
                    width: parent.width
                    appModel: window.appModel
                }
                StudioShapeSection {
                    id: shapeSection
                    width: parent.width
                    appModel: window.appModel
                }
                StudioLayerSection {
                    id: layerSection
                    width: parent.width
                    appModel: window.appModel
                }
            }
        }
    }

    SurfaceBackground {
        x: editor.x + editor.width + 18
        y: 16
        width: window.width - x - 16
        height: window.height - 32
        cornerRadius: 26
        prominence: "hero"
        RenderedImage {
            objectName: "draftPreview"
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height) * 0.7
            height: width
            image: (preview.previewRevision, preview.preview(preview.selectedShape))
        }
    }
}
