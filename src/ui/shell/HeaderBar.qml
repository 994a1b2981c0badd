import QtQuick
import Quenterbloom
import Quenterbloom.Native
import QtQuick.Layouts

// Title block, the outcome of the last action (on every page but home), the way home, the account
// button with the update dot, the page title, the colour pip and the application menu.
Item {
    id: header
    required property QtObject appModel
    required property QtObject shell
    required property QtObject updates
    readonly property Item menuAnchor: menuButton
    // From the header's top to the window's foot: how far a result unfolded to be read whole reaches.
    property real unfoldedRoom: 400
    signal menuRequested

    implicitHeight: row.implicitHeight + 24
    // Above the page, for the status to grow down over it.
    z: 1

    SurfaceBackground {
        anchors.fill: parent
        cornerRadius: 30
        prominence: "rail"
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 10

        Column {
            spacing: 3
            Text {
                Accessible.role: Accessible.Heading
                textFormat: Text.PlainText
                objectName: "appTitle"
                text: header.shell.appTitle
                font.family: Theme.typography.appTitle.family
                font.pixelSize: Theme.typography.appTitle.pixelSize
                font.weight: Theme.typography.appTitle.weight
                font.letterSpacing: -0.25
                color: Theme.ink
            }
            Text {
                textFormat: Text.PlainText
                objectName: "appSubtitle"
                text: header.shell.appSubtitle
                font: Theme.typography.overline
                color: Theme.inkSoft
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumWidth: 18
            HeaderStatus {
                objectName: "headerStatus"
                // Home tells the outcome in its subtitle.
                shown: !header.shell.isHome
                message: header.appModel.statusMessage
                serial: header.appModel.statusSerial
                kept: header.appModel.isStatusKept
                usesChinese: header.appModel.usesChinese
                // The row and most of the header's margins above and below it; unfolded, down to the
                // window's foot.
                roomHeight: parent.height + 2 * (row.anchors.topMargin - 4)
                unfoldedRoom: header.unfoldedRoom
                x: 18
                width: Math.max(0, parent.width - 36)
                height: implicitHeight
                y: ShellGeometry.statusTop(parent.height, implicitHeight, roomHeight)
                onDismissRequested: header.appModel.dismissStatus()
                onCameIn: header.appModel.statusShown(serial)
            }
        }

        CompactButton {
            objectName: "homeButton"
            visible: !header.shell.isHome
            title: header.shell.homeButtonTitle
            glyph: header.shell.homeButtonGlyph
            onClicked: header.shell.goHome()
        }

        CompactButton {
            id: accountButton
            objectName: "accountButton"
            title: header.shell.accountEntryTitle
            glyph: header.shell.accountGlyph
            maximumTitleWidth: header.shell.hasAccountEmail ? 210 : -1
            onClicked: header.shell.openAccount()

            UpdateNotificationDot {
                objectName: "updateDot"
                visible: header.updates.hasAvailableUpdate
                // On the label's top-trailing corner, moved 7 out and 7 up.
                x: parent.width - accountButton.horizontalPadding + 7 - width
                y: accountButton.verticalPadding - 7
            }
        }

        Rectangle {
            objectName: "pageTitleCapsule"
            implicitWidth: pageTitle.implicitWidth + 24
            implicitHeight: pageTitle.implicitHeight + 16
            radius: height / 2
            color: Theme.faded(Theme.surfaceTop, 0.85)
            border.width: 1
            border.color: Theme.lineSoft
            Text {
                id: pageTitle
                textFormat: Text.PlainText
                objectName: "pageTitle"
                anchors.centerIn: parent
                text: header.shell.currentPageTitle
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.Bold
                color: Theme.ink
            }
        }

        Rectangle {
            objectName: "colorPip"
            implicitWidth: 42
            implicitHeight: 42
            radius: 18
            color: header.shell.pipBackdropColor
            Rectangle {
                anchors.centerIn: parent
                width: 20
                height: 20
                radius: 10
                color: Qt.rgba(1, 1, 1, 0.62)
                Rectangle {
                    objectName: "colorPipSolid"
                    anchors.fill: parent
                    visible: !header.shell.pipShowsGradient
                    radius: 10
                    color: header.shell.pipColor
                }
                GradientPreviewFill {
                    objectName: "colorPipGradient"
                    anchors.fill: parent
                    visible: header.shell.pipShowsGradient
                    kind: "compact"
                    cornerRadius: 10
                    configuration: header.shell.pipGradient
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    color: "transparent"
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.78)
                }
            }
        }

        CompactButton {
            id: menuButton
            objectName: "menuButton"
            glyph: header.shell.menuGlyph
            accessibleName: ControlNames.menu(header.appModel.usesChinese)
            implicitWidth: 36
            onClicked: header.menuRequested()
        }
    }
}
