import QtQuick
import Quenterbloom

// The heading of a Style Studio section: its title, the small overline under it and, when given, a
// line of explanation.
Column {
    id: heading
    property string title
    property string overline
    property bool overlineInCapitals: false
    property string copy

    spacing: 3

    Text {
        Accessible.role: Accessible.Heading
        textFormat: Text.PlainText
        objectName: "sectionHeadingTitle"
        width: heading.width
        text: heading.title
        font: Theme.typography.sectionTitle
        color: Theme.ink
        elide: Text.ElideRight
    }
    Text {
        textFormat: Text.PlainText
        width: heading.width
        text: heading.overline
        font.family: Theme.typography.overline.family
        font.capitalization: heading.overlineInCapitals ? Font.AllUppercase : Font.MixedCase
        font.pixelSize: Theme.typography.overline.pixelSize
        font.weight: Theme.typography.overline.weight
        font.letterSpacing: 0.3
        color: Theme.inkSoft
        elide: Text.ElideRight
    }
    Text {
        textFormat: Text.PlainText
        visible: heading.copy !== ""
        width: heading.width
        topPadding: 2
        text: heading.copy
        wrapMode: Text.Wrap
        font: Theme.typography.body
        lineHeightMode: Text.FixedHeight
        lineHeight: font.pixelSize + 8
        color: Theme.inkSoft
    }
}
