import QtQuick
import Quenterbloom
import Quenterbloom.Native

// A password row of the account form: the password field and the eye button that shows or hides
// the characters and keeps the focus in the row.
AccountFieldRow {
    id: row
    required property QtObject sheet
    property string field
    property string placeholder
    property string text
    property bool isVisible: false
    property bool usesChinese: false
    signal edited(string text)

    onFocusRequested: row.sheet.focusField(row.field)
    showsFocus: input.activeFocus

    AccountPasswordField {
        id: input
        objectName: "accountPasswordField." + row.field
        width: parent.width - eye.width - 8
        height: 24
        anchors.verticalCenter: parent.verticalCenter
        sheet: row.sheet
        field: row.field
        placeholder: row.placeholder
        isSecure: !row.isVisible
        text: row.text
        onTextEdited: row.edited(text)
    }
    Rectangle {
        id: eye
        objectName: "accountEyeButton." + row.field
        width: 26
        height: 26
        radius: 13
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.faded(Theme.surfaceTop, 0.78)
        SymbolText {
            anchors.centerIn: parent
            symbol: row.isVisible ? "eye.slash" : "eye"
            font.pixelSize: 15
            color: Theme.inkSoft
        }
        PressArea {
            anchors.fill: parent
            accessibleName: ControlNames.passwordVisibility(row.isVisible, row.usesChinese)
            focusRadius: 13
            onClicked: row.sheet.togglePasswordVisibility(row.field)
        }
    }
}
