import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The live preview: header, status chips, the stage with the editor, and the apply actions.
Item {
    id: canvas
    required property QtObject appModel
    required property QtObject presenter
    required property real availableHeight

    readonly property real side: StudioPageGeometry.canvasSide(availableHeight)

    implicitHeight: content.implicitHeight + 40

    Column {
        id: content
        x: 20
        y: 20
        width: canvas.width - 40
        spacing: 16

        Item {
            width: parent.width
            implicitHeight: Math.max(headerText.implicitHeight, tile.implicitHeight)
            Column {
                id: headerText
                width: Math.min(parent.width - tile.width - 18, 520)
                spacing: 6
                Text {
                    textFormat: Text.PlainText
                    text: canvas.presenter.texts.currentStyle
                    font: Theme.typography.overlineCaps
                    color: Theme.inkSoft
                }
                Text {
                    Accessible.role: Accessible.Heading
                    textFormat: Text.PlainText
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: canvas.presenter.texts.livePreview
                    font.family: Theme.typography.heroTitle.family
                    font.pixelSize: Theme.typography.heroTitle.pixelSize
                    font.weight: Theme.typography.heroTitle.weight
                    font.letterSpacing: -0.28
                    color: Theme.ink
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "studio.previewCopy"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: canvas.presenter.previewCopy
                    font: Theme.typography.body
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.ceil(font.pixelSize * 1.25) + 5
                    color: Theme.inkSoft
                }
            }
            Column {
                id: tile
                anchors.right: parent.right
                spacing: 10
                Rectangle {
                    anchors.right: parent.right
                    width: 42
                    height: 42
                    radius: 18
                    color: Theme.faded(canvas.appModel.styleDraftAccentColor, 0.18)
                    GradientPreviewFill {
                        objectName: "studio.tileGradient"
                        anchors.fill: parent
                        anchors.margins: 6
                        visible: canvas.appModel.isStyleDefaultGradientActive
                        cornerRadius: 11
                        configuration: canvas.presenter.draftGradient
                    }
                    Rectangle {
                        objectName: "studio.tileColor"
                        anchors.centerIn: parent
                        visible: !canvas.appModel.isStyleDefaultGradientActive
                        width: 21
                        height: 21
                        radius: width / 2
                        color: canvas.appModel.styleDraftColor
                        border.width: 1
                        border.color: Qt.rgba(1, 1, 1, 0.78)
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.right: parent.right
                    text: canvas.presenter.texts.currentStyle
                    font: Theme.typography.overlineCaps
                    color: Theme.inkSoft
                }
            }
        }

        StudioStatusChips {
            objectName: "studio.canvasChips"
            width: parent.width
            entries: canvas.presenter.statusChips
            accentColor: canvas.appModel.styleDraftAccentColor
            decorationOpacity: 0.22
        }

        Item {
            id: stage
            objectName: "studio.stage"
            width: parent.width
            height: canvas.side

            DiagonalFill {
                objectName: "studio.stageBackdrop"
                anchors.fill: parent
                cornerRadius: 24
                startColor: Theme.faded(Theme.stageTop, 0.9)
                endColor: Theme.faded(Theme.stageBottom, 0.82)
            }
            DashedOutline {
                anchors.fill: parent
                cornerRadius: 24
                strokeColor: Theme.faded(Theme.lineSoft, 0.86)
                strokeWidth: 1.2
                dash: 8
                gap: 8
            }
            MouseArea {
                objectName: "studio.stageTapLayer"
                anchors.fill: parent
                onClicked: canvas.appModel.deselectStyleSelection()
            }
            StyleStickerPreviewEditor {
                objectName: "studio.editor"
                anchors.centerIn: parent
                width: Math.min(StudioPageGeometry.stageWidth(canvas.side), stage.width - 36)
                height: StudioPageGeometry.stageHeight(canvas.side)
                appModel: canvas.appModel
                presenter: canvas.presenter
            }
        }

        Item {
            width: parent.width
            implicitHeight: Math.max(details.implicitHeight, applyColumn.implicitHeight, buttons.implicitHeight)
            Column {
                id: details
                width: (parent.width - buttons.width - 14 * 3 - 1) / 2
                spacing: 4
                Text {
                    textFormat: Text.PlainText
                    text: canvas.presenter.texts.details
                    font: Theme.typography.cardTitle
                    color: Theme.ink
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: canvas.presenter.detailsCopy
                    font: Theme.typography.detail
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.ceil(font.pixelSize * 1.25) + 4
                    color: Theme.inkSoft
                }
            }
            Rectangle {
                id: divider
                x: details.width + 14
                y: 2
                width: 1
                height: 38
                color: Theme.faded(Theme.line, 0.42)
            }
            Column {
                id: applyColumn
                x: divider.x + 15
                width: details.width
                spacing: 4
                Text {
                    textFormat: Text.PlainText
                    text: canvas.presenter.texts.apply
                    font: Theme.typography.cardTitle
                    color: Theme.ink
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "studio.applyCopy"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: canvas.presenter.applyCopy
                    font: Theme.typography.detail
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.ceil(font.pixelSize * 1.25) + 4
                    color: Theme.inkSoft
                }
            }
            Row {
                id: buttons
                anchors.right: parent.right
                spacing: 12
                PrimaryButton {
                    objectName: "studio.batchApply"
                    color: canvas.appModel.styleDraftAccentColor
                    title: canvas.presenter.texts.batchApply
                    symbol: "folder.badge.plus"
                    onClicked: canvas.appModel.applyCurrentStyleToFolder()
                }
                CompactButton {
                    objectName: "studio.saveKit"
                    anchors.verticalCenter: parent.verticalCenter
                    fill: Theme.faded(Theme.surfaceTop, 0.84)
                    title: canvas.presenter.texts.saveKit
                    symbol: "square.stack.badge.plus"
                    onClicked: canvas.appModel.saveCurrentStyleKit()
                }
            }
        }

        FolderRefreshHintStrip {
            objectName: "studio.refreshHint"
            width: parent.width
            copy: canvas.appModel.folderRefreshAdvice
        }
    }
}
