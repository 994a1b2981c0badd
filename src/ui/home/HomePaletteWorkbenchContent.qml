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
            GradientWorkbench {
                id: gradientContent
                objectName: "gradientWorkbench"
                x: 10
                y: 10
                width: card.width - 20
                appModel: content.appModel
            }
        }
    }
}
