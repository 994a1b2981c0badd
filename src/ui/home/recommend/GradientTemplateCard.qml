import QtQuick
import Quenterbloom
import Quenterbloom.Native

// One built-in gradient: style and title, a preview of the gradient, its colour dots and caption.
// A click loads it; the active card carries a check mark and a stronger outline.
Item {
    id: card
    required property QtObject appModel
    property var entry
    property bool diffuse: false
    signal clicked

    readonly property var look: RecommendationLook.templateCard(appModel, entry.configuration)
    readonly property color accent: look.accent || Theme.blush
    readonly property bool isActive: entry.isActive

    width: 196
    implicitHeight: column.implicitHeight + 20

    Rectangle {
        anchors.fill: parent
        radius: 14
        border.width: 1
        border.color: Theme.faded(card.accent, card.isActive ? 0.24 : 0.14)
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faded(card.accent, 0.12) }
            GradientStop { position: 0.5; color: Theme.faded(Theme.surfaceTop, 0.82) }
            GradientStop { position: 1; color: Theme.faded(Theme.surfaceBottom, 0.72) }
        }
    }
    Column {
        id: column
        x: 10
        y: 10
        width: card.width - 20
        spacing: 9
        Item {
            width: parent.width
            height: titles.implicitHeight
            Column {
                id: titles
                width: parent.width - (check.visible ? check.width + 8 : 0)
                spacing: 3
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: card.entry.style
                    elide: Text.ElideRight
                    font: Theme.typography.overlineCaps
                    color: Theme.inkSoft
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "templateTitle"
                    width: parent.width
                    text: card.entry.title
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Theme.ink
                }
            }
            SymbolText {
                id: check
                objectName: "activeMark"
                visible: card.isActive
                anchors.right: parent.right
                symbol: "checkmark.circle.fill"
                font.pixelSize: 14
                font.weight: Font.Bold
                color: "white"
            }
        }
        Item {
            width: parent.width
            height: card.diffuse ? 40 : 34
            GradientPreviewFill {
                anchors.fill: parent
                cornerRadius: 12
                kind: card.diffuse ? "template" : "general"
                configuration: card.entry.configuration
            }
            Rectangle {
                anchors.fill: parent
                radius: 12
                color: "transparent"
                border.width: card.isActive ? 2 : 1
                border.color: Qt.rgba(1, 1, 1, card.isActive ? 0.92 : 0.46)
            }
        }
        Item {
            id: dotsRow
            width: parent.width
            readonly property bool captionBeside: RecommendationLook.captionFitsBesideDots(width, dots.implicitWidth,
                                                                                          caption.implicitWidth)
            height: captionBeside ? Math.max(dots.implicitHeight, caption.implicitHeight)
                                  : dots.implicitHeight + 6 + caption.implicitHeight
            Row {
                id: dots
                spacing: 6
                y: dotsRow.captionBeside ? (parent.height - implicitHeight) / 2 : 0
                Repeater {
                    model: card.look.dots || []
                    Rectangle {
                        required property color modelData
                        width: 14
                        height: 14
                        radius: 7
                        color: modelData
                        border.width: 1
                        border.color: Qt.rgba(1, 1, 1, 0.78)
                    }
                }
            }
            Item {
                id: caption
                objectName: "templateCaption"
                // Beside the dots at the right end, or below them where it does not fit there.
                x: dotsRow.captionBeside ? parent.width - width : 0
                y: dotsRow.captionBeside ? (parent.height - height) / 2 : dots.implicitHeight + 6
                implicitWidth: captionText.implicitWidth + 16
                implicitHeight: captionText.implicitHeight + 10
                width: Math.min(implicitWidth, parent.width)
                height: implicitHeight
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Theme.faded(Theme.surfaceTop, 0.74)
                }
                Text {
                    id: captionText
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 16)
                    elide: Text.ElideRight
                    text: card.look.caption || ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                    color: Theme.inkSoft
                }
            }
        }
    }
    PressArea {
        anchors.fill: parent
        accessibleName: card.entry.title
        KeyGroup.isCurrent: card.isActive
        // Inside the edge: the row it scrolls in clips there.
        focusRadius: 14
        focusGap: -Theme.focusRingWidth
        onClicked: card.clicked()
    }
}
