import QtQuick
import Quenterbloom

// The workbench's title and subtitle beside the card of the colour in force (below it when the row
// would not fit); a click on the card opens the colour panel on the colour the workbench edits.
Item {
    id: header
    required property QtObject appModel
    readonly property QtObject workbench: appModel.homeWorkbench

    readonly property real cardWidth: Math.min(220, accentCard.implicitWidth)
    readonly property bool fitsInRow: copy.naturalWidth + 8 + cardWidth <= width
    implicitHeight: fitsInRow ? Math.max(copy.height, accentCard.height) : copy.height + 8 + accentCard.height

    Column {
        id: copy
        readonly property real naturalWidth: Math.max(titleText.implicitWidth, subtitleText.implicitWidth)
        width: header.fitsInRow ? header.width - header.cardWidth - 10 : header.width
        spacing: 3
        Text {
            id: titleText
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            objectName: "workbenchTitle"
            width: parent.width
            text: header.workbench.title
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Theme.ink
        }
        Text {
            id: subtitleText
            textFormat: Text.PlainText
            objectName: "workbenchSubtitle"
            width: parent.width
            text: header.workbench.subtitle
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: 11
            font.weight: Font.Medium
            lineHeightMode: Text.FixedHeight
            lineHeight: 16
            color: Theme.faded(Theme.inkSoft, 0.82)
        }
    }
    Item {
        objectName: "accentCardButton"
        x: header.fitsInRow ? header.width - width : 0
        y: header.fitsInRow ? 0 : copy.height + 8
        width: header.cardWidth
        height: accentCard.height
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: header.workbench.openColorPanel()
        }
        SelectedColorCard {
            id: accentCard
            width: parent.width
            appModel: header.appModel
        }
    }
}
