import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The Style Studio: the editor column and the live preview. Side by side, each panel is as tall as the
// page and scrolls on its own; where the page is too narrow for that, the preview stands below the
// editor and the page scrolls up and down. It never scrolls sideways.
Item {
    id: page
    required property QtObject appModel

    readonly property bool stacked: StudioPageGeometry.isStacked(width)

    StyleStudioPresenter {
        id: presenter
        appModel: page.appModel
    }

    Flickable {
        id: scroller
        objectName: "studio.pageScroller"
        anchors.fill: parent
        // The stacked page's foot is kept for its "more below" cue, so the cue never lies over a panel.
        anchors.bottomMargin: StudioPageGeometry.pageFoot(page.width, pageHint.fadeHeight)
        contentWidth: width
        contentHeight: StudioPageGeometry.scrollHeight(page.width, height, editor.height, preview.height)
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: page.stacked

        StudioEditorPanel {
            id: editor
            objectName: "studio.editorPanel"
            x: StudioPageGeometry.pagePadding(page.width)
            y: StudioPageGeometry.pagePadding(page.width)
            width: StudioPageGeometry.editorWidth(page.width)
            height: StudioPageGeometry.panelHeight(page.width, page.height, naturalHeight)
            foot: StudioPageGeometry.panelFoot(page.width, cueHeight)
            appModel: page.appModel
            presenter: presenter
        }
        StudioPreviewPanel {
            id: preview
            objectName: "studio.previewPanel"
            x: StudioPageGeometry.previewX(page.width)
            y: StudioPageGeometry.previewY(page.width, editor.height)
            width: StudioPageGeometry.previewWidth(page.width)
            height: StudioPageGeometry.panelHeight(page.width, page.height, naturalHeight)
            appModel: page.appModel
            presenter: presenter
            pageHeight: page.height
        }
    }

    ScrollHintOverlay {
        id: pageHint
        objectName: "studio.pageScrollHint"
        anchors.fill: parent
        cornerRadius: 32
        flickable: scroller
        belowContent: true
    }

    ViewScrollBar {
        objectName: "studio.pageScrollBar"
        view: scroller
        accessibleName: presenter.texts.eyebrow
        x: parent.width - width - 3
        y: 16
        height: scroller.height - 32
    }
}
