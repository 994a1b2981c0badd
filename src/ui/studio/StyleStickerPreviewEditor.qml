import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The square work area on the stage: the draft's base with its stickers and labels as live layers.
// Dragging, scaling and turning change only the drafts below; the model is written once, at the end
// of a gesture. Typing into the selected label is written on every change.
Item {
    id: editor
    required property QtObject appModel
    required property QtObject presenter

    readonly property real side: Math.min(width, height)

    // The selected sticker and label as drawn while they are edited.
    property real draftCenterX: 0.68
    property real draftCenterY: 0.34
    property real draftScale: 0.24
    property real draftRotation: 0
    property string draftText: ""
    property real draftTextX: 0.3
    property real draftTextY: 0.3
    property real draftTextScale: 0.2

    // The press on the hit layer: where it started, what it grabbed and where that item's centre was.
    property var pressStart: null
    property var dragAnchor: null
    property string dragKind: ""
    property string dragID: ""
    property var scaleAnchor: null
    property var rotateAnchor: null
    property var textScaleAnchor: null
    property string focusedTextID: ""
    property string followedTextID: ""
    // The focused label was just selected by the model (added, or brought back by undo): its text
    // is selected, so typing replaces it; a label picked on the preview keeps the caret.
    property bool selectsLabelText: false

    readonly property bool gestureActive: pressStart !== null || scaleAnchor !== null || rotateAnchor !== null
                                          || textScaleAnchor !== null
    readonly property var selectedSticker: presenter.selectedSticker
    readonly property var selectedLabel: presenter.selectedLabel
    readonly property bool hasSelectedSticker: selectedSticker.id !== undefined
    readonly property bool hasSelectedLabel: selectedLabel.id !== undefined
    readonly property point stickerCenter: StudioGestureMath.viewPoint(draftCenterX, draftCenterY, side)
    readonly property point textCenter: StudioGestureMath.viewPoint(draftTextX, draftTextY, side)

    function syncFromModel() {
        if (hasSelectedSticker) {
            draftCenterX = selectedSticker.centerX
            draftCenterY = selectedSticker.centerY
            draftScale = selectedSticker.scale
            draftRotation = selectedSticker.rotation
        }
    }
    function syncTextFromModel() {
        if (hasSelectedLabel) {
            draftText = selectedLabel.text
            draftTextX = selectedLabel.centerX
            draftTextY = selectedLabel.centerY
            draftTextScale = selectedLabel.scale
        } else {
            focusedTextID = ""
        }
    }
    // The drafts follow every stored change (undo, redo, other controls) unless a gesture is under way;
    // a newly selected label receives keyboard focus.
    function followModel() {
        if (gestureActive) {
            return
        }
        syncFromModel()
        syncTextFromModel()
        const textID = appModel.selectedStyleTextID
        if (textID !== followedTextID) {
            followedTextID = textID
            selectsLabelText = true
            focusedTextID = textID
            // Also where the field had the focus already, for the label before.
            selectedPlate.applyFocus()
        }
    }
    // Moves the grabbed item with the pointer once it has travelled beyond the move distance.
    function dragTo(current) {
        if (pressStart === null || dragAnchor === null) {
            return
        }
        if (StudioGestureMath.distance(pressStart, current) <= StudioGestureMath.moveDistance) {
            return
        }
        const travel = Qt.point(current.x - pressStart.x, current.y - pressStart.y)
        if (dragKind === "text" && dragID === appModel.selectedStyleTextID) {
            const moved = StudioGestureMath.draggedTextCenter(dragAnchor, travel, side)
            draftTextX = moved.x
            draftTextY = moved.y
        } else if (dragKind === "sticker" && dragID === appModel.selectedStyleStickerID) {
            const moved = StudioGestureMath.draggedStickerCenter(dragAnchor, travel, side)
            draftCenterX = moved.x
            draftCenterY = moved.y
        }
    }
    function clearPress() {
        pressStart = null
        dragAnchor = null
        dragKind = ""
        dragID = ""
    }
    function selectAt(point) {
        const target = StudioHitTesting.tapTarget(presenter.labels, presenter.stickers, point, side)
        selectsLabelText = false
        if (target.kind === "text") {
            appModel.selectStyleTextOverlay(target.id)
            followedTextID = target.id
            focusedTextID = target.id
        } else if (target.kind === "sticker") {
            appModel.selectStyleSticker(target.id)
            focusedTextID = ""
        } else {
            appModel.deselectStyleSelection()
            focusedTextID = ""
        }
        syncFromModel()
        syncTextFromModel()
    }

    Component.onCompleted: {
        syncFromModel()
        syncTextFromModel()
        followedTextID = appModel.selectedStyleTextID
    }
    Connections {
        target: editor.presenter
        function onChanged() { editor.followModel() }
    }
    onGestureActiveChanged: if (!gestureActive) followModel()

    Item {
        id: square
        objectName: "studio.editorSquare"
        anchors.centerIn: parent
        width: editor.side
        height: editor.side

        SteadyImage {
            objectName: "studio.basePreview"
            anchors.fill: parent
            z: 0
            source: editor.presenter.basePreviewSource
        }

        Repeater {
            model: editor.presenter.stickers
            StudioStickerVisual {
                required property var modelData
                z: 1
                sticker: modelData
                side: editor.side
                visible: modelData.id !== editor.selectedSticker.id
                readonly property point center: StudioGestureMath.viewPoint(modelData.centerX, modelData.centerY, editor.side)
                width: modelData.scale * editor.side
                height: width
                x: center.x - width / 2
                y: center.y - height / 2
                rotation: modelData.rotation
            }
        }

        StudioStickerVisual {
            objectName: "studio.selectedSticker"
            z: 10
            visible: editor.hasSelectedSticker
            sticker: editor.selectedSticker
            side: editor.side
            width: editor.draftScale * editor.side
            height: width
            x: editor.stickerCenter.x - width / 2
            y: editor.stickerCenter.y - height / 2
            rotation: editor.draftRotation
        }
        DashedOutline {
            z: 10
            visible: editor.hasSelectedSticker
            width: editor.draftScale * editor.side + 18
            height: width
            x: editor.stickerCenter.x - width / 2
            y: editor.stickerCenter.y - height / 2
            rotation: editor.draftRotation
            cornerRadius: 14
            strokeColor: Theme.faded(editor.appModel.styleDraftColor, 0.85)
            strokeWidth: 1.4
            dash: 7
            gap: 5
        }

        Repeater {
            model: editor.presenter.labels
            StudioLabelPlate {
                required property var modelData
                objectName: "studio.label." + modelData.id
                z: 12
                visible: modelData.id !== editor.appModel.selectedStyleTextID
                text: modelData.text
                labelScale: modelData.scale
                side: editor.side
                center: StudioGestureMath.viewPoint(modelData.centerX, modelData.centerY, editor.side)
            }
        }

        StudioLabelPlate {
            id: selectedPlate
            objectName: "studio.selectedLabel"
            z: 14
            visible: editor.hasSelectedLabel
            editable: editor.hasSelectedLabel
            hasKeyboardFocus: editor.hasSelectedLabel && editor.focusedTextID === editor.selectedLabel.id
            selectsTextOnFocus: editor.selectsLabelText
            fieldName: editor.presenter.texts.labelField
            text: editor.draftText
            labelScale: editor.draftTextScale
            side: editor.side
            center: editor.textCenter
            onEdited: typed => {
                editor.draftText = typed
                editor.appModel.updateCurrentShapeTitle(typed)
                // The model keeps at most 18 characters; show what it stored.
                editor.syncTextFromModel()
            }
        }

        MouseArea {
            id: hitLayer
            objectName: "studio.hitLayer"
            anchors.fill: parent
            z: 50
            preventStealing: true
            onPressed: mouse => {
                const start = Qt.point(mouse.x, mouse.y)
                editor.pressStart = start
                if (editor.hasSelectedLabel && StudioHitTesting.labelContains(editor.selectedLabel, start, editor.side)) {
                    editor.dragKind = "text"
                    editor.dragID = editor.selectedLabel.id
                    editor.dragAnchor = StudioGestureMath.viewPoint(editor.selectedLabel.centerX,
                                                                    editor.selectedLabel.centerY, editor.side)
                    editor.focusedTextID = ""
                } else if (editor.hasSelectedSticker
                           && StudioHitTesting.stickerGrabContains(editor.selectedSticker, start, editor.side)) {
                    editor.dragKind = "sticker"
                    editor.dragID = editor.selectedSticker.id
                    editor.dragAnchor = StudioGestureMath.viewPoint(editor.selectedSticker.centerX,
                                                                    editor.selectedSticker.centerY, editor.side)
                }
            }
            onPositionChanged: mouse => editor.dragTo(Qt.point(mouse.x, mouse.y))
            onReleased: mouse => {
                const release = Qt.point(mouse.x, mouse.y)
                // The release point counts as the last move.
                editor.dragTo(release)
                const start = editor.pressStart !== null ? editor.pressStart : release
                const travelled = StudioGestureMath.distance(start, release)
                const kind = editor.dragKind
                const id = editor.dragID
                // The press ends after the model call, so the drafts are not refreshed halfway.
                if (kind === "sticker" && id === editor.appModel.selectedStyleStickerID
                        && travelled > StudioGestureMath.moveDistance) {
                    editor.appModel.updateStyleStickerPosition(editor.draftCenterX, editor.draftCenterY)
                    editor.clearPress()
                } else if (kind === "text" && id === editor.appModel.selectedStyleTextID
                           && travelled > StudioGestureMath.moveDistance) {
                    editor.appModel.updateCurrentShapeTitlePosition(editor.draftTextX, editor.draftTextY)
                    editor.clearPress()
                } else {
                    editor.clearPress()
                    if (travelled < StudioGestureMath.tapDistance) {
                        editor.selectAt(release)
                    }
                }
            }
            onCanceled: editor.clearPress()
        }

        StudioStickerHandles {
            z: 60
            visible: editor.hasSelectedSticker
            editor: editor
        }
        StudioTextHandles {
            z: 60
            visible: editor.hasSelectedLabel
            editor: editor
        }
    }
}
