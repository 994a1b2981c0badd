import QtQuick
import Quenterbloom

// The password input: the form's plain input whose characters are hidden or shown, so switching
// keeps the text, the cursor and the keyboard focus. While it has the focus it asks input methods for
// direct, Latin-only, sensitive input (no prediction, no learning); when the focus leaves, the hints go.
AccountPlainField {
    property bool isSecure: true

    readonly property int passwordHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhLatinOnly
                                         | (isSecure ? Qt.ImhHiddenText : 0)

    echoMode: isSecure ? TextInput.Password : TextInput.Normal
    inputMethodHints: activeFocus ? passwordHints : Qt.ImhNone
    passwordCharacter: "\u2022"
}
