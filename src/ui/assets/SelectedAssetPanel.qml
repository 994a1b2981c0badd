import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The selected image as a folder icon, the drop area for folders, and the actions on the image.
Item {
    id: panel
    required property QtObject appModel
    required property var presenter

    implicitHeight: column.implicitHeight + 28

    SurfaceBackground {
        anchors.fill: parent
        cornerRadius: 24
        prominence: "panel"
    }
    Column {
        id: column
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 12

        Text {
            Accessible.role: Accessible.Heading
            textFormat: Text.PlainText
            width: parent.width
            text: panel.presenter.texts.currentAsset || ""
            font: Theme.typography.sectionTitle
            color: Theme.ink
        }

        Item {
            id: dropZone
            objectName: "assetDropZone"
            width: parent.width
            height: preview.implicitHeight + 28

            Rectangle {
                anchors.fill: parent
                radius: 24
                gradient: Gradient {
                    orientation: Gradient.Vertical
                    GradientStop { position: 0; color: Theme.faded(Theme.stageTop, 0.88) }
                    GradientStop { position: 1; color: Theme.faded(Theme.stageBottom, 0.76) }
                }
            }
            PaintedShape {
                anchors.fill: parent
                cornerRadius: 24
                strokeWidth: 1
                strokeColor: panel.appModel.isDropTargeted ? Theme.faded(panel.appModel.selectedColor, 0.42)
                                                           : Theme.faded(Theme.lineSoft, 0.82)
                dashLength: 7
                gapLength: 6
            }
            Column {
                id: preview
                anchors.horizontalCenter: parent.horizontalCenter
                y: 14
                width: parent.width - 28
                spacing: 12

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 126
                    height: 126
                    radius: 22
                    color: Theme.veilStrong
                    RenderedImage {
                        objectName: "assetPreview"
                        anchors.centerIn: parent
                        width: 102
                        height: 102
                        image: panel.presenter.previewImage
                    }
                }
                Text {
                    Accessible.role: Accessible.Heading
                    textFormat: Text.PlainText
                    objectName: "selectedAssetTitle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(232, parent.width)
                    height: Math.max(40, implicitHeight)
                    text: panel.presenter.selectedTitle
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    font: Theme.typography.sectionTitle
                    color: Theme.ink
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(228, parent.width)
                    text: panel.presenter.texts.panelNote || ""
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font: Theme.typography.detail
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.ceil(font.pixelSize * 1.25) + 4
                    color: Theme.inkSoft
                }
            }
            FolderDropArea {
                anchors.fill: parent
                appModel: panel.appModel
            }
        }

        Column {
            width: parent.width
            spacing: 10
            PrimaryButton {
                objectName: "assetBatchApplyButton"
                width: parent.width
                enabled: panel.presenter.hasSelection
                opacity: enabled ? 1 : 0.5
                title: panel.presenter.texts.batchApply || ""
                symbol: "folder.badge.plus"
                color: Theme.blush
                onClicked: panel.presenter.batchApply()
            }
            CompactButton {
                objectName: "assetImportButton"
                width: parent.width
                title: panel.presenter.texts.importMore || ""
                symbol: "square.and.arrow.down"
                fill: Theme.faded(Theme.surfaceTop, 0.84)
                onClicked: panel.presenter.importAssets()
            }
            CompactButton {
                objectName: "assetSendButton"
                width: parent.width
                enabled: panel.presenter.hasSelection
                opacity: enabled ? 1 : 0.5
                title: panel.presenter.texts.sendToStyleStudio || ""
                symbol: "paintbrush.pointed"
                fill: Theme.faded(Theme.surfaceTop, 0.84)
                onClicked: panel.presenter.sendToStyleStudio()
            }
            CompactButton {
                objectName: "assetRemoveButton"
                visible: panel.presenter.hasSelection
                width: parent.width
                title: panel.presenter.texts.removeAsset || ""
                symbol: "trash"
                labelPixelSize: 12 // the design's 11.5
                labelWeight: Font.DemiBold
                labelColor: Theme.faded(Theme.inkSoft, 0.78)
                fill: Theme.faded(Theme.surfaceTop, 0.5)
                onClicked: panel.presenter.requestRemoval()
            }
        }
    }
}
