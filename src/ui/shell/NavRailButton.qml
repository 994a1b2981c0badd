import QtQuick
import Quenterbloom

// One rail entry: a tile with the page's symbol above its caption.
Item {
    id: button
    property string glyph
    property string title
    property bool active
    signal clicked

    width: 68
    height: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 7
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 38
            height: 38
            radius: 14
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: button.active ? Theme.faded(Theme.blushSoft, 0.88) : Theme.faded(Theme.surfaceTop, 0.78)
                }
                GradientStop {
                    position: 1
                    color: button.active ? Theme.faded(Theme.champagneSoft, 0.8)
                                         : Theme.faded(Theme.surfaceBottom, 0.74)
                }
            }
            border.width: 1
            border.color: button.active ? Theme.faded(Theme.blush, 0.3) : Theme.faded(Theme.lineSoft, 0.82)
            SymbolText {
                anchors.centerIn: parent
                objectName: "railSymbol"
                glyph: button.glyph
                font.pixelSize: 15
                color: button.active ? Theme.blush : Theme.inkSoft
            }
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: button.title
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: 11
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            elide: Text.ElideRight
            color: button.active ? Theme.ink : Theme.inkSoft
        }
    }
    PressArea {
        anchors.fill: parent
        accessibleName: button.title
        // A page tab, selected while its page is open: AT-SPI carries no checkable state, so a checked
        // push button would not be heard as one of several.
        accessibleRole: Accessible.PageTab
        Accessible.selectable: true
        Accessible.selected: button.active
        focusRadius: 14
        onClicked: button.clicked()
    }
}
