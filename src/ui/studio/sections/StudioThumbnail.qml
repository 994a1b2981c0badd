import QtQuick
import Quenterbloom
import Quenterbloom.Native

// A sticker image's thumbnail, fitted; until it is there, or when it cannot be read, a veiled tile
// with the photo symbol.
EmojiThumbnailView {
    id: thumbnail
    property real placeholderRadius: 12
    property int symbolPixelSize: 14

    maxPixel: 84
    contentMode: EmojiThumbnail.Fit

    Rectangle {
        anchors.fill: parent
        radius: thumbnail.placeholderRadius
        color: Theme.veil
        SymbolText {
            anchors.centerIn: parent
            symbol: "photo"
            font.pixelSize: thumbnail.symbolPixelSize
            font.weight: Font.DemiBold
            color: Theme.inkSoft
        }
    }
}
