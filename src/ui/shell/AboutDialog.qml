import QtQuick
import Quenterbloom

// Name, version and the artwork notice.
DialogCard {
    id: about
    cardWidth: 420
    defaultButton: okButton
    accessibleTitle: shell.appTitle
    accessibleDescription: shell.aboutDescription
    onCloseRequested: shell.dismissAbout()

    Column {
        width: parent.width
        spacing: 10
        Text {
            Accessible.role: Accessible.Heading
            textFormat: Text.PlainText
            objectName: "aboutTitle"
            text: about.shell.appTitle
            font: Theme.typography.panelTitle
            color: Theme.ink
        }
        Text {
            textFormat: Text.PlainText
            objectName: "aboutVersion"
            text: about.shell.aboutDetail
            font: Theme.typography.body
            color: Theme.inkSoft
        }
        Text {
            textFormat: Text.PlainText
            objectName: "aboutNotice"
            width: parent.width
            text: about.shell.artworkNotice
            wrapMode: Text.Wrap
            font: Theme.typography.detail
            color: Theme.inkSoft
        }
        Item {
            width: parent.width
            height: okButton.implicitHeight
            CompactButton {
                id: okButton
                objectName: "aboutOkButton"
                anchors.right: parent.right
                title: about.shell.closeButtonTitle
                onClicked: about.shell.dismissAbout()
            }
        }
    }
}
