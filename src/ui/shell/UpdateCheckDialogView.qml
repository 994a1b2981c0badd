import QtQuick
import Quenterbloom

// The dialog of a check the person started; every text and what each button does come from the
// dialog model.
DialogCard {
    id: view
    required property QtObject dialog
    defaultButton: primaryButton
    accessibleTitle: dialog.title
    accessibleDescription: dialog.detail
    onCloseRequested: dialog.close()

    Column {
        width: parent.width
        spacing: 10
        Text {
            Accessible.role: Accessible.Heading
            textFormat: Text.PlainText
            objectName: "updateTitle"
            width: parent.width
            text: view.dialog.title
            wrapMode: Text.Wrap
            font: Theme.typography.sectionTitle
            color: Theme.ink
        }
        Text {
            textFormat: Text.PlainText
            objectName: "updateDetail"
            width: parent.width
            visible: text !== ""
            text: view.dialog.detail
            wrapMode: Text.Wrap
            font: Theme.typography.body
            color: Theme.inkSoft
        }
        Rectangle {
            objectName: "updateProgress"
            visible: view.dialog.progress >= 0
            width: parent.width
            height: 6
            radius: 3
            color: Theme.faded(Theme.line, 0.6)
            Rectangle {
                width: parent.width * Math.max(0, view.dialog.progress)
                height: parent.height
                radius: 3
                color: Theme.blush
            }
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            CompactButton {
                objectName: "updateSecondaryButton"
                visible: title !== ""
                title: view.dialog.secondaryButtonTitle
                onClicked: view.dialog.activateSecondary()
            }
            CompactButton {
                id: primaryButton
                objectName: "updatePrimaryButton"
                title: view.dialog.primaryButtonTitle
                fill: Theme.ctaTop
                onClicked: view.dialog.activatePrimary()
            }
        }
    }
}
