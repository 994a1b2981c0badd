import QtQuick
import Quenterbloom
import Quenterbloom.Native

// Delete, rotate and scale on the corners of the selected sticker, turned with it.
Item {
    id: handles
    required property Item editor

    anchors.fill: parent

    function corner(x, y) {
        return StudioGestureMath.stickerHandlePoint(editor.stickerCenter, editor.draftScale, editor.draftRotation,
                                                    editor.side, x, y)
    }

    StudioHandle {
        objectName: "studio.stickerDelete"
        center: handles.corner(-1, -1)
        diameter: 28
        symbol: "xmark"
        onTapped: handles.editor.appModel.clearSelectedStyleSticker()
    }
    StudioHandle {
        id: rotate
        objectName: "studio.stickerRotate"
        center: handles.corner(1, -1)
        diameter: 30
        symbol: "rotate.right"
        property point pivot
        onDragStarted: {
            handles.editor.rotateAnchor = handles.editor.draftRotation
            pivot = handles.editor.stickerCenter
        }
        onDragged: (start, current) => {
            handles.editor.draftRotation = StudioGestureMath.rotation(handles.editor.rotateAnchor, pivot, start, current)
        }
        onDragEnded: {
            handles.editor.rotateAnchor = null
            handles.editor.appModel.updateStyleStickerRotation(handles.editor.draftRotation)
        }
    }
    StudioHandle {
        objectName: "studio.stickerScale"
        center: handles.corner(1, 1)
        diameter: 30
        symbol: "arrow.up.left.and.arrow.down.right"
        onDragStarted: handles.editor.scaleAnchor = handles.editor.draftScale
        onDragged: (start, current) => {
            handles.editor.draftScale = StudioGestureMath.stickerScale(handles.editor.scaleAnchor,
                                                                       Qt.point(current.x - start.x, current.y - start.y))
        }
        onDragEnded: {
            handles.editor.scaleAnchor = null
            handles.editor.appModel.updateStyleStickerScale(handles.editor.draftScale)
        }
    }
}
