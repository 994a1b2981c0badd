import QtQuick
import Quenterbloom

// Heads the Style Studio's older panels: a title and a line of copy under it.
Column {
    id: header
    property string title
    property string copy

    width: parent ? parent.width : implicitWidth
    spacing: 6

    Text {
        textFormat: Text.PlainText
        Accessible.role: Accessible.Heading
        objectName: "legacyPanelTitle"
        width: parent.width
        text: header.title
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: Theme.ink
    }
    FontMetrics {
        id: copyMetrics
        font: Theme.typography.detail
    }
    Text {
        textFormat: Text.PlainText
        objectName: "legacyPanelCopy"
        width: parent.width
        visible: header.copy !== ""
        text: header.copy
        wrapMode: Text.WordWrap
        font: Theme.typography.detail
        lineHeightMode: Text.FixedHeight
        lineHeight: copyMetrics.height + 4
        color: Theme.inkSoft
    }
}
