import QtQuick
import Quenterbloom

// The title and copy heading a Style Studio panel.
Column {
    id: header
    property string title
    property string copy

    spacing: 6
    Text {
        width: parent.width
        wrapMode: Text.Wrap
        text: header.title
        font.family: Theme.fontFamily
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: Theme.ink
    }
    Text {
        width: parent.width
        wrapMode: Text.Wrap
        text: header.copy
        font: Theme.typography.detail
        lineHeightMode: Text.FixedHeight
        lineHeight: Math.ceil(font.pixelSize * 1.25) + 4
        color: Theme.inkSoft
    }
}
