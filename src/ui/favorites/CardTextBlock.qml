import QtQuick
import Quenterbloom

// A card's text lines beside a chevron: the first in the card title font, the rest as overlines.
Item {
    id: block
    default property alias lines: linesColumn.data

    implicitHeight: Math.max(linesColumn.implicitHeight, chevron.implicitHeight + 2)

    Column {
        id: linesColumn
        width: parent.width - chevron.width - 8
        spacing: 3
    }
    SymbolText {
        id: chevron
        anchors.right: parent.right
        y: 2
        symbol: "chevron.right"
        font.pixelSize: 11
        font.weight: Font.Bold
        color: Theme.faded(Theme.inkSoft, 0.5)
    }
}
