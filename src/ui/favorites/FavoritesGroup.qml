import QtQuick
import Quenterbloom
import Quenterbloom.Native

// One group of the favourites page: its header with the item count, then its cards in an adaptive
// grid (the favourite themes as full-width rows).
Column {
    id: groupView
    required property var presenter
    property var groupData: ({})
    readonly property string key: groupData.key || ""
    readonly property var cardItems: groupData.items || []
    readonly property var grid: AdaptiveGrid.layout(width, groupData.minimumWidth || 1, groupData.maximumWidth || 1, 12)

    spacing: 10

    SectionHeader {
        objectName: "favoritesGroup." + groupView.key
        title: groupView.groupData.title || ""
        detailText: groupView.groupData.countText || ""
        showsRule: true
    }
    Item {
        width: parent.width
        height: cards.height
        Flow {
            id: cards
            KeyGroup.isGroup: true
            x: groupView.key === "savedCollections" ? 0 : Math.max(0, (parent.width - groupView.grid.gridWidth) / 2)
            width: groupView.key === "savedCollections" ? parent.width : groupView.grid.gridWidth
            spacing: groupView.key === "savedCollections" ? 10 : 12
            Repeater {
                model: groupView.cardItems
                delegate: Loader {
                    id: cell
                    required property var modelData
                    required property int index
                    readonly property bool usesChinese: groupView.presenter.appModel?.usesChinese ?? false
                    width: groupView.key === "savedCollections" ? cards.width : groupView.grid.itemWidth
                    sourceComponent: ({
                        customStyles: styleKit,
                        savedCollections: themeRow,
                        savedIcons: emojiIcon,
                        appliedIcons: emojiIcon,
                        appliedSolidColors: colorCard,
                        savedColors: colorCard,
                        appliedGradients: gradientCard,
                        savedGradients: gradientCard,
                        appliedStyles: recentStyle
                    })[groupView.key] || null
                    onLoaded: {
                        item.item = Qt.binding(() => cell.modelData)
                        item.key = groupView.key + "." + cell.index
                        item.applyTitle = Qt.binding(() => groupView.presenter.texts.batchApply || "")
                        item.title = Qt.binding(() => cell.modelData.title ?? cell.modelData.name
                                                      ?? cell.modelData.hexText ?? cell.modelData.primarySummary ?? "")
                        item.deleteTitle = Qt.binding(() => ControlNames.remove(cell.usesChinese))
                        item.applyName = Qt.binding(() => ControlNames.forItem(item.applyTitle, item.title, cell.usesChinese))
                        item.deleteName = Qt.binding(() => ControlNames.forItem(item.deleteTitle, item.title, cell.usesChinese))
                        item.openRequested.connect(() => groupView.presenter.open(groupView.key, cell.modelData.id))
                        item.applyRequested.connect(() => groupView.presenter.batchApply(groupView.key, cell.modelData.id))
                        item.deleteRequested.connect(() => groupView.presenter.requestRemoval(groupView.key, cell.modelData.id))
                    }
                }
            }
        }
    }

    Component { id: styleKit; StyleKitCard {} }
    Component { id: themeRow; FavoriteThemeRow {} }
    Component { id: emojiIcon; FavoriteEmojiIconCard {} }
    Component { id: colorCard; ColorFavoriteCard {} }
    Component { id: gradientCard; GradientFavoriteCard {} }
    Component { id: recentStyle; RecentStyleRecordCard {} }
}
