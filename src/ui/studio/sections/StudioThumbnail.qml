import QtQuick
import Quenterbloom
import Quenterbloom.Native

// A sticker image's thumbnail, fitted; until it is there, or when it cannot be read, a veiled tile
// with the photo symbol.
Item {
    id: thumbnail
    property string source
    property int maxPixel: 84
    property real placeholderRadius: 12
    property int symbolPixelSize: 14

    Image {
        id: image
        anchors.fill: parent
        asynchronous: true
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(thumbnail.maxPixel, thumbnail.maxPixel)
        source: thumbnail.source
        smooth: true
        mipmap: true
    }
    Rectangle {
        objectName: "thumbnailPlaceholder"
        anchors.fill: parent
        visible: image.status !== Image.Ready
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
