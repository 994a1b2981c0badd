import QtQuick
import Quenterbloom

// One choice of a toolbar group; clicking the chosen one runs its action again.
Item {
    id: chip
    property string title
    property bool isSelected: false
    signal clicked

    implicitWidth: Math.max(52, label.implicitWidth + 20)
    implicitHeight: label.implicitHeight + 16

    Rectangle {
        anchors.fill: parent
        radius: 10
        border.width: 1
        border.color: chip.isSelected ? Theme.faded(Theme.blush, 0.28) : Theme.faded(Theme.lineSoft, 0.84)
        gradient: Gradient {
            GradientStop { position: 0; color: chip.isSelected ? Theme.faded(Theme.blushSoft, 0.92) : Theme.faded(Theme.surfaceTop, 0.82) }
            GradientStop { position: 1; color: chip.isSelected ? Theme.faded(Theme.champagneSoft, 0.84) : Theme.faded(Theme.surfaceBottom, 0.7) }
        }
    }
    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: chip.title
        font.family: Theme.fontFamily
        font.pixelSize: 12
        font.weight: Font.DemiBold
        color: chip.isSelected ? Theme.ink : Theme.inkSoft
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        width: Math.min(implicitWidth, chip.width - 20)
        horizontalAlignment: Text.AlignHCenter
    }
    PressArea {
        anchors.fill: parent
        accessibleName: chip.title
        // One of its group's choices: which one is in force is heard.
        accessibleRole: Accessible.RadioButton
        Accessible.checkable: true
        Accessible.checked: chip.isSelected
        focusRadius: 10
        onClicked: chip.clicked()
    }
}
