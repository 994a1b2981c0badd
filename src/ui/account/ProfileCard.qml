import QtQuick
import Quenterbloom

// A card of the profile dialog: its content padded on every side on a light rounded surface.
Item {
    id: card
    property real padding: 18
    property real contentHeight: 0
    property real fillOpacity: 0.52
    property real outlineOpacity: 0.74
    default property alias content: slot.data

    height: contentHeight + 2 * padding

    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 22
        fill: Theme.faded(Theme.surfaceTop, card.fillOpacity)
        outline: Theme.faded(Theme.lineSoft, card.outlineOpacity)
    }
    Item {
        id: slot
        x: card.padding
        y: card.padding
        width: parent.width - 2 * card.padding
        height: card.contentHeight
    }
}
