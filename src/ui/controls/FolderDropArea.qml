import QtQuick
import Quenterbloom.Native

// Where folders dragged from a file manager are dropped: a drag that carries a file of this machine
// is taken and marks the model's drop target while it hovers; any other drag passes by.
DropArea {
    id: area
    required property QtObject appModel

    onEntered: drag => {
        const carriesFile = DroppedFiles.carriesLocalFile(drag.urls)
        drag.accepted = carriesFile
        area.appModel.isDropTargeted = carriesFile
    }
    onExited: area.appModel.isDropTargeted = false
    onDropped: drop => {
        area.appModel.isDropTargeted = false
        drop.accepted = area.appModel.handleDrop(drop.urls)
    }
}
