import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The middle column: the selected theme's header, its featured strip and the grid of all its icons;
// on a page too narrow for the apply panel beside it, the apply panel too, between the strip and the
// grid, scrolling with them.
Item {
    id: column
    required property QtObject presenter
    required property QtObject appModel
    // Narrow pages: the favourite toggle shows only its heart.
    property bool compact: false
    property bool holdsApplyPanel: false

    // In the middle of the column, or above the apply panel where the column holds it.
    Text {
        id: emptyCatalog
        textFormat: Text.PlainText
        objectName: "templateEmptyCatalog"
        visible: !column.presenter.hasTheme
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: column.holdsApplyPanel ? undefined : parent.verticalCenter
        anchors.top: column.holdsApplyPanel ? parent.top : undefined
        anchors.topMargin: 22
        width: parent.width - 44
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: column.presenter.emptyCatalogText
        font: Theme.typography.sectionTitle
        color: Theme.ink
    }

    Column {
        id: header
        objectName: "templateThemeHeader"
        visible: column.presenter.hasTheme
        x: 22
        width: parent.width - 44
        topPadding: 18
        spacing: 12

        Item {
            width: parent.width
            height: Math.max(themeTitle.implicitHeight, favoriteToggle.implicitHeight)
            Text {
                id: themeTitle
                Accessible.role: Accessible.Heading
                textFormat: Text.PlainText
                objectName: "templateThemeTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - favoriteToggle.width - 12)
                text: column.presenter.themeTitle
                elide: Text.ElideRight
                font.family: Theme.typography.pageTitle.family
                font.pixelSize: Theme.typography.pageTitle.pixelSize
                font.weight: Theme.typography.pageTitle.weight
                font.letterSpacing: -0.35
                color: Theme.ink
            }
            TemplateSecondaryButton {
                id: favoriteToggle
                objectName: "templateThemeFavorite"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                title: column.compact ? "" : column.presenter.themeFavoriteTitle
                // Named by what it does also where it shows only its heart.
                accessibleName: column.presenter.themeFavoriteTitle
                symbol: column.presenter.themeFavoriteSymbol
                onClicked: column.presenter.toggleThemeFavorite()
            }
        }

        Text {
            textFormat: Text.PlainText
            objectName: "templateThemeDescription"
            width: parent.width
            text: column.presenter.themeDescription
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font: Theme.typography.body
            lineHeightMode: Text.FixedHeight
            lineHeight: Math.ceil(font.pixelSize * 1.25) + 5
            color: Theme.inkSoft
        }

        // The chips wrap onto a second line where the column is too narrow for one.
        Flow {
            objectName: "templateHeaderChips"
            width: parent.width
            topPadding: 1
            bottomPadding: 1
            spacing: 8
            Repeater {
                model: column.presenter.headerChips
                TemplateHeaderChip {
                    required property var modelData
                    symbol: modelData.symbol
                    title: modelData.title
                }
            }
        }

        TemplateRoleThemeBanner {
            objectName: "templateRoleBanner"
            visible: column.presenter.isCharacterTheme
            width: parent.width
            iconPaths: column.presenter.bannerIconPaths
            label: column.presenter.bannerLabel
        }
    }

    Item {
        id: scrollArea
        visible: column.presenter.hasTheme || column.holdsApplyPanel
        anchors.top: column.presenter.hasTheme ? header.bottom : emptyCatalog.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true

        readonly property real contentWidth: width - 44
        readonly property int columns: TemplateLibraryGeometry.gridColumnCount(contentWidth)
        readonly property real columnWidth: TemplateLibraryGeometry.gridColumnWidth(contentWidth)

        GridView {
            id: grid
            objectName: "templateIconGrid"
            KeyGroup.isGroup: true
            x: (scrollArea.width - width) / 2
            width: scrollArea.columns * cellWidth
            height: parent.height
            cellWidth: scrollArea.columnWidth + TemplateLibraryGeometry.gridSpacing()
            cellHeight: cardMetrics.implicitHeight + TemplateLibraryGeometry.gridSpacing()
            boundsBehavior: Flickable.StopAtBounds
            model: column.presenter.gridItems

            // Sizes the cells: every card has the height of one with a two-line title.
            EmojiIconCard {
                id: cardMetrics
                visible: false
            }

            header: Column {
                width: grid.width
                Item {
                    width: grid.width
                    height: column.presenter.showsFeaturedStrip ? strip.height + 16 : 0
                    TemplateFeaturedIconStrip {
                        id: strip
                        objectName: "templateFeaturedStrip"
                        visible: column.presenter.showsFeaturedStrip
                        x: 22 - grid.x
                        width: scrollArea.contentWidth
                        title: column.presenter.featuredTitle
                        items: column.presenter.featuredItems
                        selectedIconID: column.presenter.highlightedIconID
                        usesChinese: column.appModel.usesChinese
                        onIconClicked: iconID => column.presenter.selectIcon(iconID)
                    }
                }
                // Its controls are Tab stops of their own, not icons of the grid.
                Item {
                    KeyGroup.isApart: true
                    x: 22 - grid.x
                    width: scrollArea.contentWidth
                    height: applyPanel.item ? applyPanel.item.implicitHeight + 16 : 0
                    Loader {
                        id: applyPanel
                        active: column.holdsApplyPanel
                        width: parent.width
                        sourceComponent: Item {
                            objectName: "templateApplyPanel"
                            implicitHeight: applyContent.height
                            SurfaceBackground {
                                anchors.fill: parent
                                cornerRadius: 28
                                prominence: "panel"
                            }
                            TemplateApplyContent {
                                id: applyContent
                                x: 16
                                width: parent.width - 32
                                presenter: column.presenter
                                appModel: column.appModel
                            }
                        }
                    }
                }
            }
            footer: Item {
                width: grid.width
                height: 22 - TemplateLibraryGeometry.gridSpacing()
            }
            delegate: Item {
                required property var modelData
                width: grid.cellWidth
                height: grid.cellHeight
                EmojiIconCard {
                    objectName: "templateIconCard." + parent.modelData.id
                    x: TemplateLibraryGeometry.gridSpacing() / 2
                    width: scrollArea.columnWidth
                    title: parent.modelData.title
                    imagePath: parent.modelData.imagePath
                    selected: parent.modelData.id === column.presenter.highlightedIconID
                    KeyGroup.isCurrent: selected
                    onClicked: column.presenter.selectIcon(parent.modelData.id)
                }
            }
        }

        ViewScrollBar {
            objectName: "templateIconScrollBar"
            view: grid
            accessibleName: column.presenter.iconsScrollBarName
            x: parent.width - width - 3
            y: 4
            height: parent.height - 20
        }
    }
}
