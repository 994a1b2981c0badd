import QtQuick
import QtQuick.Controls
import Quenterbloom
import Quenterbloom.Native

// The "Content" block of the Style Studio: adds text labels, switches the emoji decoration, adds
// stickers from a theme or a typed emoji, and selects one of the drawn sticker layers.
Item {
    id: section
    required property QtObject appModel

    objectName: "studioLayerSection"
    implicitWidth: surface.implicitWidth
    implicitHeight: surface.implicitHeight

    readonly property color accent: section.appModel.styleDraftColor

    StudioLayerPresenter {
        id: presenter
        appModel: section.appModel
    }

    StudioSectionSurface {
        id: surface
        width: section.width
        padding: 18

        StudioSectionHeading {
            width: parent.width
            title: presenter.title
            overline: presenter.overline
            overlineInCapitals: true
            copy: presenter.copy
        }

        PrimaryButton {
            objectName: "studioAddTextButton"
            visible: presenter.showsAddText
            width: parent.width
            title: presenter.addTextTitle
            symbol: "text.badge.plus"
            color: section.accent
            onClicked: section.appModel.addStyleTextOverlay()
        }

        Row {
            id: modeRow
            KeyGroup.isGroup: true
            width: parent.width
            spacing: 10
            StickerModeButton {
                objectName: "studioNoDecorationTile"
                width: (modeRow.width - modeRow.spacing) / 2
                title: presenter.noDecorationTitle
                isSelected: presenter.decoration === "none"
                KeyGroup.isCurrent: isSelected
                accent: section.accent
                onClicked: presenter.chooseDecoration("none")
            }
            StickerModeButton {
                objectName: "studioEmojiTile"
                width: (modeRow.width - modeRow.spacing) / 2
                title: presenter.emojiIconsTitle
                isSelected: presenter.decoration === "emoji"
                KeyGroup.isCurrent: isSelected
                accent: section.accent
                onClicked: presenter.chooseDecoration("emoji")
            }
        }

        Column {
            objectName: "studioEmojiBlock"
            visible: presenter.showsEmojiBlock
            width: parent.width
            spacing: 12

            Row {
                KeyGroup.isGroup: true
                spacing: 8
                Repeater {
                    model: presenter.sources
                    delegate: CompactButton {
                        required property var modelData
                        objectName: "studioSourceButton." + modelData.source
                        KeyGroup.isCurrent: presenter.stickerSource === modelData.source
                        title: modelData.title
                        fill: presenter.stickerSource === modelData.source ? Theme.faded(section.accent, 0.18)
                                                                           : Theme.faded(Theme.surfaceTop, 0.84)
                        onClicked: presenter.chooseSource(modelData.source)
                    }
                }
            }

            Column {
                objectName: "studioLibraryPanel"
                visible: presenter.showsLibrary
                width: parent.width
                spacing: 10
                Text {
                    textFormat: Text.PlainText
                    text: presenter.libraryTitle
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.Bold
                    color: Theme.ink
                }
                CompactButton {
                    objectName: "studioImportAssetsButton"
                    title: presenter.importTitle
                    symbol: "photo.on.rectangle"
                    fill: Theme.faded(Theme.surfaceTop, 0.84)
                    maximumTitleWidth: parent.width - 50
                    onClicked: section.appModel.navigate("myAssets")
                }
                ListView {
                    objectName: "studioThemeStrip"
                    KeyGroup.isGroup: true
                    width: parent.width
                    height: 40
                    orientation: ListView.Horizontal
                    spacing: 8
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: section.appModel.emojiThemes
                    delegate: Item {
                        required property int index
                        required property string themeID
                        required property string title
                        width: chip.width
                        height: 40
                        KeyGroup.isCurrent: presenter.selectedThemeID === themeID
                        CompactButton {
                            id: chip
                            objectName: "studioThemeChip." + parent.themeID
                            anchors.verticalCenter: parent.verticalCenter
                            title: parent.title
                            fill: presenter.selectedThemeID === parent.themeID ? Theme.faded(section.accent, 0.18)
                                                                               : Theme.faded(Theme.surfaceTop, 0.82)
                            onClicked: presenter.chooseTheme(parent.themeID)
                        }
                    }
                }
                Flickable {
                    id: iconScroller
                    objectName: "studioIconGrid"
                    width: parent.width
                    height: 182
                    contentHeight: iconGrid.height
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    ScrollBar.vertical: ScrollBar {
                        objectName: "studioIconScrollBar"
                        policy: iconScroller.contentHeight > iconScroller.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                        Accessible.name: presenter.libraryTitle
                        // The keyboard never goes to it: the grid brings a focused icon into sight.
                        focusPolicy: Qt.NoFocus
                        Accessible.focusable: false
                    }
                    Grid {
                        id: iconGrid
                        KeyGroup.isGroup: true
                        width: iconScroller.width - 4
                        columns: 4
                        columnSpacing: 10
                        rowSpacing: 10
                        Repeater {
                            model: presenter.themeIcons
                            delegate: StyleEmojiAssetButton {
                                required property int index
                                required property string iconID
                                required title
                                required imagePath
                                objectName: "studioIconCard." + index
                                width: (iconGrid.width - 3 * iconGrid.columnSpacing) / 4
                                isSelected: presenter.selectedIconID === iconID
                                KeyGroup.isCurrent: isSelected
                                accent: section.accent
                                onClicked: section.appModel.selectStyleEmojiIcon(iconID)
                            }
                        }
                    }
                }
            }

            Column {
                objectName: "studioSystemEmojiPanel"
                visible: presenter.showsSystemEmoji
                width: parent.width
                spacing: 10
                Text {
                    textFormat: Text.PlainText
                    text: presenter.systemEmojiTitle
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.Bold
                    color: Theme.ink
                }
                Item {
                    width: parent.width
                    height: Math.max(emojiField.height, addEmoji.height)
                    StudioEmojiField {
                        id: emojiField
                        objectName: "studioEmojiField"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - addEmoji.width - 8
                        appModel: section.appModel
                        placeholderText: presenter.emojiPlaceholder
                    }
                    CompactButton {
                        id: addEmoji
                        objectName: "studioAddEmojiButton"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        title: presenter.addTitle
                        fill: Theme.faded(Theme.surfaceTop, 0.84)
                        onClicked: section.appModel.addSystemEmojiSticker()
                    }
                }
            }

            Column {
                objectName: "studioLayerPanel"
                visible: presenter.showsLayers
                width: parent.width
                spacing: 10
                Item {
                    width: parent.width
                    height: layersTitle.implicitHeight
                    Text {
                        id: layersTitle
                        textFormat: Text.PlainText
                        text: presenter.layersTitle
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        font.weight: Font.Bold
                        color: Theme.ink
                    }
                    Text {
                        textFormat: Text.PlainText
                        objectName: "studioLayerCount"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: presenter.layerCountText
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: Theme.inkSoft
                    }
                }
                ListView {
                    objectName: "studioLayerStrip"
                    KeyGroup.isGroup: true
                    width: parent.width
                    height: 38
                    orientation: ListView.Horizontal
                    spacing: 8
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: presenter.layers
                    delegate: Item {
                        id: layerChip
                        required property int index
                        required property string stickerID
                        required property string label
                        required property string layerName
                        readonly property bool isChosen: presenter.selectedStickerID === layerChip.stickerID
                        objectName: "studioLayerChip." + index
                        KeyGroup.isCurrent: isChosen
                        width: chipRow.width + 24
                        height: 38
                        // The chosen layer: outlined in the accent and checked, not only tinted.
                        OutlinedShape {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width
                            height: chipRow.height + 14
                            capsule: true
                            fill: layerChip.isChosen ? Theme.faded(section.accent, 0.18) : Theme.faded(Theme.surfaceTop, 0.82)
                            outline: layerChip.isChosen ? section.accent : Theme.faded(Theme.lineSoft, 0.84)
                            outlineWidth: layerChip.isChosen ? 2 : 1
                        }
                        Row {
                            id: chipRow
                            anchors.centerIn: parent
                            spacing: 5
                            SymbolText {
                                objectName: "layerChosenMark"
                                visible: layerChip.isChosen
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: "checkmark.circle.fill"
                                font.pixelSize: 14
                                // Ink, not the accent: it shows whatever colour the draft has.
                                color: Theme.ink
                            }
                            Text {
                                id: chipText
                                textFormat: Text.PlainText
                                objectName: "layerTitle"
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, 150)
                                text: layerChip.label
                                elide: Text.ElideRight
                                font.family: Theme.fontFamily
                                font.pixelSize: 13
                                font.weight: Font.Bold
                                color: layerChip.isChosen ? Theme.ink : Theme.inkSoft
                            }
                        }
                        PressArea {
                            anchors.fill: parent
                            accessibleName: layerChip.layerName
                            focusRadius: height / 2
                            focusGap: -Theme.focusRingWidth
                            onClicked: section.appModel.selectStyleSticker(layerChip.stickerID)
                        }
                    }
                }
            }
        }
    }
}
