import QtQuick
import QtQuick.Window
import Quenterbloom
import Quenterbloom.Native

// The home workbench controls laid out roughly as the home page places them, for the interface tests
// and their window grabs: stage foot (recent colours, mode switch), overview (actions, "Next"),
// workbench (header card, solid workbench) and side column (recent folders under a scroll hint).
Window {
    id: gallery
    required property QtObject appModel
    // Set by the tests: clicks that reach the panel underneath the scroll hint.
    property int clicksUnderHint: 0

    title: "Home workbench"
    color: Theme.paperBottom

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.paperTop }
            GradientStop { position: 1; color: Theme.paperBottom }
        }
    }

    component Panel: Item {
        id: panel
        default property alias content: body.data
        property real padding: 20
        height: body.childrenRect.height + 2 * padding
        SurfaceBackground {
            anchors.fill: parent
            cornerRadius: 26
            prominence: "panel"
        }
        Column {
            id: body
            x: panel.padding
            y: panel.padding
            width: panel.width - 2 * panel.padding
            spacing: 16
        }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: layout.height + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Grid {
            id: layout
            readonly property bool wide: gallery.width >= 1200
            x: 24
            y: 24
            columns: wide ? 2 : 1
            columnSpacing: 20
            rowSpacing: 20
            readonly property real columnWidth: wide ? (gallery.width - 48 - columnSpacing) / 2 : gallery.width - 48

            Column {
                width: layout.columnWidth
                spacing: 20
                Panel {
                    width: parent.width
                    StageQuickPaletteStrip {
                        objectName: "stageStrip"
                        width: parent.width
                        appModel: gallery.appModel
                    }
                    WorkbenchModeSwitch {
                        objectName: "modeSwitch"
                        width: parent.width
                        appModel: gallery.appModel
                    }
                }
                Panel {
                    width: parent.width
                    HomeActionButtons {
                        objectName: "homeActions"
                        width: parent.width
                        appModel: gallery.appModel
                    }
                    HomeNextSection {
                        objectName: "nextSection"
                        width: parent.width
                        appModel: gallery.appModel
                    }
                }
                Item {
                    width: parent.width
                    height: 220
                    SurfaceBackground {
                        anchors.fill: parent
                        cornerRadius: 30
                        prominence: "panel"
                    }
                    Flickable {
                        id: sidePanel
                        anchors.fill: parent
                        anchors.margins: 16
                        contentHeight: recent.height + 160
                        clip: true
                        MouseArea {
                            width: sidePanel.width
                            height: Math.max(sidePanel.contentHeight, sidePanel.height)
                            onClicked: gallery.clicksUnderHint += 1
                        }
                        RecentFoldersPanel {
                            id: recent
                            objectName: "recentFolders"
                            width: sidePanel.width
                            appModel: gallery.appModel
                        }
                    }
                    ScrollHintOverlay {
                        objectName: "scrollHint"
                        anchors.fill: parent
                        cornerRadius: 30
                    }
                }
            }
            Panel {
                width: layout.columnWidth
                Item {
                    width: parent.width
                    height: headerCard.height
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: gallery.appModel.usesChinese ? "调色工作台" : "Color Workbench"
                        font: Theme.typography.sectionTitle
                        color: Theme.ink
                    }
                    SelectedColorCard {
                        id: headerCard
                        objectName: "selectedColorCard"
                        anchors.right: parent.right
                        appModel: gallery.appModel
                    }
                }
                SolidColorWorkbench {
                    objectName: "solidWorkbench"
                    visible: !gallery.appModel.isHomeGradientActive
                    width: parent.width
                    height: visible ? implicitHeight : 0
                    appModel: gallery.appModel
                }
            }
        }
    }
}
