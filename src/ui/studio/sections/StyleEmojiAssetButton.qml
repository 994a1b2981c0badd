import QtQuick
import Quenterbloom

// One icon card of the icon library; only the outline shows that it is the draft's icon.
Item {
    id: card
    property string title
    property string imagePath
    property bool isSelected: false
    property color accent: Theme.blush
    signal clicked

    implicitHeight: 74

    Rectangle {
        anchors.fill: parent
        radius: 16
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faded(Theme.surfaceTop, 0.94) }
            GradientStop { position: 1; color: Theme.faded(Theme.insetBottom, 0.86) }
        }
        border.width: 1
        border.color: card.isSelected ? Theme.faded(card.accent, 0.34) : Theme.faded(Theme.lineSoft, 0.82)
    }
    StudioThumbnail {
        anchors.fill: parent
        anchors.margins: 10
        maxPixel: 84
        path: card.imagePath
    }
    PressArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        accessibleName: card.title
        focusRadius: 16
        onClicked: card.clicked()
    }
    HoverToolTip {
        shown: area.containsMouse
        text: card.title
    }
}
