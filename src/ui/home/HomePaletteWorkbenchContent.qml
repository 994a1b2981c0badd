import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The colour workbench: its header, then the gradient card while the gradient is in force, else the
// solid-colour tools.
Column {
    id: content
    required property QtObject appModel
    readonly property QtObject workbench: appModel.homeWorkbench

    spacing: 10

    HomeWorkbenchHeader {
        width: content.width
        appModel: content.appModel
    }

    Loader {
        objectName: "workbenchBody"
        width: content.width
        sourceComponent: content.appModel.isHomeGradientActive ? gradientCard : solidTools
    }

    Component {
        id: solidTools
        Column {
            spacing: 12
            SolidColorWorkbench {
                objectName: "solidColorWorkbench"
                width: parent.width
                appModel: content.appModel
            }
        }
    }

    Component {
        id: gradientCard
        Item {
            id: card
            objectName: "gradientWorkbenchCard"
            implicitHeight: gradientContent.implicitHeight + 20
            readonly property color accent: content.workbench.accentColor
            PaintedShape {
                anchors.fill: parent
                cornerRadius: 24
                strokeWidth: 1
                strokeColor: Theme.faded(card.accent, 0.24)
                fillColors: [Theme.faded(card.accent, 0.10), Theme.faded(Theme.surfaceTop, 0.94),
                             Theme.faded(Theme.surfaceBottom, 0.82)]
            }
            // Named by file, not declared here: a start in the solid tools then reads none of the
            // gradient workbench's files, and the card is made whole when it is asked for.
            Loader {
                id: gradientContent
                x: 10
                y: 10
                width: card.width - 20
                Component.onCompleted: setSource(Qt.resolvedUrl("gradient/GradientWorkbench.qml"),
                                                 { objectName: "gradientWorkbench", appModel: content.appModel })
            }
        }
    }
}
