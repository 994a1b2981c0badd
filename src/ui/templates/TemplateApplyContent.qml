import QtQuick
import Quenterbloom

// What the apply panel holds, top to bottom: its header, the drop area with the preview, and while a
// theme is selected the apply button and the refresh hint. As wide as its place; the side panel
// scrolls it, and a narrow page shows it in the content column.
Column {
    id: content
    required property QtObject presenter
    required property QtObject appModel

    spacing: 16
    bottomPadding: 16

    Column {
        width: parent.width
        topPadding: 18
        spacing: 4
        Text {
            textFormat: Text.PlainText
            objectName: "templateApplyOverline"
            text: content.presenter.applyOverline
            font: Theme.typography.overlineCaps
            color: Theme.inkSoft
        }
        Text {
            Accessible.role: Accessible.Heading
            textFormat: Text.PlainText
            width: parent.width
            text: content.presenter.applyTitle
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
        presenter: content.presenter
        appModel: content.appModel
    }

    TemplatePrimaryButton {
        objectName: "templateApplyButton"
        visible: content.presenter.hasTheme
        width: parent.width
        color: Theme.blush
        title: content.presenter.applyButtonTitle
        symbol: "folder.badge.plus"
        onClicked: content.presenter.startFolderChoice()
    }

    FolderRefreshHintStrip {
        objectName: "templateRefreshHint"
        visible: content.presenter.hasTheme
        width: parent.width
        copy: content.presenter.refreshHint
    }
}
