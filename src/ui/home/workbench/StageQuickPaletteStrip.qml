import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The strip under the stage preview: the recently used colours (the home colour alone when there are
// none) in a sideways-scrolling row, and a button that opens the colour panel on the colour edited.
Item {
    id: strip
    required property QtObject appModel

    implicitWidth: 360
    implicitHeight: 30

    HomeWorkbenchPresenter {
        id: presenter
        appModel: strip.appModel
    }

    Text {
        id: label
        textFormat: Text.PlainText
        objectName: "recentColorsLabel"
        anchors.verticalCenter: parent.verticalCenter
        text: (presenter.texts.recentColorsTitle ?? "").toUpperCase()
        font: Theme.typography.overline
        color: Theme.inkSoft
    }
    Flickable {
        id: row
        x: label.width + 12
        width: strip.width - x - customButton.width - 12
        height: 30
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: swatches.width
        contentHeight: 30
        boundsBehavior: Flickable.StopAtBounds
        Row {
            id: swatches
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
                    isSelected: presenter.activeSwatch !== undefined && presenter.isActiveSwatch(entry.name ?? "", entry.hex ?? "")
                    onClicked: presenter.applyWorkbenchSwatch({ name: entry.name, hex: entry.hex })
                }
            }
        }
    }
    Item {
        id: customButton
        objectName: "stageCustomColorButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
        OutlinedShape {
            anchors.fill: parent
            capsule: true
            fill: Qt.rgba(1, 1, 1, customArea.pressed ? 0.46 : 0.62)
            outline: Theme.faded(Theme.lineStrong, 0.5)
        }
        SymbolText {
            anchors.centerIn: parent
            symbol: "paintpalette"
            font.pixelSize: 16
            color: presenter.accent
        }
        PressArea {
            id: customArea
            anchors.fill: parent
            hoverEnabled: true
            accessibleName: presenter.texts.customColorHelp ?? ""
            focusRadius: height / 2
            focusGap: -Theme.focusRingWidth
            onClicked: presenter.openColorPanel()
        }
        HoverToolTip {
            shown: customArea.containsMouse
            text: presenter.texts.customColorHelp ?? ""
        }
    }
}
