import QtQuick
import Quenterbloom

// A one-line text input of the account form (e-mail, code, and the base of the password input): no
// frame of its own, placeholder while empty. It holds the keyboard focus exactly while the sheet names
// its field; Return goes to the sheet as a submit intent from that field.
TextInput {
    id: input
    required property QtObject sheet
    property string field
    property string placeholder
    readonly property bool wanted: sheet.focusedField === field

    clip: true
    activeFocusOnTab: true
    Accessible.role: Accessible.EditableText
    Accessible.name: placeholder
    Accessible.ignored: !visible
    selectByMouse: true
    verticalAlignment: TextInput.AlignVCenter
    font.family: Theme.fontFamily
    font.pixelSize: 14
    font.weight: Font.DemiBold
    color: Theme.ink
    selectionColor: Theme.faded(Theme.blush, 0.32)
    selectedTextColor: Theme.ink

    Keys.onReturnPressed: (event) => { event.accepted = true; input.sheet.handleAccountSubmitIntent(input.field) }
    Keys.onEnterPressed: (event) => { event.accepted = true; input.sheet.handleAccountSubmitIntent(input.field) }
    onActiveFocusChanged: activeFocus ? sheet.focusField(field) : sheet.releaseFocus(field)
    onWantedChanged: if (wanted && !activeFocus) forceActiveFocus()
    Component.onCompleted: if (wanted) forceActiveFocus()

    Text {
        textFormat: Text.PlainText
        objectName: "placeholder"
        anchors.fill: parent
        verticalAlignment: Text.AlignVCenter
        visible: input.text.length === 0
        text: input.placeholder
        elide: Text.ElideRight
        font: input.font
        color: Theme.faded(Theme.inkSoft, 0.6)
    }
}
