import QtQuick
import Quenterbloom
import Quenterbloom.Native

// Delete and scale at the ends of the selected label's plate, above and below its centre.
Item {
    id: handles
    required property Item editor
    // Half the drawn plate's width, as the icon will show the label.
    readonly property real halfWidth: StudioLabelMetrics.drawnPlateSize(editor.draftText, editor.draftTextScale,
                                                                        editor.side).width / 2

    anchors.fill: parent

    StudioHandle {
        objectName: "studio.labelDelete"
        center: Qt.point(handles.editor.textCenter.x - handles.halfWidth, handles.editor.textCenter.y - 18)
        diameter: 26
        symbol: "xmark"
        symbolPixelSize: 11
        outlined: false
        onTapped: handles.editor.appModel.clearSelectedStyleTextOverlay()
    }
    StudioHandle {
        objectName: "studio.labelScale"
        center: Qt.point(handles.editor.textCenter.x + handles.halfWidth, handles.editor.textCenter.y + 18)
        diameter: 28
        symbol: "arrow.up.left.and.arrow.down.right"
        symbolPixelSize: 11
        outlined: false
        onDragStarted: handles.editor.textScaleAnchor = handles.editor.draftTextScale
        onDragged: (start, current) => {
            handles.editor.draftTextScale = StudioGestureMath.textScale(handles.editor.textScaleAnchor,
                                                                        Qt.point(current.x - start.x, current.y - start.y))
        }
        onDragEnded: {
            const value = handles.editor.draftTextScale
            handles.editor.textScaleAnchor = null
            handles.editor.appModel.updateSelectedStyleTextScale(value)
        }
    }
}
