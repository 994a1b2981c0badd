import QtQuick
import Quenterbloom

// Under the header of a character theme: its first icons as overlapping avatars and a label.
Item {
    id: banner
    property var iconPaths: []
    property string label

    implicitHeight: Math.max(30, labelText.implicitHeight) + 16

    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 16
        outline: Theme.faded(Theme.champagne, 0.16)
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.faded(Theme.champagneSoft, 0.28) }
            GradientStop { position: 1; color: Theme.faded(Theme.surfaceTop, 0.74) }
        }
    }
    Row {
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        Row {
            spacing: -8
            Repeater {
                model: banner.iconPaths
                Rectangle {
                    required property string modelData
                    width: 30
                    height: 30
                    radius: 15
                    color: Theme.faded(Theme.surfaceTop, 0.86)
                    clip: true
                    EmojiThumbnailView {
                        anchors.fill: parent
                        path: parent.modelData
                        maxPixel: 64
                        Rectangle {
                            anchors.fill: parent
                            radius: 15
                            color: Theme.veil
                            SymbolText {
                                anchors.centerIn: parent
                                symbol: "sparkles"
                                font.pixelSize: 11
                                font.weight: Font.DemiBold
                                color: Theme.inkSoft
                            }
                        }
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 15
                        color: "transparent"
                        border.width: 1.4
                        border.color: Theme.faded(Theme.surfaceTop, 0.92)
                    }
                }
            }
        }
        Text {
            id: labelText
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: banner.label
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.Bold
            color: Theme.ink
        }
    }
}
