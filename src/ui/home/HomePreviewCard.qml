import QtQuick
import Quenterbloom

// The upper card: the stage beside the overview and progress column when wide, or the stage above
// them when compact.
Item {
    id: card
    required property QtObject appModel
    required property QtObject shell
    required property QtObject presenter
    required property bool isCompact
    required property real sidePanelWidth

    implicitHeight: body.item ? body.item.implicitHeight + 20 : 0

    SurfaceBackground {
        anchors.fill: parent
        cornerRadius: 32
        prominence: "hero"
    }

    Loader {
        id: body
        x: 10
        y: 10
        width: card.width - 20
        height: card.height - 20
        sourceComponent: card.isCompact ? compact : wide
    }

    Component {
        id: compact
        Column {
            spacing: 10
            HomeStagePanel {
                objectName: "homeStage"
                width: parent.width
                height: implicitHeight
                appModel: card.appModel
                shell: card.shell
                presenter: card.presenter
            }
            Column {
                width: parent.width
                spacing: 12
                HomeOverviewPanel {
                    objectName: "overviewPanel"
                    width: parent.width
                    appModel: card.appModel
                    presenter: card.presenter
                    compactInSidePanel: false
                }
                HomeNextSection {
                    objectName: "progressCard"
                    width: parent.width
                    appModel: card.appModel
                }
            }
        }
    }

    Component {
        id: wide
        Item {
            implicitHeight: Math.max(stage.implicitHeight, side.height)
            HomeStagePanel {
                id: stage
                objectName: "homeStage"
                width: parent.width - 12 - 1 - 12 - card.sidePanelWidth
                height: parent.height
                appModel: card.appModel
                shell: card.shell
                presenter: card.presenter
            }
            Rectangle {
                x: stage.width + 12
                width: 1
                height: parent.height
                color: Theme.faded(Theme.line, 0.36)
            }
            Column {
                id: side
                x: parent.width - card.sidePanelWidth
                width: card.sidePanelWidth
                spacing: 8
                HomeOverviewPanel {
                    objectName: "overviewPanel"
                    width: parent.width
                    appModel: card.appModel
                    presenter: card.presenter
                    compactInSidePanel: true
                }
                HomeNextSection {
                    objectName: "progressCard"
                    width: parent.width
                    appModel: card.appModel
                }
            }
        }
    }
}
