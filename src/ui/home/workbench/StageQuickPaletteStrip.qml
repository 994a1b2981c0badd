import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The strip under the stage preview: the recently used colours (the home colour alone when there are
// none) in a sideways-scrolling row, and a button that opens the colour panel on the colour edited,
// on a rounded band tinted from the accent.
Item {
    id: strip
    required property QtObject appModel
    readonly property real horizontalPadding: 10
    readonly property real verticalPadding: 6

    implicitWidth: 360
    implicitHeight: 30 + 2 * verticalPadding

    HomeWorkbenchPresenter {
        id: presenter
        appModel: strip.appModel
    }

    PaintedShape {
        objectName: "stageQuickPaletteBand"
        anchors.fill: parent
        cornerRadius: 14
        gradient: "horizontal"
        fillColors: [Theme.faded(presenter.accent, 0.12), Theme.faded(Theme.surfaceTop, 0.54),
                     Theme.faded(Theme.surfaceBottom, 0.44)]
        strokeColor: Theme.faded(presenter.accent, 0.18)
        strokeWidth: 1
    }

    Text {
        id: label
        textFormat: Text.PlainText
        objectName: "recentColorsLabel"
        x: strip.horizontalPadding
        anchors.verticalCenter: parent.verticalCenter
        text: presenter.texts.recentColorsTitle ?? ""
        font: Theme.typography.overlineCaps
        color: Theme.inkSoft
    }
    Flickable {
        id: row
        x: label.x + label.width + 12
        width: customButton.x - 12 - x
        height: 30
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: swatches.width
        contentHeight: 30
        boundsBehavior: Flickable.StopAtBounds
        Row {
            id: swatches
            KeyGroup.isGroup: true
            spacing: 8
            Repeater {
                // Keyed by position: a recent colour may share its hex with another. Cells stay while
                // the count does and read their entry anew.
                model: presenter.stageQuickSwatches.length
                StageQuickSwatchButton {
                    required property int index
                    readonly property var entry: presenter.stageQuickSwatches[index] ?? ({})
                    objectName: "stageSwatch" + index
                    hex: entry.hex ?? ""
                    displayName: entry.displayName ?? ""
                    // The grid may show the same colour: this one is called a recent one.
                    accessibleName: ControlNames.forItem(presenter.texts.recentColorsTitle ?? "", helpText,
                                                         strip.appModel.usesChinese)
                    isSelected: presenter.activeSwatch !== undefined && presenter.isActiveSwatch(entry.name ?? "", entry.hex ?? "")
                    onClicked: presenter.applyWorkbenchSwatch({ name: entry.name, hex: entry.hex })
                }
            }
        }
    }
    Item {
        id: customButton
        objectName: "stageCustomColorButton"
        x: strip.width - strip.horizontalPadding - width
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        PaintedShape {
            anchors.fill: parent
            cornerRadius: 9
            fillColors: [Theme.faded(Theme.surfaceTop, 0.78)]
            strokeColor: Theme.faded(Theme.lineSoft, 0.90)
            strokeWidth: 1
        }
        SymbolText {
            anchors.centerIn: parent
            symbol: "paintpalette"
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Theme.inkSoft
        }
        PressArea {
            id: customArea
            anchors.fill: parent
            hoverEnabled: true
            accessibleName: presenter.texts.customColorHelp ?? ""
            focusRadius: 9
            onClicked: presenter.openColorPanel()
        }
        HoverToolTip {
            shown: customArea.containsMouse
            text: presenter.texts.customColorHelp ?? ""
        }
    }
}
