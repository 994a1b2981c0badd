import QtQuick
import Quenterbloom.Native

// The thumbnail of a picture file at a requested pixel size, with the caller's placeholder (the
// children) shown while there is no picture. A cached thumbnail shows in the first frame.
Item {
    id: root

    // Absolute file path; empty shows only the placeholder.
    property string path
    property real maxPixel: 64
    // EmojiThumbnail.Fit or EmojiThumbnail.Fill.
    property int contentMode: EmojiThumbnail.Fit
    readonly property bool hasImage: picture.hasImage
    readonly property string cacheKey: picture.cacheKey
    default property alias placeholder: placeholderLayer.data

    signal thumbnailLoaded(string key)

    Item {
        id: placeholderLayer
        objectName: "thumbnailPlaceholder"
        anchors.fill: parent
        visible: !picture.hasImage
    }

    EmojiThumbnail {
        id: picture
        objectName: "thumbnailPicture"
        anchors.fill: parent
        path: root.path
        maxPixel: root.maxPixel
        contentMode: root.contentMode
        onThumbnailLoaded: key => root.thumbnailLoaded(key)
    }
}
