import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The home workbench in gradient mode: a header with a small preview and the gradient's badge, a
// fixed hint, the toolbar (direction, style, save), then the templates and the editor of the
// current style with a closing hint. It shows the session's effective gradient throughout.
Item {
    id: workbench
    required property QtObject appModel
    readonly property QtObject session: HomeGradientSessions.of(appModel)
    readonly property color accent: appModel.homeAccentColor
    readonly property var texts: session.texts

    implicitHeight: content.implicitHeight + 20

    Rectangle {
        anchors.fill: parent
        radius: 24
        border.width: 1
        border.color: Theme.faded(workbench.accent, 0.24)
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faded(workbench.accent, 0.1) }
            GradientStop { position: 0.5; color: Theme.faded(Theme.surfaceTop, 0.94) }
            GradientStop { position: 1; color: Theme.faded(Theme.surfaceBottom, 0.82) }
        }
    }

    Column {
        id: content
        x: 10
        y: 10
        width: workbench.width - 20
        spacing: 8

        Row {
            x: 2
            spacing: 10
            Rectangle {
                objectName: "gradientPip"
                width: 42
                height: 20
                radius: 10
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.faded(Theme.surfaceTop, 0.92)
                GradientPreviewFill {
                    anchors.fill: parent
                    anchors.margins: 1
                    cornerRadius: 9
                    kind: "compact"
                    configuration: workbench.session.configuration
                }
            }
            Text {
                textFormat: Text.PlainText
                objectName: "gradientBadge"
                anchors.verticalCenter: parent.verticalCenter
                text: workbench.session.badgeText
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Theme.ink
                elide: Text.ElideRight
                width: Math.min(implicitWidth, content.width - 60)
            }
        }

        GradientHintStrip {
            objectName: "fixedHint"
            width: parent.width
            symbol: "hand.point.up.left.fill"
            accent: workbench.accent
            text: workbench.texts.fixedHint
        }

        Flickable {
            objectName: "gradientToolbar"
            width: parent.width
            height: toolbar.implicitHeight + 2
            contentWidth: toolbar.implicitWidth
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentWidth > width
            clip: true
            Row {
                id: toolbar
                y: 1
                spacing: 10
                GradientToolGroup {
                    objectName: "directionGroup"
                    visible: !workbench.session.isDiffuse
                    title: workbench.texts.direction
                    minimumWidth: workbench.session.toolGroupMinimumWidth("direction")
                    GradientModeChip {
                        objectName: "directionVertical"
                        title: workbench.texts.vertical
                        isSelected: workbench.session.direction === "topToBottom"
                        onClicked: workbench.session.setDirection("topToBottom")
                    }
                    GradientModeChip {
                        objectName: "directionHorizontal"
                        title: workbench.texts.horizontal
                        isSelected: workbench.session.direction === "leftToRight"
                        onClicked: workbench.session.setDirection("leftToRight")
                    }
                }
                GradientToolGroup {
                    objectName: "styleGroup"
                    title: workbench.texts.style
                    minimumWidth: workbench.session.toolGroupMinimumWidth("style")
                    GradientModeChip {
                        objectName: "styleLinear"
                        title: workbench.texts.linear
                        isSelected: !workbench.session.isDiffuse
                        onClicked: workbench.session.setStyle("linear")
                    }
                    GradientModeChip {
                        objectName: "styleDiffuse"
                        title: workbench.texts.diffuse
                        isSelected: workbench.session.isDiffuse
                        onClicked: workbench.session.setStyle("diffuse")
                    }
                }
                GradientToolGroup {
                    objectName: "saveGroup"
                    title: workbench.texts.actions
                    minimumWidth: 178
                    width: 178
                    GradientToolbarButton {
                        objectName: "saveGradientButton"
                        readonly property bool saved: workbench.session.isSaved
                        title: saved ? workbench.texts.saved : workbench.texts.save
                        accessibleName: saved ? workbench.texts.unsaveName : workbench.texts.saveName
                        symbol: saved ? "heart.fill" : "heart"
                        width: Math.max(implicitWidth, 74 + 2 * horizontalPadding)
                        fill: saved ? Theme.ink : Theme.faded(Theme.blushSoft, 0.66)
                        stroke: saved ? Theme.faded(Theme.ink, 0.72) : Theme.faded(Theme.blush, 0.26)
                        foreground: saved ? Theme.surfaceTop : Theme.ink
                        onClicked: workbench.session.toggleSaved()
                    }
                }
            }
        }

        Column {
            width: parent.width
            spacing: 10
            RecommendedGradientSection {
                objectName: "templateSection"
                width: parent.width
                appModel: workbench.appModel
                accent: workbench.accent
                diffuse: workbench.session.isDiffuse
            }
            Loader {
                id: editorLoader
                width: parent.width
                sourceComponent: workbench.session.isDiffuse ? diffuseEditor : linearEditor
            }
            Text {
                textFormat: Text.PlainText
                objectName: "editorFooter"
                width: parent.width
                text: workbench.session.isDiffuse ? workbench.texts.diffuseFooter : workbench.texts.linearFooter
                wrapMode: Text.Wrap
                font: Theme.typography.detail
                lineHeightMode: Text.FixedHeight
                lineHeight: Math.ceil(font.pixelSize * 1.25) + 3
                color: Theme.inkSoft
            }
        }
    }

    Component {
        id: linearEditor
        LinearGradientEditor {
            objectName: "linearEditor"
            session: workbench.session
            accent: workbench.accent
            onUseFeaturedPalette: workbench.session.useFeaturedPalette()
        }
    }
    Component {
        id: diffuseEditor
        DiffuseGradientEditor {
            objectName: "diffuseEditor"
            session: workbench.session
            accent: workbench.accent
            onUseFeaturedPalette: workbench.session.useFeaturedPalette()
        }
    }
}
