import QtQuick
import Quenterbloom
import Quenterbloom.Native

// A text label laid out as the folder icon draws it on its 512-point canvas and scaled to the editor,
// centred on `center`. The editable form holds a one-line field for the selected label.
Item {
    id: plate
    property string text
    property real labelScale: 0.2
    property real side: 512
    property point center
    property bool editable: false
    property bool hasKeyboardFocus: false
    // A label just made: its text is selected as it takes the focus, so typing replaces it.
    property bool selectsTextOnFocus: false
    // What a screen reader calls the field.
    property string fieldName
    signal edited(string text)

    readonly property size plateSize: StudioLabelMetrics.plateSize(text, labelScale)
    readonly property int fontPixelSize: StudioLabelMetrics.fontPixelSize(labelScale)
    // The plate's size as drawn in the editor.
    readonly property real drawnWidth: width * scale
    readonly property real drawnHeight: height * scale

    width: plateSize.width
    height: plateSize.height
    x: center.x - width / 2
    y: center.y - height / 2
    scale: StudioLabelMetrics.canvasScale(side)
    transformOrigin: Item.Center

    onHasKeyboardFocusChanged: applyFocus()
    Component.onCompleted: applyFocus()
    function applyFocus() {
        if (!editable) {
            return
        }
        if (hasKeyboardFocus) {
            field.forceActiveFocus()
            if (selectsTextOnFocus) {
                field.selectAll()
            }
        } else {
            field.focus = false
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: StudioLabelMetrics.plateRadius
        color: Theme.faded(Theme.shadowBase, 0.1)
    }
    Text {
        textFormat: Text.PlainText
        objectName: "labelText"
        visible: !plate.editable
        x: StudioLabelMetrics.paddingX
        y: StudioLabelMetrics.paddingY
        text: plate.text.trim()
        font.family: Theme.fontFamily
        font.pixelSize: plate.fontPixelSize
        font.bold: true
        color: Qt.rgba(1, 1, 1, 0.94)
    }
    TextInput {
        id: field
        objectName: plate.editable ? "studio.labelField" : ""
        visible: plate.editable
        enabled: plate.editable
        activeFocusOnTab: plate.editable
        Accessible.role: Accessible.EditableText
        Accessible.name: plate.fieldName
        Accessible.ignored: !visible
        x: StudioLabelMetrics.paddingX
        y: StudioLabelMetrics.paddingY
        width: plate.width - 2 * StudioLabelMetrics.paddingX
        text: plate.text
        font.family: Theme.fontFamily
        font.pixelSize: plate.fontPixelSize
        font.bold: true
        color: Qt.rgba(1, 1, 1, 0.94)
        selectionColor: Theme.faded(Theme.shadowBase, 0.4)
        cursorVisible: activeFocus
        onTextEdited: plate.edited(text)
        onActiveFocusChanged: if (activeFocus) FocusReveal.reveal(plate)

        // The ring goes round the whole plate.
        Item {
            x: -field.x
            y: -field.y
            width: plate.width
            height: plate.height
            FocusRing {
                objectName: "focusRing"
                visible: field.activeFocus
                controlRadius: StudioLabelMetrics.plateRadius
            }
        }
    }
    DashedOutline {
        visible: plate.editable
        anchors.fill: parent
        cornerRadius: StudioLabelMetrics.plateRadius
        strokeColor: Qt.rgba(1, 1, 1, 0.32)
        strokeWidth: 1
        dash: 6
        gap: 4
    }
}
