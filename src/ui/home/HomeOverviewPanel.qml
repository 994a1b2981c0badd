import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The text side of the stage card: what a drop does now, the colour and mode chips, the two main
// actions and the reassurance that only the icon changes. Tighter in the
// side column than below the stage.
Column {
    id: panel
    required property QtObject appModel
    required property QtObject presenter
    property bool compactInSidePanel: true

    readonly property QtObject workbench: appModel.homeWorkbench
    readonly property bool c: compactInSidePanel

    spacing: c ? 8 : 14

    SectionHeader {
        width: panel.width
        title: panel.presenter.overviewTitle
        caption: panel.presenter.overviewCaption
        // The headline below is what the eye takes for the panel's title.
        titleIsHeading: false
    }

    Column {
        width: panel.width
        spacing: panel.c ? 5 : 8
        Text {
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            objectName: "homeHeadline"
            width: parent.width
            text: panel.appModel.headline
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: panel.c ? 21 : 27
            font.weight: Font.DemiBold
            font.letterSpacing: -0.45
            lineHeightMode: Text.FixedHeight
            lineHeight: font.pixelSize * 1.2 + (panel.c ? 2 : 4)
            color: Theme.ink
        }
        Text {
            id: subtitle
            textFormat: Text.PlainText
            objectName: "homeSubtitle"
            width: parent.width
            height: Math.max(implicitHeight, panel.c ? 32 : 42)
            text: panel.appModel.subtitle
            // Every line: the subtitle is also where an action's outcome is reported.
            wrapMode: Text.Wrap
            // Beside the close button of an outcome kept until it is closed.
            rightPadding: dismiss.visible ? dismiss.width + 6 : 0
            font: Theme.typography.body
            lineHeightMode: Text.FixedHeight
            lineHeight: 16 + (panel.c ? 4 : 5)
            color: Theme.inkSoft
            opacity: outcome.freshness
            // Read out as the text it shows; while it tells an outcome, the alert over it reads that.
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: outcome.message !== "" || outcome.shownMessage !== ""
            ResultAlert {
                id: outcome
                objectName: "homeStatusAlert"
                anchors.fill: parent
                message: panel.appModel.statusMessage
                serial: panel.appModel.statusSerial
                // In sight beside the control that brought it, which a page scrolled to may leave above.
                onCameIn: {
                    panel.appModel.statusShown(serial)
                    FocusReveal.revealAlongside(outcome, outcome.Window.activeFocusItem)
                }
            }
            RoundSymbolButton {
                id: dismiss
                objectName: "homeStatusDismiss"
                anchors.right: parent.right
                y: 1
                visible: outcome.visible && panel.appModel.isStatusKept
                symbol: "xmark"
                accessibleName: ControlNames.dismissResult(panel.appModel.usesChinese)
                onClicked: panel.appModel.dismissStatus()
            }
        }
    }

    Row {
        spacing: panel.c ? 6 : 8
        InfoChip {
            objectName: "colorChip"
            title: panel.presenter.colorChipTitle
            tint: panel.presenter.colorChipTint
        }
        InfoChip {
            objectName: "modeChip"
            title: panel.presenter.modeChipTitle
            tint: Theme[panel.presenter.modeChipTint]
        }
    }

    HomeActionButtons {
        width: panel.width
        spacing: panel.c ? 8 : 10
        appModel: panel.appModel
    }

    Row {
        width: panel.width
        spacing: 6
        SymbolText {
            id: safetySymbol
            symbol: panel.presenter.safetySymbol
            font.pixelSize: 13
            color: Theme.faded(Theme.inkSoft, 0.92)
        }
        Text {
            textFormat: Text.PlainText
            objectName: "safetyCopy"
            width: panel.width - safetySymbol.width - 6
            text: panel.presenter.safetyCopy
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: 11
            font.weight: Font.Medium
            lineHeightMode: Text.FixedHeight
            lineHeight: 16
            color: Theme.faded(Theme.inkSoft, 0.92)
        }
    }
}
