import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The colour references: the built-in palettes by category, the focused palette large and the
// category's others in a scrolling row. A colour click becomes the home colour, or replaces the
// selected gradient stop while the gradient is in force.
Column {
    id: palettes
    required property QtObject appModel
    readonly property QtObject workbench: appModel.homeWorkbench
    // Whether the palette cards scrolled out of sight are made too (then in the idle time between
    // frames); those in sight always are.
    property bool buildsOutOfSight: true

    spacing: 9

    function useColor(paletteID, swatch) {
        workbench.focusPalette(paletteID)
        workbench.applySwatch(swatch)
    }

    SectionHeader {
        objectName: "paletteHeader"
        width: parent.width
        title: RecommendationLook.sectionTitle(palettes.appModel.usesChinese, "palettes")
        detailText: RecommendationLook.countText(palettes.workbench.paletteCategories)
        showsRule: true
    }
    Text {
        textFormat: Text.PlainText
        objectName: "paletteCaption"
        width: parent.width
        text: RecommendationLook.paletteCaption(palettes.appModel.usesChinese, palettes.appModel.isHomeGradientActive,
                                                   palettes.workbench.paletteCategories)
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: 11
        font.weight: Font.Medium
        lineHeightMode: Text.FixedHeight
        lineHeight: Math.ceil(font.pixelSize * 1.25) + 3
        color: Theme.inkSoft
    }
    Flickable {
        width: parent.width
        height: chips.implicitHeight + 2
        contentWidth: chips.implicitWidth
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentWidth > width
        clip: true
        Row {
            id: chips
            KeyGroup.isGroup: true
            y: 1
            spacing: 8
            Repeater {
                model: palettes.workbench.paletteCategories
                HomeCategoryChip {
                    objectName: "paletteCategory_" + modelData.id
                    required property var modelData
                    title: modelData.title
                    count: modelData.count
                    isSelected: modelData.isSelected
                    onClicked: palettes.workbench.selectPaletteCategory(modelData.id)
                }
            }
        }
    }
    FeaturedPaletteCard {
        objectName: "featuredPalette"
        visible: palettes.workbench.featuredPalette.id !== undefined
        width: parent.width
        palette: palettes.workbench.featuredPalette.id !== undefined ? palettes.workbench.featuredPalette : ({ style: "", title: "", swatches: [] })
        selectedSwatch: palettes.workbench.activeSwatch
        badge: RecommendationLook.featuredBadge(palettes.appModel.usesChinese)
        onColorClicked: swatch => palettes.useColor(palette.id, swatch)
    }
    Flickable {
        id: cardRow
        visible: palettes.workbench.secondaryPalettes.length > 0
        readonly property real cardWidth: 194
        // Counted before the first frame only, while the row is not yet scrolled.
        readonly property int cardsInSight: Math.ceil(width / (cardWidth + cards.spacing))
        width: parent.width
        height: cards.implicitHeight + 4
        contentWidth: cards.implicitWidth
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentWidth > width
        clip: true
        Row {
            id: cards
            KeyGroup.isGroup: true
            y: 2
            spacing: 10
            Repeater {
                model: palettes.workbench.secondaryPalettes
                Loader {
                    id: cardLoader
                    required property var modelData
                    required property int index
                    active: index < cardRow.cardsInSight || palettes.buildsOutOfSight
                    asynchronous: index >= cardRow.cardsInSight
                    sourceComponent: PaletteCard {
                        objectName: "paletteCard_" + cardLoader.modelData.id
                        width: cardRow.cardWidth
                        palette: cardLoader.modelData
                        selectedSwatch: palettes.workbench.activeSwatch
                        onFocusRequested: palettes.workbench.focusPalette(cardLoader.modelData.id)
                        onColorClicked: swatch => palettes.useColor(cardLoader.modelData.id, swatch)
                    }
                }
            }
        }
    }
}
