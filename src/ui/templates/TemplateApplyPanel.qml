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

        Column {
            id: content
            x: 16
            width: scroller.width - 32
            spacing: 16
            bottomPadding: 16

            Column {
                width: parent.width
                topPadding: 18
                spacing: 4
                Text {
                    textFormat: Text.PlainText
                    objectName: "templateApplyOverline"
                    text: panel.presenter.applyOverline
                    font: Theme.typography.overline
                    color: Theme.inkSoft
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: panel.presenter.applyTitle
                    wrapMode: Text.Wrap
                    font.family: Theme.typography.panelTitle.family
                    font.pixelSize: Theme.typography.panelTitle.pixelSize
                    font.weight: Theme.typography.panelTitle.weight
                    font.letterSpacing: -0.25
                    color: Theme.ink
                }
            }

            TemplateDropArea {
                objectName: "templateDropArea"
                width: parent.width
                presenter: panel.presenter
                appModel: panel.appModel
            }

            TemplatePrimaryButton {
                objectName: "templateApplyButton"
                visible: panel.presenter.hasTheme
                width: parent.width
                color: Theme.blush
                title: panel.presenter.applyButtonTitle
                symbol: "folder.badge.plus"
                onClicked: panel.presenter.startFolderChoice()
            }

            FolderRefreshHintStrip {
                objectName: "templateRefreshHint"
                visible: panel.presenter.hasTheme
                width: parent.width
                copy: panel.presenter.refreshHint
            }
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
        x: parent.width - width - 3
        y: 16
        height: parent.height - 32
    }
}
