import QtQuick
import QtQuick.Shapes
import Quenterbloom
import Quenterbloom.Native

// The apply panel's preview of the selected icon as a folder icon. A click starts a folder choice;
// folders dropped here are applied at once in the model's mode.
Item {
    id: area
    required property QtObject presenter
    required property QtObject appModel

    implicitHeight: Math.max(282, stack.implicitHeight + 28)

    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 20
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faded(Theme.surfaceTop, 0.92) }
            GradientStop { position: 1; color: Theme.faded(Theme.insetBottom, 0.84) }
        }
    }
    Shape {
        anchors.fill: parent
        ShapePath {
            readonly property real r: 20
            readonly property real e: 0.5 // the stroke lies inside the edge
            fillColor: "transparent"
            strokeColor: Theme.faded(Theme.line, 0.72)
            strokeWidth: 1
            strokeStyle: ShapePath.DashLine
            dashPattern: [7, 7]
            startX: r; startY: e
            PathLine { x: area.width - 20; y: 0.5 }
            PathArc { x: area.width - 0.5; y: 20; radiusX: 19.5; radiusY: 19.5 }
            PathLine { x: area.width - 0.5; y: area.height - 20 }
            PathArc { x: area.width - 20; y: area.height - 0.5; radiusX: 19.5; radiusY: 19.5 }
            PathLine { x: 20; y: area.height - 0.5 }
            PathArc { x: 0.5; y: area.height - 20; radiusX: 19.5; radiusY: 19.5 }
            PathLine { x: 0.5; y: 20 }
            PathArc { x: 20; y: 0.5; radiusX: 19.5; radiusY: 19.5 }
        }
    }

    PressArea {
        objectName: "templateDropAreaClick"
        anchors.fill: parent
        accessibleName: area.presenter.dropExplanation
        focusRadius: 20
        focusGap: -Theme.focusRingWidth
        onClicked: area.presenter.startFolderChoice()
    }
    DropArea {
        anchors.fill: parent
        onEntered: drag => {
            drag.accepted = drag.hasUrls
            area.appModel.isDropTargeted = drag.hasUrls
        }
        onExited: area.appModel.isDropTargeted = false
        onDropped: drop => {
            area.appModel.isDropTargeted = false
            drop.accepted = area.appModel.handleDrop(drop.urls)
        }
    }

    Column {
        id: stack
        anchors.centerIn: parent
        width: parent.width - 36
        spacing: 12

        RenderedImage {
            objectName: "templatePreview"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 136
            height: 136
            image: area.presenter.previewImage
        }
        Text {
            textFormat: Text.PlainText
            objectName: "templateSelectedIconTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: area.presenter.selectedIconTitle
            font: Theme.typography.sectionTitle
            color: Theme.ink
        }
        TemplateSecondaryButton {
            objectName: "templateIconFavorite"
            visible: area.presenter.hasSelectedIcon
            anchors.horizontalCenter: parent.horizontalCenter
            title: area.presenter.iconFavoriteTitle
            symbol: area.presenter.iconFavoriteSymbol
            onClicked: area.presenter.toggleIconFavorite()
        }
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(214, parent.width)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: area.presenter.dropExplanation
            font: Theme.typography.detail
            lineHeightMode: Text.FixedHeight
            lineHeight: Math.ceil(font.pixelSize * 1.25) + 4
            color: Theme.inkSoft
        }
    }
}
