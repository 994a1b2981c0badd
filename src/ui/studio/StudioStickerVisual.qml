import QtQuick
import Quenterbloom

// A sticker's picture fitted into the item, or its emoji when there is no readable picture.
Item {
    id: visual
    required property var sticker
    required property real side

    readonly property bool showsImage: (sticker.imageSource || "") !== "" && picture.status !== Image.Error
    // Colour emoji glyphs are drawn at most this large and scaled up beyond it.
    readonly property real emojiRasterLimit: 128
    readonly property real emojiPixelSize: Math.max(1, (sticker.scale || 0) * side * 0.82)

    Image {
        id: picture
        anchors.fill: parent
        source: visual.sticker.imageSource || ""
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        smooth: true
        visible: visual.showsImage
    }
    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        visible: !visual.showsImage && (visual.sticker.systemEmoji || "") !== ""
        text: visual.sticker.systemEmoji || ""
        font.pixelSize: Math.min(visual.emojiPixelSize, visual.emojiRasterLimit)
        scale: visual.emojiPixelSize / font.pixelSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
