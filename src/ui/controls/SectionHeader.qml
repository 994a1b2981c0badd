import QtQuick
import Quenterbloom

// Labels a section or panel: an upper-cased title, an optional badge, an optional rule filling the
// rest of the line and an optional caption below. The title is the section's heading unless a
// larger text under it titles the section.
Column {
    id: header
    property string title
    property string detailText
    property string caption
    property bool showsRule: false
    property bool titleIsHeading: true

    width: parent ? parent.width : implicitWidth
    spacing: caption !== "" ? 5 : 0

    Row {
        id: titleRow
        width: parent.width
        spacing: 10
        Text {
            id: titleText
            Accessible.role: header.titleIsHeading ? Accessible.Heading : Accessible.StaticText
            textFormat: Text.PlainText
            objectName: header.titleIsHeading ? "sectionTitle" : "sectionOverline"
            anchors.verticalCenter: parent.verticalCenter
            text: header.title
            font.family: Theme.typography.overline.family
            font.capitalization: Font.AllUppercase
            font.pixelSize: Theme.typography.overline.pixelSize
            font.weight: Theme.typography.overline.weight
            font.letterSpacing: 0.4
            color: Theme.faded(Theme.inkSoft, 0.78)
        }
        Item {
            id: badge
            objectName: "sectionBadge"
            visible: header.detailText !== ""
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: badgeText.implicitWidth + 14
            implicitHeight: badgeText.implicitHeight + 6
            OutlinedShape {
                anchors.fill: parent
                capsule: true
                fill: Theme.faded(Theme.surfaceTop, 0.6)
                outline: Theme.faded(Theme.line, 0.34)
            }
            Text {
                id: badgeText
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: header.detailText
                font.family: Theme.fontFamily
                font.pixelSize: 9
                font.weight: Font.DemiBold
                color: Theme.faded(Theme.inkSoft, 0.68)
            }
        }
        Rectangle {
            objectName: "sectionRule"
            visible: header.showsRule
            anchors.verticalCenter: parent.verticalCenter
            height: 1
            width: Math.max(0, titleRow.width - x)
            color: Theme.faded(Theme.line, 0.42)
        }
    }
    Text {
        textFormat: Text.PlainText
        objectName: "sectionCaption"
        visible: header.caption !== ""
        width: parent.width
        text: header.caption
        wrapMode: Text.Wrap
        font: Theme.typography.detail
        lineHeightMode: Text.FixedHeight
        lineHeight: font.pixelSize + 3 + 3
        color: Theme.faded(Theme.inkSoft, 0.82)
    }
}
