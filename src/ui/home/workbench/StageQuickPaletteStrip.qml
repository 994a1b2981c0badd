import QtQuick
import QtQuick.Controls
import Quenterbloom
import Quenterbloom.Native

// The recent-colour strip under the stage preview: up to eight recently used colours (the home
// colour alone when there are none) scrolling sideways, and the custom-colour button.
Item {
    id: strip
    required property QtObject appModel
    readonly property QtObject workbench: appModel.homeWorkbench
    readonly property color accent: workbench.accentColor

    implicitHeight: 30 + 12

    HomePagePresenter {
        id: presenter
        appModel: strip.appModel
    }

    Rectangle {
        anchors.fill: parent
        radius: 14
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.faded(strip.accent, 0.12) }
            GradientStop { position: 0.5; color: Theme.faded(Theme.surfaceTop, 0.54) }
            GradientStop { position: 1; color: Theme.faded(Theme.surfaceBottom, 0.44) }
        }
        border.width: 1
        border.color: Theme.faded(strip.accent, 0.18)
    }

    Text {
        id: title
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        text: presenter.recentColorsTitle.toUpperCase()
        font.family: Theme.typography.overline.family
        font.pixelSize: Theme.typography.overline.pixelSize
        font.weight: Theme.typography.overline.weight
        color: Theme.inkSoft
    }
    Flickable {
        id: row
        x: title.x + title.width + 12
        width: customButton.x - 12 - x
        height: 30
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        contentWidth: swatches.width
        contentHeight: 30
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        Row {
            id: swatches
            spacing: 8
            Repeater {
                model: presenter.quickSwatches
                StageQuickSwatchButton {
                    required property var modelData
                    required property int index
                    objectName: "stageSwatch." + index
                    hex: modelData.hex
                    displayName: modelData.displayName
                    isSelected: modelData.isSelected
                    onClicked: strip.workbench.applySwatch(modelData)
                }
            }
        }
    }
    Item {
        id: customButton
        objectName: "customColorButton"
        x: strip.width - 10 - width
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        OutlinedShape {
            anchors.fill: parent
            cornerRadius: 9
            fill: Theme.faded(Theme.surfaceTop, 0.78)
            outline: Theme.faded(Theme.lineSoft, 0.90)
        }
        SymbolText {
            anchors.centerIn: parent
            symbol: "paintpalette"
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Theme.inkSoft
        }
        MouseArea {
            id: customMouse
            anchors.fill: parent
            hoverEnabled: true
            onClicked: strip.workbench.openColorPanel()
        }
        ToolTip.visible: customMouse.containsMouse
        ToolTip.text: presenter.customColorTooltip
    }
}
