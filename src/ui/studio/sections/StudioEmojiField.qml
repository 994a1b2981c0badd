import QtQuick
import QtQuick.Controls
import Quenterbloom
import Quenterbloom.Native

// The system emoji field: it shows what the model keeps and hands every edit to the model at once, so
// a third character or surrounding spaces disappear as soon as they are typed. Return adds nothing.
TextField {
    id: field
    required property QtObject appModel

    function showStored() {
        if (text !== appModel.styleSystemEmoji) {
            text = appModel.styleSystemEmoji
        }
    }

    Component.onCompleted: showStored()
    // Tabbed into while scrolled out of sight, the field comes into view like every control.
    onActiveFocusChanged: if (activeFocus) FocusReveal.reveal(field)
    onTextEdited: {
        appModel.setStyleSystemEmoji(text)
        showStored()
    }
    Connections {
        target: field.appModel
        function onStyleDraftChanged() {
            if (!field.activeFocus || field.preeditText === "") {
                field.showStored()
            }
        }
    }

    implicitHeight: 34
    leftPadding: 10
    rightPadding: 10
    font.family: Theme.fontFamily
    font.pixelSize: 14
    color: Theme.ink
    placeholderTextColor: Theme.faded(Theme.inkSoft, 0.72)
    selectionColor: Theme.faded(Theme.blush, 0.4)
    selectedTextColor: Theme.ink
    verticalAlignment: TextInput.AlignVCenter
    Accessible.name: placeholderText
    Accessible.ignored: !visible
    background: Rectangle {
        radius: 9
        color: Theme.faded(Theme.surfaceTop, 0.96)
        border.width: 1
        border.color: field.activeFocus ? Theme.faded(Theme.blush, 0.7) : Theme.lineStrong
        FocusRing {
            visible: field.activeFocus
            controlRadius: 9
        }
    }
}
