import QtQuick
import Quenterbloom
import Quenterbloom.Native

// Stand-in for the card naming the colour in force: a dot of the accent, the heading and the value.
Item {
    id: card
    required property QtObject appModel

    implicitWidth: Math.min(220, 12 + 26 + 8 + Math.max(heading.implicitWidth, value.implicitWidth) + 12)
    implicitHeight: 46

    HomePagePresenter {
        id: presenter
        appModel: card.appModel
    }
    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 14
        fill: Theme.faded(Theme.surfaceTop, 0.82)
        outline: Theme.faded(card.appModel.homeWorkbench.accentColor, 0.24)
    }
    Rectangle {
        id: dot
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 26
        radius: 13
        color: card.appModel.homeWorkbench.accentColor
        border.width: 1.5
        border.color: "white"
    }
    Column {
        x: dot.x + dot.width + 8
        width: card.width - x - 12
        anchors.verticalCenter: parent.verticalCenter
        Text {
            id: heading
            width: parent.width
            text: presenter.accentCardHeading
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 10
            color: Theme.inkSoft
        }
        Text {
            id: value
            width: parent.width
            text: presenter.accentCardValue
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Theme.ink
        }
    }
}
