import QtQuick
import Quenterbloom

// Undo, redo and reset of the draft.
Item {
    id: panel
    required property QtObject appModel
    required property QtObject presenter

    implicitHeight: content.implicitHeight + 24

    SurfaceBackground {
        anchors.fill: parent
        cornerRadius: 22
        prominence: "inset"
    }
    Column {
        id: content
        x: 12
        y: 12
        width: panel.width - 24
        spacing: 10
        StudioPanelHeader {
            width: parent.width
            title: panel.presenter.texts.historyTitle
            copy: panel.presenter.texts.historyCopy
        }
        Row {
            id: buttons
            spacing: 8
            readonly property real buttonWidth: (content.width - 2 * spacing) / 3
            CompactButton {
                objectName: "studio.undo"
                width: buttons.buttonWidth
                fill: Theme.faded(Theme.surfaceTop, 0.84)
                title: panel.presenter.texts.undo
                symbol: "arrow.uturn.backward"
                enabled: panel.appModel.canUndoStyleStep
                opacity: enabled ? 1 : 0.45
                onClicked: panel.appModel.undoStyleStep()
            }
            CompactButton {
                objectName: "studio.redo"
                width: buttons.buttonWidth
                fill: Theme.faded(Theme.surfaceTop, 0.84)
                title: panel.presenter.texts.redo
                symbol: "arrow.uturn.forward"
                enabled: panel.appModel.canRedoStyleStep
                opacity: enabled ? 1 : 0.45
                onClicked: panel.appModel.redoStyleStep()
            }
            CompactButton {
                objectName: "studio.reset"
                width: buttons.buttonWidth
                fill: Theme.faded(Theme.surfaceTop, 0.84)
                title: panel.presenter.texts.reset
                symbol: "arrow.counterclockwise"
                onClicked: panel.appModel.resetStyleDraft()
            }
        }
    }
}
