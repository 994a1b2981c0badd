import QtQuick
import Quenterbloom

// The right column: preview the selected icon as a folder icon and apply it to folders.
Item {
    id: panel
    required property QtObject presenter
    required property QtObject appModel

    Flickable {
        id: scroller
        objectName: "templateApplyScroll"
        anchors.fill: parent
        // The panel's foot is kept for the "more below" cue, so the cue never lies over the content.
        anchors.bottomMargin: scrollHint.fadeHeight
        contentWidth: width
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        TemplateApplyContent {
            id: content
            x: 16
            width: scroller.width - 32
            presenter: panel.presenter
            appModel: panel.appModel
        }
    }

    TemplateApplyPanelScrollHint {
        id: scrollHint
        objectName: "templateApplyScrollHint"
        anchors.fill: parent
        cornerRadius: 28
        flickable: scroller
    }

    ViewScrollBar {
        objectName: "templateApplyScrollBar"
        view: scroller
        accessibleName: panel.presenter.applyScrollBarName
        x: parent.width - width - 3
        y: 16
        height: parent.height - 32
    }
}
