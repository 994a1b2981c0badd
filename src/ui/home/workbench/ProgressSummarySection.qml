import QtQuick
import Quenterbloom
import Quenterbloom.Native

// A small titled block of navigation cards in an adaptive grid (as many columns of 154 to 220 as
// fit), with an optional footnote. It shows what it is given and reports the tapped card's id.
Item {
    id: section
    property string title
    property string copy
    property string footnote
    property var items: []
    property real columnMinimum: 154
    property real columnMaximum: 220
    property real columnSpacing: 8
    signal selected(string destination)

    implicitWidth: 340
    implicitHeight: column.implicitHeight + 2

    Column {
        id: column
        y: 1
        width: section.width
        spacing: 6
        Column {
            width: parent.width
            spacing: 3
            Text {
                textFormat: Text.PlainText
                width: parent.width
                Accessible.role: Accessible.Heading
                objectName: "progressTitle"
                text: section.title
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Theme.ink
            }
            Text {
                textFormat: Text.PlainText
                objectName: "progressCopy"
                width: parent.width
                text: section.copy
                wrapMode: Text.Wrap
                lineHeightMode: Text.FixedHeight
                lineHeight: Math.ceil(font.pixelSize * 1.25) + 2
                font.family: Theme.fontFamily
                font.pixelSize: 11
                font.weight: Font.Medium
                color: Theme.inkSoft
            }
        }
        Grid {
            id: cards
            objectName: "progressCardGrid"
            KeyGroup.isGroup: true
            readonly property real cellWidth: WorkbenchGeometry.columnWidth(width, section.columnMinimum,
                                                                           section.columnMaximum, section.columnSpacing,
                                                                           section.items.length)
            width: parent.width
            columns: WorkbenchGeometry.columnCount(width, section.columnMinimum, section.columnSpacing,
                                                   section.items.length)
            columnSpacing: section.columnSpacing
            rowSpacing: 7
            Repeater {
                model: section.items
                ProgressNavigationCard {
                    required property var modelData
                    objectName: "progressCard." + modelData.id
                    width: cards.cellWidth
                    title: modelData.title
                    value: modelData.value
                    symbol: modelData.symbol
                    action: modelData.action ?? ""
                    onClicked: section.selected(modelData.id)
                }
            }
        }
        Row {
            objectName: "progressFootnote"
            visible: section.footnote !== ""
            width: parent.width
            spacing: 8
            SymbolText {
                id: footSymbol
                topPadding: 1
                symbol: "arrow.turn.down.right"
                font.pixelSize: 11
                color: Theme.champagne
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width - footSymbol.width - 8
                text: section.footnote
                wrapMode: Text.Wrap
                lineHeightMode: Text.FixedHeight
                lineHeight: Math.ceil(font.pixelSize * 1.25) + 4
                font.family: Theme.fontFamily
                font.pixelSize: 11
                font.weight: Font.Medium
                color: Theme.inkSoft
            }
        }
    }
}
