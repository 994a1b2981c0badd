import QtQuick
import Quenterbloom

// The frame every favourites card shares: the card's own rows, then the batch-apply and delete
// buttons. A click on the rows opens the item; the padding band around them does nothing.
Item {
    id: card
    // Names the card's parts for tests: "<part>.<key>".
    property string key
    property string applyTitle
    // What assistive tools call the card's open area and its delete button.
    property string title
    property string deleteTitle
    // What the open area adds to its name: the card's texts its title leaves out.
    property string description
    // What assistive tools call the card's two buttons: their titles with the card's, apart from the
    // other cards'.
    property string applyName: applyTitle
    property string deleteName: deleteTitle
    property real padding: 10
    property real spacing: 8
    default property alias rows: rowsColumn.data
    signal openRequested
    signal applyRequested
    signal deleteRequested

    implicitHeight: content.implicitHeight + 2 * padding

    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 18
        fill: Theme.faded(Theme.surfaceTop, 0.82)
        outline: Theme.faded(Theme.lineSoft, 0.88)
    }
    PressArea {
        objectName: "favoriteOpen." + card.key
        x: content.x
        y: content.y
        width: content.width
        height: content.height
        accessibleName: card.title
        Accessible.description: card.description
        focusRadius: 12
        onClicked: card.openRequested()
    }
    Column {
        id: content
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: card.spacing

        Column {
            id: rowsColumn
            width: parent.width
            spacing: card.spacing
        }
        Item {
            // "Batch Apply" keeps its full width, 8 from the delete button: a row wider than a narrow
            // card spreads evenly into its padding.
            width: Math.max(parent.width, applyButton.width + 8 + deleteButton.width)
            x: (parent.width - width) / 2
            height: Math.max(applyButton.height, deleteButton.height)
            FavoriteActionButton {
                id: applyButton
                objectName: "favoriteApply." + card.key
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                title: card.applyTitle
                accessibleName: card.applyName
                onClicked: card.applyRequested()
            }
            FavoriteIconButton {
                id: deleteButton
                objectName: "favoriteDelete." + card.key
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                accessibleName: card.deleteName
                onClicked: card.deleteRequested()
            }
        }
    }
}
