import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The My Assets page: the imported images, the selected one as a folder icon, and its actions.
Item {
    id: page
    required property QtObject appModel

    MyAssetsPresenter {
        id: assetsPresenter
        appModel: page.appModel
    }

    readonly property bool compact: assetsPresenter.isCompact(width)
    readonly property var itemWidths: assetsPresenter.gridItemWidths(width)

    Flickable {
        id: scroller
        objectName: "myAssetsScroll"
        anchors.fill: parent
        // The page's foot is kept for the "more below" cue, so the cue never lies over the content.
        anchors.bottomMargin: scrollHint.fadeHeight
        clip: true
        contentWidth: assetsPresenter.scrollWidth(page.width)
        contentHeight: Math.max(content.height + 36, height + 1)
        boundsBehavior: Flickable.StopAtBounds
        readonly property real contentBlockWidth: assetsPresenter.contentWidth(page.width)

        Column {
            id: content
            x: assetsPresenter.contentLeft(page.width) + 18
            y: 18
            width: scroller.contentBlockWidth - 36
            spacing: 18

            PageIntro {
                width: parent.width
                eyebrow: assetsPresenter.texts.eyebrow || ""
                title: assetsPresenter.texts.title || ""
                copy: assetsPresenter.texts.copy || ""
            }
            FavoritesRefreshHintStrip {
                objectName: "myAssetsHintStrip"
                width: parent.width
                copy: assetsPresenter.texts.refreshHint || ""
            }
            EmptyFavoritesState {
                objectName: "myAssetsEmptyState"
                visible: !assetsPresenter.hasAssets
                width: parent.width
                title: assetsPresenter.texts.emptyTitle || ""
                copy: assetsPresenter.texts.emptyCopy || ""
                actionTitle: assetsPresenter.texts.emptyAction || ""
                onActionRequested: assetsPresenter.importAssets()
            }
            Item {
                objectName: "myAssetsPanels"
                visible: assetsPresenter.hasAssets
                width: parent.width
                height: page.compact ? listPanel.y + listPanel.height
                                     : Math.max(listPanel.height, selectedPanel.height)

                SelectedAssetPanel {
                    id: selectedPanel
                    objectName: "selectedAssetPanel"
                    x: page.compact ? 0 : parent.width - width
                    width: page.compact ? parent.width : assetsPresenter.panelWidth
                    height: implicitHeight
                    appModel: page.appModel
                    presenter: assetsPresenter
                }
                AssetListPanel {
                    id: listPanel
                    objectName: "assetListPanel"
                    y: page.compact ? selectedPanel.height + 14 : 0
                    width: page.compact ? parent.width : parent.width - selectedPanel.width - 14
                    height: implicitHeight
                    appModel: page.appModel
                    presenter: assetsPresenter
                    itemMinimumWidth: page.itemWidths.minimum
                    itemMaximumWidth: page.itemWidths.maximum
                }
            }
        }
    }
    ScrollHintOverlay {
        id: scrollHint
        objectName: "myAssetsScrollHint"
        anchors.fill: parent
        cornerRadius: 30
        flickable: scroller
        belowContent: true
    }
}
