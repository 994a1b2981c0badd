import QtQuick
import Quenterbloom

// The password input: one text input whose characters are hidden or shown, so switching keeps the
// text, the cursor and the keyboard focus. While it has the focus it asks input methods for direct,
// Latin-only, sensitive input (no prediction, no learning); when the focus leaves, the hints go.
// Return runs `submitted`.
TextInput {
    id: field
    property string placeholder
    property bool isSecure: true
    signal submitted

    readonly property int passwordHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhLatinOnly
                                         | (isSecure ? Qt.ImhHiddenText : 0)

    echoMode: isSecure ? TextInput.Password : TextInput.Normal
    inputMethodHints: activeFocus ? passwordHints : Qt.ImhNone
    passwordCharacter: "\u2022"
    clip: true
    selectByMouse: true
    verticalAlignment: TextInput.AlignVCenter
    font.family: Theme.fontFamily
    font.pixelSize: 14
    font.weight: Font.DemiBold
    color: Theme.ink
    selectionColor: Theme.faded(Theme.blush, 0.32)
    selectedTextColor: Theme.ink

    Keys.onReturnPressed: (event) => { event.accepted = true; field.submitted() }
    Keys.onEnterPressed: (event) => { event.accepted = true; field.submitted() }

    Text {
        objectName: "placeholder"
        anchors.fill: parent
        verticalAlignment: Text.AlignVCenter
        visible: field.text.length === 0
        text: field.placeholder
        elide: Text.ElideRight
        font: field.font
        color: Theme.faded(Theme.inkSoft, 0.6)
    }
}
