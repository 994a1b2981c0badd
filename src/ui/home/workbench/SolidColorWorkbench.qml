import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The workbench in solid mode: a hint with the save and eyedropper buttons (the hint moves above the
// buttons when the row does not fit), then the grid of built-in colours, seven to a row.
Item {
    id: workbench
    required property QtObject appModel

    implicitWidth: 420
    implicitHeight: column.implicitHeight

    HomeWorkbenchPresenter {
        id: presenter
        appModel: workbench.appModel
    }

    Column {
        id: column
        width: workbench.width
        spacing: 12

        Item {
            id: actionsRow
            objectName: "solidActionsRow"
            readonly property bool fitsOneLine: WorkbenchGeometry.fitsSideBySide(hint.implicitWidth, buttons.implicitWidth,
                                                                                10 + 8, width)
            width: parent.width
            implicitHeight: fitsOneLine ? Math.max(hint.implicitHeight, buttons.implicitHeight)
                                        : hint.implicitHeight + 8 + buttons.implicitHeight
            height: implicitHeight

            Text {
                id: hint
                textFormat: Text.PlainText
                objectName: "solidSaveHint"
                width: actionsRow.fitsOneLine ? Math.min(implicitWidth, actionsRow.width) : actionsRow.width
                y: actionsRow.fitsOneLine ? (actionsRow.height - height) / 2 : 0
                text: presenter.texts.saveHint ?? ""
                wrapMode: Text.Wrap
                font: Theme.typography.detail
                color: Theme.inkSoft
            }
            Row {
                id: buttons
                objectName: "solidActionButtons"
                x: actionsRow.fitsOneLine ? actionsRow.width - width : 0
                y: actionsRow.fitsOneLine ? (actionsRow.height - height) / 2 : hint.height + 8
                spacing: 8
                CompactButton {
                    id: saveButton
                    objectName: "saveSwatchButton"
                    title: presenter.texts.saveTitle ?? ""
                    accessibleName: presenter.texts.saveName ?? ""
                    symbol: presenter.texts.saveSymbol ?? "heart"
                    fill: Theme.faded(Theme.surfaceTop, 0.86)
                    enabled: !presenter.isCurrentHomeSwatchSaved
                    opacity: enabled ? 1 : 0.62
                    onClicked: presenter.saveCurrentSwatch()
                }
                CompactButton {
                    objectName: "eyedropperButton"
                    title: presenter.texts.eyedropperTitle ?? ""
                    symbol: "eyedropper.halffull"
                    fill: Theme.faded(Theme.surfaceTop, 0.84)
                    onClicked: presenter.sampleScreenColor()
                    HoverHandler { id: eyedropperHover }
                    HoverToolTip {
                        shown: eyedropperHover.hovered
                        text: presenter.texts.eyedropperHelp ?? ""
                    }
                }
            }
        }

        Item {
            id: quickColors
            objectName: "quickColorsPanel"
            width: parent.width
            implicitHeight: quickColumn.implicitHeight + 32
            height: implicitHeight

            DiagonalFill {
                anchors.fill: parent
                cornerRadius: 24
                startColor: Theme.faded(presenter.accent, 0.12)
                endColor: Theme.faded(Theme.surfaceTop, 0.86)
                outline: Theme.faded(presenter.accent, 0.16)
            }
            Column {
                id: quickColumn
                x: 16
                y: 16
                width: quickColors.width - 32
                spacing: 12
                Text {
                    textFormat: Text.PlainText
                    text: presenter.texts.quickColorsTitle ?? ""
                    font: Theme.typography.overlineCaps
                    color: Theme.inkSoft
                }
                Grid {
                    KeyGroup.isGroup: true
                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: 7
                    columnSpacing: 14
                    rowSpacing: 14
                    Repeater {
                        model: workbench.appModel.presetSwatches
                        // Keyed by position: two built-in colours may share a hex.
                        Item {
                            required property int index
                            required property string name
                            required property string displayName
                            required property string hex
                            width: 42
                            height: 40
                            CompactSwatchButton {
                                objectName: "quickSwatch" + parent.index
                                anchors.centerIn: parent
                                hex: parent.hex
                                displayName: parent.displayName
                                // A palette card below may show the same colour: this one is a quick one.
                                accessibleName: ControlNames.forItem(presenter.texts.quickColorsTitle ?? "", helpText,
                                                                     workbench.appModel.usesChinese)
                                isSelected: presenter.activeSwatch !== undefined
                                            && presenter.isActiveSwatch(parent.name, parent.hex)
                                onClicked: presenter.applyWorkbenchSwatch({ name: parent.name, hex: parent.hex })
                            }
                        }
                    }
                }
            }
        }
    }
}
