import QtQuick
import Quenterbloom

// The editor column: header, current style, the sections and the history, scrolling vertically where
// the panel is shorter than its content.
Item {
    id: panel
    required property QtObject appModel
    required property QtObject presenter
    // The height that shows all of the content.
    readonly property real naturalHeight: scroller.contentHeight
    // The room kept at the panel's foot for the "more below" cue, so the cue never lies over the content.
    property real foot: cueHeight
    readonly property real cueHeight: scrollHint.fadeHeight

    StyleLegacySurfaceBackground {
        anchors.fill: parent
        cornerRadius: 26
        prominence: "rail"
    }
    Flickable {
        id: scroller
        objectName: "studio.editorScroller"
        anchors.fill: parent
        anchors.bottomMargin: panel.foot
        contentWidth: width
        contentHeight: column.implicitHeight + 32
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: 16
            y: 16
            width: scroller.width - 32
            spacing: 16

            Column {
                width: parent.width
                spacing: 8
                Text {
                    textFormat: Text.PlainText
                    objectName: "studio.eyebrow"
                    width: parent.width
                    text: panel.presenter.texts.eyebrow
                    font.family: Theme.fontFamily
                    font.capitalization: Font.AllUppercase
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: Theme.inkSoft
                }
                Text {
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.Heading
                    objectName: "studio.title"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: panel.presenter.texts.title
                    font.family: Theme.fontFamily
                    font.pixelSize: 31
                    font.weight: Font.Bold
                    font.letterSpacing: -0.4
                    color: Theme.ink
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: panel.presenter.texts.copy
                    font: Theme.typography.body
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.ceil(font.pixelSize * 1.25) + 5
                    color: Theme.inkSoft
                }
            }

            Item {
                objectName: "studio.overviewCard"
                width: parent.width
                implicitHeight: overview.implicitHeight + 28
                StyleLegacySurfaceBackground {
                    anchors.fill: parent
                    cornerRadius: 22
                    prominence: "inset"
                }
                Column {
                    id: overview
                    x: 14
                    y: 14
                    width: parent.width - 28
                    spacing: 12
                    StyleLegacyPanelHeader {
                        objectName: "studio.overviewHeader"
                        width: parent.width
                        title: panel.presenter.texts.currentStyle
                        copy: panel.presenter.overviewCopy
                    }
                    StudioStatusChips {
                        objectName: "studio.overviewChips"
                        width: parent.width
                        entries: panel.presenter.statusChips
                        accentColor: panel.appModel.styleDraftAccentColor
                        decorationOpacity: 0.24
                    }
                }
            }

            StudioColorSection {
                width: parent.width
                height: implicitHeight
                visible: implicitHeight > 0
                appModel: panel.appModel
            }
            StudioShapeSection {
                width: parent.width
                height: implicitHeight
                visible: implicitHeight > 0
                appModel: panel.appModel
            }
            StudioLayerSection {
                width: parent.width
                height: implicitHeight
                visible: implicitHeight > 0
                appModel: panel.appModel
            }

            StudioHistoryPanel {
                objectName: "studio.historyPanel"
                width: parent.width
                height: implicitHeight
                appModel: panel.appModel
                presenter: panel.presenter
            }
        }
    }
    ScrollHintOverlay {
        id: scrollHint
        objectName: "studio.editorScrollHint"
        anchors.fill: parent
        cornerRadius: 26
        flickable: scroller
        belowContent: true
    }

    ViewScrollBar {
        objectName: "studio.editorScrollBar"
        view: scroller
        accessibleName: panel.presenter.texts.title
        x: parent.width - width - 3
        y: 16
        height: parent.height - 32
    }
}
