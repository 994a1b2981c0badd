import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The linear editor: the distribution bar with a percentage per segment, then the stop chips with
// the swap button, and the featured-palette button.
Column {
    id: editor
    required property QtObject session
    required property color accent
    signal useFeaturedPalette

    spacing: 12

    Column {
        width: parent.width
        spacing: 8
        Text {
            textFormat: Text.PlainText
            text: editor.session.texts.distribution
            font: Theme.typography.overlineCaps
            color: Theme.inkSoft
        }
        GradientDistributionBar {
            objectName: "distributionBar"
            width: parent.width
            session: editor.session
        }
        Row {
            spacing: 8
            Repeater {
                model: editor.session.segments
                Item {
                    objectName: "segmentPercent" + index
                    required property var modelData
                    required property int index
                    implicitWidth: percent.implicitWidth + 20
                    implicitHeight: percent.implicitHeight + 12
                    OutlinedShape {
                        anchors.fill: parent
                        capsule: true
                        fill: Theme.faded(Theme.surfaceTop, 0.82)
                        outline: Theme.faded(Theme.lineSoft, 0.82)
                    }
                    Text {
                        id: percent
                        textFormat: Text.PlainText
                        objectName: "segmentText"
                        anchors.centerIn: parent
                        text: modelData.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                        font.weight: Font.Medium
                        color: Theme.inkSoft
                    }
                }
            }
        }
    }

    Column {
        width: parent.width
        spacing: 8
        Text {
            textFormat: Text.PlainText
            text: editor.session.slotGroupTitle
            font: Theme.typography.overlineCaps
            color: Theme.inkSoft
        }
        GradientHintStrip {
            objectName: "replaceHint"
            width: parent.width
            capsule: false
            symbol: "hand.tap"
            accent: editor.accent
            text: editor.session.replaceHint
        }
        Row {
            KeyGroup.isGroup: true
            spacing: 8
            Repeater {
                // By count: a choice changes the stops, not how many, so the chips (and the keyboard
                // focus on one) stay.
                model: editor.session.stops.length
                GradientStopChip {
                    objectName: "stopChip" + index
                    required property int index
                    stop: editor.session.stops[index]
                    editingText: editor.session.texts.editing
                    onClicked: editor.session.selectedStopIndex = index
                }
            }
            Item {
                objectName: "swapButton"
                KeyGroup.isApart: true
                width: 70
                height: swapColumn.implicitHeight
                anchors.verticalCenter: parent.verticalCenter
                Column {
                    id: swapColumn
                    width: parent.width
                    spacing: 8
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 34
                        height: 34
                        radius: 17
                        color: Qt.rgba(1, 1, 1, 0.68)
                        border.width: 1
                        border.color: Theme.faded(Theme.lineSoft, 0.86)
                        SymbolText {
                            anchors.centerIn: parent
                            symbol: "arrow.left.arrow.right"
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                            color: Theme.ink
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        width: parent.width
                        text: editor.session.swapTitle
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                        color: Theme.inkSoft
                    }
                }
                PressArea {
                    anchors.fill: parent
                    accessibleName: editor.session.swapTitle
                    focusRadius: 12
                    onClicked: editor.session.swap()
                }
            }
        }
        PrimaryButton {
            objectName: "featuredPaletteButton"
            title: editor.session.texts.useFeaturedPalette
            symbol: "square.stack.3d.up"
            color: editor.accent
            onClicked: editor.useFeaturedPalette()
        }
    }
}
