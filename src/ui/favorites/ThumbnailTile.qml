import QtQuick
import Quenterbloom

// A picture's thumbnail, with a veiled placeholder and symbol while it loads or when it cannot.
Item {
    id: tile
    property string path
    property int maxPixel: 96
    property string placeholderSymbol: "photo"
    property int placeholderSymbolSize: 16

    EmojiThumbnailView {
        anchors.fill: parent
        path: tile.path
        maxPixel: tile.maxPixel
        OutlinedShape {
            anchors.fill: parent
            cornerRadius: 14
            fill: Theme.veil
            SymbolText {
                anchors.centerIn: parent
                symbol: tile.placeholderSymbol
                font.pixelSize: tile.placeholderSymbolSize
                font.weight: Font.DemiBold
                color: Theme.inkSoft
            }
        }
    }
}
