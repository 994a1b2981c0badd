import QtQuick
import Quenterbloom

// The fields of the current form: e-mail always; the country, the confirmation, the code row and the
// update choice for registration; the confirmation and the code row for the reset; the link to the
// reset under the sign-in password.
Column {
    id: form
    required property QtObject sheet
    required property QtObject appModel
    required property QtObject shell
    readonly property string mode: sheet.mode
    readonly property bool isSignIn: mode === "signIn"
    readonly property bool isRegister: mode === "register"
    readonly property Item firstField: emailField

    spacing: 12

    AccountFieldRow {
        width: parent.width
        symbol: "envelope"
        showsFocus: emailField.activeFocus
        onFocusRequested: form.sheet.focusField("email")
        AccountPlainField {
            id: emailField
            objectName: "accountEmailField"
            anchors.fill: parent
            field: "email"
            sheet: form.sheet
            placeholder: form.sheet.emailPlaceholder
            text: form.sheet.email
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            onTextEdited: form.sheet.email = text
        }
    }

    CountryPreferenceControl {
        objectName: "accountCountry"
        visible: form.isRegister
        width: parent.width
        isCompact: true
        appModel: form.appModel
        setup: form.shell.regionSetup
    }

    AccountPasswordRow {
        width: parent.width
        symbol: "lock"
        field: "password"
        sheet: form.sheet
        placeholder: form.sheet.passwordPlaceholder
        text: form.sheet.password
        isVisible: form.sheet.isPasswordVisible
        usesChinese: form.appModel.usesChinese
        onEdited: (text) => form.sheet.password = text
    }

    Text {
        textFormat: Text.PlainText
        objectName: "accountForgotPasswordLink"
        visible: form.isSignIn
        anchors.right: parent.right
        topPadding: -2
        text: form.sheet.forgotPasswordTitle
        font.family: Theme.fontFamily
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: Theme.blush
        PressArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            accessibleName: parent.text
            accessibleRole: Accessible.Link
            focusRadius: 4
            onClicked: form.sheet.showForgotPassword()
        }
    }

    AccountPasswordRow {
        visible: !form.isSignIn
        width: parent.width
        symbol: "checkmark.shield"
        field: "confirmPassword"
        sheet: form.sheet
        placeholder: form.sheet.confirmPasswordPlaceholder
        text: form.sheet.confirmPassword
        isVisible: form.sheet.isConfirmPasswordVisible
        usesChinese: form.appModel.usesChinese
        onEdited: (text) => form.sheet.confirmPassword = text
    }

    Row {
        visible: !form.isSignIn
        width: parent.width
        spacing: 10
        AccountFieldRow {
            width: parent.width - parent.spacing - sendCode.width
            anchors.verticalCenter: parent.verticalCenter
            symbol: "number"
            showsFocus: codeField.activeFocus
            onFocusRequested: form.sheet.focusField("verificationCode")
            AccountPlainField {
                id: codeField
                objectName: "accountCodeField"
                anchors.fill: parent
                field: "verificationCode"
                sheet: form.sheet
                placeholder: form.sheet.verificationCodePlaceholder
                text: form.sheet.verificationCode
                inputMethodHints: Qt.ImhPreferNumbers | Qt.ImhNoPredictiveText
                onTextEdited: form.sheet.verificationCode = text
            }
        }
        AccountInlineButton {
            id: sendCode
            objectName: "accountSendCodeButton"
            width: 140
            anchors.verticalCenter: parent.verticalCenter
            enabled: form.sheet.canSendCode
            opacity: form.sheet.canSendCode ? 1 : 0.78
            busy: form.sheet.isSendingCode
            symbol: "paperplane"
            title: form.sheet.sendCodeButtonTitle
            onClicked: form.sheet.requestVerificationCode()
        }
    }

    Item {
        objectName: "accountUpdatesOptIn"
        visible: form.isRegister
        width: parent.width
        height: optInRow.implicitHeight
        Row {
            id: optInRow
            width: parent.width
            spacing: 8
            Item {
                width: 16
                height: 16
                anchors.verticalCenter: parent.verticalCenter
                OutlinedShape {
                    anchors.fill: parent
                    cornerRadius: 4
                    fill: form.sheet.updatesOptIn ? Theme.blush : Qt.rgba(1, 1, 1, 0.8)
                    outline: form.sheet.updatesOptIn ? Theme.blush : Theme.lineStrong
                }
                SymbolText {
                    visible: form.sheet.updatesOptIn
                    anchors.centerIn: parent
                    symbol: "checkmark"
                    font.pixelSize: 13
                    color: "white"
                }
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width - 24
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.Wrap
                text: form.sheet.updatesOptInTitle
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.Medium
                color: Theme.ink
            }
        }
        PressArea {
            objectName: "accountUpdatesOptInToggle"
            anchors.fill: parent
            accessibleName: form.sheet.updatesOptInTitle
            accessibleRole: Accessible.CheckBox
            Accessible.checkable: true
            Accessible.checked: form.sheet.updatesOptIn
            focusRadius: 6
            onClicked: form.sheet.updatesOptIn = !form.sheet.updatesOptIn
        }
    }
}
