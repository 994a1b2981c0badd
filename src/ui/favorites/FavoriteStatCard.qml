import QtQuick
import Quenterbloom
import Quenterbloom.Native

// A counter card at the top of the favourites page; the whole card selects its section.
Item {
    id: card
    // title, value and isActive of the card.
    property var stat: ({})
    readonly property string title: stat ? stat.title || "" : ""
    readonly property string value: stat ? stat.value || "" : ""
    readonly property bool isActive: stat ? stat.isActive === true : false
    signal clicked

    implicitHeight: column.implicitHeight + 24

    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 18
        fill: card.isActive ? Theme.faded(Theme.blushSoft, 0.28) : Theme.faded(Theme.surfaceTop, 0.78)
        outline: card.isActive ? Theme.faded(Theme.blush, 0.18) : Theme.faded(Theme.lineSoft, 0.84)
    }
    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 6
        Text {
            textFormat: Text.PlainText
            width: parent.width
            elide: Text.ElideRight
            text: card.title
            font.family: Theme.fontFamily
            font.pixelSize: 11
            font.weight: Font.Medium
            color: Theme.faded(Theme.inkSoft, 0.82)
        }
        Text {
            textFormat: Text.PlainText
            objectName: card.objectName + ".value"
            text: card.value
            font.family: Theme.fontFamily
            font.pixelSize: 22
            font.weight: Font.DemiBold
            font.letterSpacing: -0.2
            color: Theme.ink
        }
    }
    PressArea {
        anchors.fill: parent
        accessibleName: card.title
        Accessible.description: card.value
        KeyGroup.isCurrent: card.isActive
        focusRadius: 18
        onClicked: card.clicked()
    }
}
