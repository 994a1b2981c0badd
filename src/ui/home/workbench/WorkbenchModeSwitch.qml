import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The solid and gradient tiles side by side, sharing the row's width. A click on the other tile drops
// the gradient draft and switches the model; the selected one does nothing.
Item {
    id: modeSwitch
    required property QtObject appModel

    implicitWidth: 360
    implicitHeight: row.implicitHeight

    HomeWorkbenchPresenter {
        id: presenter
        appModel: modeSwitch.appModel
    }

    Row {
        id: row
        KeyGroup.isGroup: true
        width: modeSwitch.width
        spacing: 8
        Repeater {
            // By count: choosing a mode changes the tiles, not how many, so they (and the keyboard
            // focus on one) stay.
            model: presenter.modeTiles.length
            WorkbenchModeTile {
                required property int index
                readonly property var modelData: presenter.modeTiles[index]
                objectName: "modeTile." + modelData.key
                width: (row.width - row.spacing) / 2
                title: modelData.title
                subtitle: modelData.subtitle
                symbol: modelData.symbol
                isSelected: modelData.isSelected
                KeyGroup.isCurrent: isSelected
                accent: presenter.accent
                onClicked: presenter.chooseMode(modelData.key)
            }
        }
    }
}
