import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The solid and gradient tiles side by side, sharing the row's width; the selected one does nothing.
Item {
    id: modeSwitch
    required property QtObject appModel
    readonly property QtObject workbench: appModel.homeWorkbench

    implicitHeight: 50

    HomePagePresenter {
        id: presenter
        appModel: modeSwitch.appModel
    }

    Row {
        id: row
        width: modeSwitch.width
        spacing: 8
        Repeater {
            model: presenter.modeTiles
            Item {
                required property var modelData
                objectName: "modeTile." + modelData.key
                width: (row.width - row.spacing) / 2
                height: modeSwitch.implicitHeight
                OutlinedShape {
                    anchors.fill: parent
                    cornerRadius: 14
                    fill: modelData.isSelected ? Theme.faded(modeSwitch.workbench.accentColor, 0.16)
                                               : Theme.faded(Theme.surfaceTop, 0.62)
                    outline: modelData.isSelected ? Theme.faded(modeSwitch.workbench.accentColor, 0.42)
                                                  : Theme.faded(Theme.lineSoft, 0.9)
                }
                SymbolText {
                    id: symbol
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: modelData.symbol
                    font.pixelSize: 17
                    color: modelData.isSelected ? Theme.ink : Theme.inkSoft
                }
                Column {
                    x: symbol.x + symbol.width + 10
                    width: parent.width - x - 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 1
                    Text {
                        width: parent.width
                        text: modelData.title
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: Theme.ink
                    }
                    Text {
                        width: parent.width
                        text: modelData.subtitle
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                        color: Theme.inkSoft
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: modelData.key === "solid" ? modeSwitch.workbench.useSolidMode()
                                                         : modeSwitch.workbench.useGradientMode()
                }
            }
        }
    }
}
