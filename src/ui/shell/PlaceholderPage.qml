import QtQuick
import Quenterbloom

// Stands in for a page whose view is still to come.
Item {
    id: page
    property string title
    property string detail

    Column {
        anchors.centerIn: parent
        spacing: 8
        Text {
            objectName: "placeholderTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.title
            font: Theme.typography.pageTitle
            color: Theme.ink
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.detail
            font: Theme.typography.body
            color: Theme.inkSoft
        }
    }
}
