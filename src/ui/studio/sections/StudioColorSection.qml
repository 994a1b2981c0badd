import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The "Base" block of the Style Studio: the draft's gradient card, the built-in and saved colours,
// the custom colour and the eyedropper, and quick access to saved kits and recent icons.
Item {
    id: section
    required property QtObject appModel

    objectName: "studioColorSection"
    implicitWidth: surface.implicitWidth
    implicitHeight: surface.implicitHeight

    StudioColorPresenter {
        id: presenter
        appModel: section.appModel
    }

    StudioSectionSurface {
        id: surface
        width: section.width
        padding: 14

        StudioSectionHeading {
            width: parent.width
            title: presenter.title
            overline: presenter.overline
        }

        StudioGradientCard {
            objectName: "studioGradientCard"
            visible: presenter.hasGradient
            width: parent.width
            presenter: presenter
        }

        Grid {
            objectName: "studioFeaturedSwatches"
            KeyGroup.isGroup: true
            visible: presenter.showsSolidTools
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 4
            columnSpacing: 14
            rowSpacing: 10
            Repeater {
                model: presenter.featuredSwatches
                delegate: Item {
                    required property int index
                    required property string name
                    required property string displayName
                    required property string hex
                    width: 34
                    height: 40
                    CompactSwatchButton {
                        objectName: "studioFeaturedSwatch." + parent.index
                        anchors.centerIn: parent
                        hex: parent.hex
                        displayName: parent.displayName
                        isSelected: parent.name === presenter.draftSwatchName && parent.hex === presenter.draftSwatchHex
                        onClicked: section.appModel.selectStyleDraftSwatch({ name: parent.name, hex: parent.hex })
                    }
                }
            }
        }

        Column {
            objectName: "studioSavedColors"
            visible: presenter.showsSolidTools && section.appModel.savedSwatches.count > 0
            width: parent.width
            spacing: 8
            Text {
                textFormat: Text.PlainText
                text: presenter.savedColorsTitle
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.Bold
                color: Theme.ink
            }
            ListView {
                KeyGroup.isGroup: true
                width: parent.width
                height: 44
                orientation: ListView.Horizontal
                spacing: 8
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: section.appModel.savedSwatches
                delegate: Item {
                    required property int index
                    required property string name
                    required property string displayName
                    required property string hex
                    width: 40
                    height: 44
                    CompactSwatchButton {
                        objectName: "studioSavedSwatch." + parent.index
                        anchors.centerIn: parent
                        hex: parent.hex
                        displayName: parent.displayName
                        isSelected: parent.name === presenter.draftSwatchName && parent.hex === presenter.draftSwatchHex
                        onClicked: section.appModel.selectStyleDraftSwatch({ name: parent.name, hex: parent.hex })
                    }
                }
            }
        }

        Item {
            objectName: "studioColorTools"
            visible: presenter.showsSolidTools
            width: parent.width
            height: Math.max(colorCard.height, eyedropper.height)
            ColorCardButtonLabel {
                id: colorCard
                objectName: "studioCustomColorCard"
                width: parent.width - eyedropper.width - 10
                anchors.verticalCenter: parent.verticalCenter
                color: section.appModel.styleDraftColor
                hex: presenter.draftHexText
                caption: presenter.customCaption
                PressArea {
                    anchors.fill: parent
                    accessibleName: presenter.customCaption
                    Accessible.description: presenter.draftHexText
                    focusRadius: 14
                    onClicked: section.appModel.openColorPanel(-1)
                }
            }
            // Measures the eyedropper with its title, which it drops where the card would cut its hex.
            CompactButton {
                id: titledEyedropper
                visible: false
                title: presenter.eyedropperTitle
                symbol: "eyedropper.halffull"
            }
            CompactButton {
                id: eyedropper
                objectName: "studioEyedropperButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                title: presenter.eyedropperKeepsTitle(parent.width, titledEyedropper.implicitWidth,
                                                      colorCard.chromeWidth, colorCard.captionWidth,
                                                      colorCard.hexWidth)
                       ? presenter.eyedropperTitle : ""
                accessibleName: presenter.eyedropperTitle
                symbol: "eyedropper.halffull"
                fill: Theme.faded(Theme.surfaceTop, 0.84)
                onClicked: section.appModel.sampleScreenColor(-1)
                HoverHandler {
                    id: eyedropperHover
                }
                HoverToolTip {
                    shown: eyedropperHover.hovered
                    text: presenter.eyedropperHelp
                }
            }
        }

        Column {
            objectName: "studioQuickAccess"
            visible: presenter.showsQuickAccess
            width: parent.width
            spacing: 8
            Text {
                textFormat: Text.PlainText
                text: presenter.quickAccessTitle
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.Bold
                color: Theme.ink
            }
            Flickable {
                width: parent.width
                height: quickRow.height
                contentWidth: quickRow.width
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Row {
                    id: quickRow
                    KeyGroup.isGroup: true
                    topPadding: 2
                    bottomPadding: 2
                    spacing: 8
                    Repeater {
                        model: presenter.kits
                        delegate: Item {
                            id: kitChip
                            required property int index
                            required property string kitID
                            required property string displayName
                            required property color tint
                            objectName: "studioKitChip." + index
                            width: kitLabel.implicitWidth + 20
                            height: 44
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width
                                height: kitLabel.implicitHeight + 16
                                radius: height / 2
                                color: Theme.faded(kitChip.tint, 0.18)
                            }
                            Text {
                                id: kitLabel
                                textFormat: Text.PlainText
                                anchors.centerIn: parent
                                text: kitChip.displayName
                                font.family: Theme.fontFamily
                                font.pixelSize: 12
                                font.weight: Font.Bold
                                color: Theme.ink
                            }
                            PressArea {
                                anchors.fill: parent
                                accessibleName: kitChip.displayName
                                focusRadius: height / 2
                                focusGap: -Theme.focusRingWidth
                                onClicked: section.appModel.applyStyleKit(kitChip.kitID)
                            }
                        }
                    }
                    Repeater {
                        model: presenter.recentIcons
                        delegate: Item {
                            id: iconChip
                            required property int index
                            required property string iconID
                            required property string title
                            required property string imagePath
                            objectName: "studioRecentIconChip." + index
                            width: 44
                            height: 44
                            Rectangle {
                                anchors.fill: parent
                                radius: 12
                                color: Theme.faded(Theme.surfaceTop, 0.78)
                            }
                            StudioThumbnail {
                                x: 6
                                y: 6
                                width: 32
                                height: 32
                                maxPixel: 42
                                symbolPixelSize: 12
                                path: iconChip.imagePath
                            }
                            PressArea {
                                id: iconArea
                                anchors.fill: parent
                                hoverEnabled: true
                                accessibleName: iconChip.title
                                focusRadius: 12
                                focusGap: -Theme.focusRingWidth
                                onClicked: presenter.addRecentIcon(iconChip.iconID)
                            }
                            HoverToolTip {
                                shown: iconArea.containsMouse
                                text: iconChip.title
                            }
                        }
                    }
                }
            }
        }
    }
}
