import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The diffuse editor: the bloom chips (which bloom the next colour replaces) with the featured-palette
// button, then one size slider per bloom. A slider writes the session's draft while it moves and
// commits on release.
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
            text: editor.session.texts.colorBlooms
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
        Flow {
            KeyGroup.isGroup: true
            width: parent.width
            spacing: 8
            Repeater {
                // By count: a choice changes the stops, not how many, so the chips (and the keyboard
                // focus on one) stay.
                model: editor.session.stops.length
                GradientStopChip {
                    objectName: "bloomChip" + index
                    required property int index
                    stop: editor.session.stops[index]
                    editingText: editor.session.texts.editing
                    onClicked: editor.session.selectedStopIndex = index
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

    Column {
        width: parent.width
        spacing: 8
        Text {
            textFormat: Text.PlainText
            text: editor.session.texts.bloomSize
            font: Theme.typography.overlineCaps
            color: Theme.inkSoft
        }
        Repeater {
            // By count, so a drag that changes the values keeps the rows (and the slider's grab).
            model: editor.session.blooms.length
            Item {
                id: row
                objectName: "bloomRow" + index
                required property int index
                readonly property var modelData: editor.session.blooms[index] || ({})
                width: editor.width
                implicitHeight: rowColumn.implicitHeight + 20
                OutlinedShape {
                    anchors.fill: parent
                    cornerRadius: 14
                    fill: Theme.faded(Theme.surfaceTop, 0.78)
                    outline: Theme.faded(Theme.lineSoft, 0.84)
                }
                Column {
                    id: rowColumn
                    x: 10
                    y: 10
                    width: parent.width - 20
                    spacing: 6
                    Item {
                        width: parent.width
                        height: Math.max(bloomTitle.implicitHeight, 12)
                        Row {
                            spacing: 8
                            anchors.verticalCenter: parent.verticalCenter
                            Rectangle {
                                width: 12
                                height: 12
                                radius: 6
                                anchors.verticalCenter: parent.verticalCenter
                                color: row.modelData.color
                                border.width: 1
                                border.color: Qt.rgba(1, 1, 1, 0.82)
                            }
                            Text {
                                id: bloomTitle
                                textFormat: Text.PlainText
                                text: row.modelData.title
                                font.family: Theme.fontFamily
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                                color: Theme.ink
                            }
                            Text {
                                textFormat: Text.PlainText
                                anchors.verticalCenter: parent.verticalCenter
                                text: row.modelData.hexText
                                font.family: Theme.fontFamily
                                font.pixelSize: 11
                                font.weight: Font.Medium
                                color: Theme.inkSoft
                            }
                        }
                        Text {
                            textFormat: Text.PlainText
                            objectName: "bloomPercent"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.modelData.percentText
                            font.family: Theme.fontFamily
                            font.pixelSize: 11
                            font.weight: Font.DemiBold
                            color: Theme.inkSoft
                        }
                    }
                    BloomSizeSlider {
                        objectName: "bloomSlider" + row.index
                        width: parent.width
                        value: row.modelData.spread
                        tint: row.modelData.color
                        onMoved: value => editor.session.updateDraftSpread(row.index, value)
                        onEditingFinished: editor.session.commitSpread(row.index)
                    }
                }
            }
        }
    }
}
