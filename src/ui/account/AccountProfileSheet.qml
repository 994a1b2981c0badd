import QtQuick
import Quenterbloom

// The signed-in account: who it is, the stored details, the language (changed here) and the account
// country (shown only), the update state with its button, and signing out.
Item {
    id: dialog
    required property QtObject profile
    required property QtObject appModel
    required property QtObject shell
    required property QtObject updates
    readonly property real sheetCornerRadius: 28
    signal closeRequested
    signal signOutRequested
    signal checkForUpdatesRequested

    width: 720
    height: column.implicitHeight + 48
    Accessible.role: Accessible.Dialog
    Accessible.name: profile.title
    Accessible.description: profile.email

    AccountSheetBackground {
        anchors.fill: parent
        cornerRadius: dialog.sheetCornerRadius
        glowA: Qt.point(-230, -118)
        glowB: Qt.point(210, 130)
    }

    Column {
        id: column
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 18

        DialogWindowButtons {
            shell: dialog.shell
            onCloseRequested: dialog.closeRequested()
        }

        // Avatar, title and address, the signed-in badge at the far end.
        Item {
            width: parent.width
            height: 64
            Item {
                id: avatar
                width: 64
                height: 64
                OutlinedShape {
                    anchors.fill: parent
                    cornerRadius: 22
                    fill: Theme.faded(Theme.blushSoft, 0.4)
                    outline: Theme.faded(Theme.blush, 0.22)
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "profileInitial"
                    anchors.centerIn: parent
                    text: dialog.profile.accountInitial
                    font.family: Theme.fontFamily
                    font.pixelSize: 28
                    font.weight: Font.Bold
                    color: Theme.blush
                }
            }
            Column {
                x: avatar.width + 16
                width: badge.x - x - 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Text {
                    textFormat: Text.PlainText
                    objectName: "profileTitle"
                    text: dialog.profile.title
                    font.family: Theme.fontFamily
                    font.pixelSize: 24
                    font.weight: Font.Bold
                    color: Theme.ink
                }
                Text {
                    objectName: "profileEmail"
                    width: parent.width
                    text: dialog.profile.email
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: Theme.inkSoft
                }
            }
            Item {
                id: badge
                objectName: "profileSignedInBadge"
                width: badgeRow.implicitWidth + 22
                height: badgeRow.implicitHeight + 16
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                OutlinedShape {
                    anchors.fill: parent
                    capsule: true
                    fill: Theme.faded(Theme.systemGreen, 0.09)
                    outline: Theme.faded(Theme.systemGreen, 0.18)
                }
                Row {
                    id: badgeRow
                    anchors.centerIn: parent
                    spacing: 7
                    SymbolText {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "checkmark.circle.fill"
                        font.pixelSize: 15
                        color: Theme.systemGreen
                    }
                    Text {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: dialog.profile.signedInBadge
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: Theme.systemGreen
                    }
                }
            }
        }

        // The details card, as wide as its content and centred.
        Item {
            width: parent.width
            height: details.height
            ProfileCard {
                id: details
                objectName: "profileDetails"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, Math.max(detailsTitle.implicitWidth, emailRow.naturalWidth,
                                                       updatesRow.naturalWidth) + 36)
                contentHeight: detailsColumn.implicitHeight
                fillOpacity: 0.58
                outlineOpacity: 0.76
                Column {
                    id: detailsColumn
                    width: parent.width
                    spacing: 12
                    CardTitle {
                        id: detailsTitle
                        text: dialog.profile.detailsTitle
                    }
                    ProfileInfoRow {
                        id: emailRow
                        width: parent.width
                        symbol: "envelope"
                        title: dialog.profile.emailRowTitle
                        detail: dialog.profile.email
                    }
                    ProfileInfoRow {
                        id: updatesRow
                        objectName: "profileUpdatesRow"
                        width: parent.width
                        symbol: "bell.badge"
                        title: dialog.profile.updatesRowTitle
                        detail: dialog.profile.updatesRowDetail
                    }
                }
            }
        }

        ProfileCard {
            width: parent.width
            contentHeight: settingsColumn.implicitHeight
            Column {
                id: settingsColumn
                width: parent.width
                spacing: 12
                CardTitle { text: dialog.profile.preferencesTitle }
                Row {
                    width: parent.width
                    spacing: 16
                    Column {
                        width: (parent.width - parent.spacing) / 2
                        spacing: 7
                        ColumnCaption {
                            objectName: "profileLanguageCaption"
                            text: dialog.profile.languageCaption
                        }
                        LanguagePreferenceControl {
                            isCompact: true
                            appModel: dialog.appModel
                            setup: dialog.shell.regionSetup
                        }
                    }
                    Column {
                        width: (parent.width - parent.spacing) / 2
                        spacing: 7
                        ColumnCaption { text: dialog.profile.countryCaption }
                        Item {
                            objectName: "profileRegionCard"
                            width: parent.width
                            height: regionRow.implicitHeight + 16
                            OutlinedShape {
                                anchors.fill: parent
                                cornerRadius: 15
                                fill: Theme.faded(Theme.surfaceTop, 0.62)
                                outline: Theme.faded(Theme.lineSoft, 0.74)
                            }
                            Row {
                                id: regionRow
                                x: 11
                                width: parent.width - 22
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 10
                                Rectangle {
                                    id: regionBadge
                                    width: 30
                                    height: 30
                                    radius: 15
                                    anchors.verticalCenter: parent.verticalCenter
                                    color: Theme.faded(Theme.blushSoft, 0.32)
                                    SymbolText {
                                        anchors.centerIn: parent
                                        symbol: "creditcard.fill"
                                        font.pixelSize: 15
                                        color: Theme.blush
                                    }
                                }
                                Column {
                                    width: parent.width - regionBadge.width - parent.spacing
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 2
                                    Text {
                                        textFormat: Text.PlainText
                                        objectName: "profileCountryName"
                                        width: parent.width
                                        elide: Text.ElideRight
                                        text: dialog.appModel.storeCountryDisplayName
                                        font.family: Theme.fontFamily
                                        font.pixelSize: 13
                                        font.weight: Font.Bold
                                        color: Theme.ink
                                    }
                                    Text {
                                        textFormat: Text.PlainText
                                        width: parent.width
                                        elide: Text.ElideRight
                                        text: dialog.profile.countryDetail
                                        font.family: Theme.fontFamily
                                        font.pixelSize: 11
                                        font.weight: Font.DemiBold
                                        color: Theme.faded(Theme.inkSoft, 0.86)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        ProfileCard {
            width: parent.width
            padding: 16
            contentHeight: Math.max(updateColumn.implicitHeight, updateButton.height, 40)
            Item {
                width: parent.width
                height: parent.height
                Rectangle {
                    id: updateBadge
                    objectName: "profileUpdateSymbol"
                    width: 40
                    height: 40
                    radius: 20
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.faded(dialog.profile.canCheckForUpdates ? Theme.blushSoft : Theme.surfaceTop, 0.42)
                    SymbolText {
                        anchors.centerIn: parent
                        symbol: dialog.profile.updateSymbol
                        font.pixelSize: 21
                        color: dialog.profile.canCheckForUpdates ? Theme.blush : Theme.inkSoft
                    }
                    UpdateNotificationDot {
                        objectName: "profileUpdateDot"
                        visible: dialog.profile.hasAvailableUpdate
                        x: parent.width - width + 1
                        y: -1
                    }
                }
                Column {
                    id: updateColumn
                    x: updateBadge.width + 14
                    width: updateButton.x - x - 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Row {
                        spacing: 8
                        Text {
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            text: dialog.profile.updatesTitle
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: Theme.ink
                        }
                        ProfileBadge {
                            objectName: "profileUpdateBadge"
                            visible: dialog.profile.hasAvailableUpdate
                            anchors.verticalCenter: parent.verticalCenter
                            text: dialog.profile.updateAvailableBadge
                            tint: Theme.systemRed
                            fill: Theme.faded(Theme.systemRed, 0.08)
                            outline: Theme.faded(Theme.systemRed, 0.16)
                        }
                        ProfileBadge {
                            anchors.verticalCenter: parent.verticalCenter
                            text: dialog.updates.currentVersionText
                            tint: Theme.inkSoft
                            fill: Theme.faded(Theme.surfaceTop, 0.62)
                            outline: Theme.faded(Theme.lineSoft, 0.72)
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: dialog.updates.updateStatusTitle
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        font.weight: Font.Bold
                        color: dialog.profile.canCheckForUpdates ? Theme.ink : Theme.inkSoft
                    }
                    Text {
                        textFormat: Text.PlainText
                        objectName: "profileUpdateDetail"
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: dialog.updates.updateStatusDetail
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                        font.weight: Font.Medium
                        lineHeightMode: Text.FixedHeight
                        lineHeight: Math.ceil(font.pixelSize * 1.25) + 3
                        color: Theme.inkSoft
                    }
                }
                AccountInlineButton {
                    id: updateButton
                    objectName: "profileUpdateButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: dialog.profile.canCheckForUpdates
                    opacity: enabled ? 1 : 0.68
                    symbol: dialog.profile.updateButtonSymbol
                    title: dialog.profile.updateButtonTitle
                    onClicked: dialog.checkForUpdatesRequested()
                    UpdateNotificationDot {
                        visible: dialog.profile.hasAvailableUpdate
                        x: parent.width - width + 9 - 14
                        y: -8 + 14
                    }
                }
            }
        }

        CompactButton {
            objectName: "profileSignOutButton"
            width: parent.width
            fill: Theme.faded(Theme.surfaceTop, 0.72)
            symbol: "rectangle.portrait.and.arrow.right"
            title: dialog.profile.signOutTitle
            onClicked: dialog.signOutRequested()
        }
    }

    component CardTitle: Text {
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: Theme.ink
    }
    component ColumnCaption: Text {
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: 11
        font.weight: Font.Bold
        color: Theme.inkSoft
    }
}
