import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The lower card: the colour workbench and the side column's support content, in two scrolling
// panels side by side when wide, or one below the other in a single panel when compact.
Item {
    id: card
    required property QtObject appModel
    required property bool isCompact
    required property real sidePanelWidth
    // Whether parts out of sight are made too; start-up leaves them until the first frame is shown.
    property bool buildsOutOfSight: true

    Loader {
        anchors.fill: parent
        sourceComponent: card.isCompact ? compact : wide
    }

    Component {
        id: compact
        HomeScrollPanel {
            objectName: "workbenchPanel"
            scrollBarName: card.appModel.homeWorkbench.title
            HomePaletteWorkbenchContent {
                width: parent.width
                appModel: card.appModel
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.faded(Theme.line, 0.38)
            }
            HomeSupportContent {
                objectName: "supportContent"
                width: parent.width
                appModel: card.appModel
                buildsOutOfSight: card.buildsOutOfSight
            }
        }
    }

    Component {
        id: wide
        Item {
            HomeScrollPanel {
                objectName: "workbenchPanel"
                scrollBarName: card.appModel.homeWorkbench.title
                width: parent.width - 16 - card.sidePanelWidth
                height: parent.height
                HomePaletteWorkbenchContent {
                    width: parent.width
                    appModel: card.appModel
                }
            }
            HomeScrollPanel {
                objectName: "supportPanel"
                scrollBarName: RecommendationLook.sectionTitle(card.appModel.usesChinese, "palettes")
                x: parent.width - width
                width: card.sidePanelWidth
                height: parent.height
                HomeSupportContent {
                    objectName: "supportContent"
                    width: parent.width
                    appModel: card.appModel
                    buildsOutOfSight: card.buildsOutOfSight
                }
            }
        }
    }
}
