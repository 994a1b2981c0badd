import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The grid of imported images with its header and count.
Item {
    id: panel
    required property QtObject appModel
    required property var presenter
    property real itemMinimumWidth: 124
    property real itemMaximumWidth: 172
    readonly property var grid: AdaptiveGrid.layout(column.width, itemMinimumWidth, itemMaximumWidth, 12)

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

        Item {
            width: parent.width
            height: Math.max(titles.implicitHeight, count.height)
            Column {
                id: titles
                width: parent.width - count.width - 10
                spacing: 4
                Text {
                    Accessible.role: Accessible.Heading
                    textFormat: Text.PlainText
                    width: parent.width
                    elide: Text.ElideRight
                    text: panel.presenter.texts.listTitle || ""
                    font: Theme.typography.sectionTitle
                    color: Theme.ink
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: panel.presenter.texts.listCaption || ""
                    font: Theme.typography.detail
                    color: Theme.inkSoft
                }
            }
            Item {
                id: count
                anchors.right: parent.right
                width: countText.implicitWidth + 20
                height: countText.implicitHeight + 10
                OutlinedShape {
                    anchors.fill: parent
                    capsule: true
                    fill: Theme.faded(Theme.surfaceTop, 0.74)
                    outline: Theme.faded(Theme.lineSoft, 0.72)
                }
                Text {
                    id: countText
                    textFormat: Text.PlainText
                    objectName: "assetCount"
                    anchors.centerIn: parent
                    text: panel.presenter.countText
                    font.family: Theme.fontFamily
                    font.pixelSize: 12 // the design's 11.5
                    font.weight: Font.DemiBold
                    color: Theme.inkSoft
                }
            }
        }
        Item {
            width: parent.width
            height: cards.height
            Flow {
                id: cards
                KeyGroup.isGroup: true
                x: Math.max(0, (parent.width - panel.grid.gridWidth) / 2)
                width: panel.grid.gridWidth
                spacing: 12
                Repeater {
                    model: panel.appModel.customAssets
                    delegate: ImportedAssetCard {
                        required property var model
                        required property int index
                        objectName: "assetCard." + index
                        width: panel.grid.itemWidth
                        asset: model
                        isSelected: model.assetID === panel.presenter.selectedAssetID
                        KeyGroup.isCurrent: isSelected
                        onClicked: panel.presenter.select(model.assetID)
                    }
                }
            }
        }
    }
}
