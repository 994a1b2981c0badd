import QtQuick
import Quenterbloom

// One row of the account form: a symbol and the row's input on a light rounded field. A click
// anywhere in the row, outside the input too, puts the focus into that row.
Item {
    id: row
    property string symbol
    // The row's input holds the keyboard focus: the focus ring surrounds the whole row.
    property bool showsFocus: false
    default property alias content: slot.data
    signal focusRequested

    height: 56

    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 16
        fill: Qt.rgba(1, 1, 1, 0.64)
        outline: Theme.faded(Theme.lineStrong, 0.38)
    }
    FocusRing {
        visible: row.showsFocus
        controlRadius: 16
    }
    MouseArea {
        anchors.fill: parent
        onClicked: row.focusRequested()
    }
    SymbolText {
        id: icon
        x: 13
        width: 18
        anchors.verticalCenter: parent.verticalCenter
        symbol: row.symbol
        font.pixelSize: 15
        color: Theme.faded(Theme.inkSoft, 0.82)
    }
    Item {
        id: slot
        x: icon.x + icon.width + 10
        width: parent.width - x - 13
        height: parent.height
    }
}
