import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The application stage: the live preview of what goes on folders, the folder drop target and the
// click area that opens the folder chooser, over a soft backdrop whose glow and dashed outline light
// up in the accent while a drag with files hovers.
Item {
    id: stage
    required property QtObject appModel
    required property QtObject shell
    required property QtObject presenter

    readonly property QtObject workbench: appModel.homeWorkbench
    readonly property color accent: workbench.accentColor
    readonly property bool targeted: appModel.isDropTargeted

    // The column's height without its flexible space, which takes whatever the stage has beyond it.
    readonly property real naturalColumnHeight: titleRow.height + preview.height + strip.height + 1 + hintRow.height
                                                + modeSwitch.implicitHeight + 6 * column.spacing
    implicitHeight: Math.max(206, naturalColumnHeight + 14 + 10)

    // Backdrop.
    PaintedShape {
        anchors.fill: parent
        cornerRadius: 28
        fillColors: [Theme.faded(Theme.surfaceTop, 0.98), Theme.faded(Theme.insetTop, 0.96),
                     Theme.faded(Theme.insetBottom, 0.90)]
    }
    Item {
        anchors.fill: parent
        clip: true
        PaintedShape {
            objectName: "stageGlow"
            ellipse: true
            width: 340
            height: 218
            x: (stage.width - width) / 2
            y: (stage.height - height) / 2 + 6
            gradient: "radial"
            radialRadius: 168
            focalRadius: 18
            fillColors: [Theme.faded(stage.accent, stage.targeted ? 0.22 : 0.14), Theme.faded(stage.accent, 0.06),
                         "transparent"]
        }
        PaintedShape {
            ellipse: true
            width: 240
            height: 126
            x: (stage.width - width) / 2
            y: (stage.height - height) / 2 - 30
            gradient: "vertical"
            fillColors: [Qt.rgba(1, 1, 1, 0.26), Qt.rgba(1, 1, 1, 0.08), "transparent"]
        }
    }
    // Drop outline, 10 inside the edge.
    PaintedShape {
        objectName: "dropOutline"
        x: 10
        y: 10
        width: stage.width - 20
        height: stage.height - 20
        cornerRadius: 28
        dashLength: 8
        gapLength: 8
        strokeWidth: stage.targeted ? 1.7 : 1
        strokeColor: stage.targeted ? Theme.faded(stage.accent, 0.42) : Theme.faded(Theme.line, 0.64)
    }

    // Only drags that carry file locations light the stage; anything else is left to the model's
    // "no valid folders" answer when dropped.
    FolderDropArea {
        objectName: "stageDropArea"
        anchors.fill: parent
        appModel: stage.appModel
    }

    Column {
        id: column
        x: 14
        y: 14
        width: stage.width - 28
        height: stage.height - 14 - 10
        spacing: 6

        Item {
            id: titleRow
            width: parent.width
            height: Math.max(stageTitle.implicitHeight, language.implicitHeight)
            Text {
                id: stageTitle
                textFormat: Text.PlainText
                Accessible.role: Accessible.Heading
                objectName: "stageTitle"
                text: stage.presenter.stageTitle
                font.family: Theme.typography.overline.family
                font.capitalization: Font.AllUppercase
                font.pixelSize: Theme.typography.overline.pixelSize
                font.weight: Theme.typography.overline.weight
                font.letterSpacing: 0.35
                color: Theme.inkSoft
            }
            LanguagePreferenceControl {
                id: language
                anchors.right: parent.right
                appModel: stage.appModel
                setup: stage.shell.regionSetup
                isCompact: true
                entryNamePrefix: "stageLanguage."
            }
        }

        Item {
            id: preview
            objectName: "stagePreview"
            width: parent.width
            height: 148
            PaintedShape {
                ellipse: true
                width: 202
                height: 118
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 12
                gradient: "radial"
                radialRadius: 101
                fillColors: [Theme.faded(stage.accent, 0.16), "transparent"]
            }
            PaintedShape {
                ellipse: true
                width: 154
                height: 78
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -30
                gradient: "radial"
                radialRadius: 77
                fillColors: [Qt.rgba(1, 1, 1, 0.18), "transparent"]
            }
            RenderedImage {
                objectName: "stageImage"
                readonly property string identity: stage.presenter.stageImageIdentity
                width: parent.width
                height: 140
                anchors.verticalCenter: parent.verticalCenter
                image: stage.presenter.stageImage
            }
            PressArea {
                objectName: "stageClickArea"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                accessibleName: stage.presenter.stageHint
                focusRadius: 18
                onClicked: stage.appModel.applyCurrentStyleToFolder()
            }
        }

        StageQuickPaletteStrip {
            id: strip
            objectName: "stageQuickPaletteStrip"
            width: parent.width
            appModel: stage.appModel
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.faded(Theme.line, 0.42)
        }

        Item {
            id: hintRow
            width: parent.width
            height: Math.max(hint.implicitHeight, modeLabel.height)
            Text {
                id: hint
                textFormat: Text.PlainText
                objectName: "stageHint"
                width: parent.width - modeLabel.width - 12
                text: stage.presenter.stageHint
                // The stage's button above says it.
                Accessible.ignored: true
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: 11
                lineHeightMode: Text.FixedHeight
                lineHeight: 14
                color: Theme.inkSoft
            }
            Row {
                id: modeLabel
                anchors.right: parent.right
                spacing: 4
                SymbolText {
                    symbol: stage.presenter.stageModeSymbol
                    font.pixelSize: 12
                    color: Theme.inkSoft
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "stageModeLabel"
                    text: stage.presenter.stageModeLabel
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    font.weight: Font.Medium
                    color: Theme.inkSoft
                }
            }
        }

        Item {
            width: parent.width
            height: Math.max(0, column.height - stage.naturalColumnHeight)
        }

        WorkbenchModeSwitch {
            id: modeSwitch
            objectName: "workbenchModeSwitch"
            width: parent.width
            appModel: stage.appModel
        }
    }
}
