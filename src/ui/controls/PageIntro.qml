import QtQuick
import Quenterbloom

// Opens a page: an upper-cased eyebrow, the page title and the introductory copy.
Column {
    id: intro
    property string eyebrow
    property string title
    property string copy

    spacing: 5
    Text {
        textFormat: Text.PlainText
        width: parent.width
        wrapMode: Text.Wrap
        text: intro.eyebrow
        font: Theme.typography.overlineCaps
        color: Theme.inkSoft
    }
    Text {
        Accessible.role: Accessible.Heading
        textFormat: Text.PlainText
        width: parent.width
        wrapMode: Text.Wrap
        text: intro.title
        font.family: Theme.typography.pageTitle.family
        font.pixelSize: Theme.typography.pageTitle.pixelSize
        font.weight: Theme.typography.pageTitle.weight
        font.letterSpacing: -0.35
        color: Theme.ink
    }
    Text {
        textFormat: Text.PlainText
        width: parent.width
        wrapMode: Text.Wrap
        text: intro.copy
        font: Theme.typography.body
        lineHeightMode: Text.FixedHeight
        lineHeight: Math.ceil(font.pixelSize * 1.25) + 5
        color: Theme.inkSoft
    }
}
