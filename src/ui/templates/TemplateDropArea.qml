import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The apply panel's preview of the selected icon as a folder icon. A click starts a folder choice;
// folders dropped here are applied at once in the model's mode. While a drag with files hovers, the
// area lights up in the apply button's colour, as the home stage does.
Item {
    id: area
    required property QtObject presenter
    required property QtObject appModel
    readonly property bool targeted: appModel.isDropTargeted

    implicitHeight: Math.max(282, stack.implicitHeight + 28)

    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 20
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faded(Theme.surfaceTop, 0.92) }
            GradientStop { position: 1; color: Theme.faded(Theme.insetBottom, 0.84) }
        }
    }
    OutlinedShape {
        objectName: "templateDropGlow"
        visible: area.targeted
        anchors.fill: parent
        cornerRadius: 20
        fill: Theme.faded(Theme.blush, 0.1)
        outline: "transparent"
    }
    PaintedShape {
        objectName: "templateDropOutline"
        anchors.fill: parent
        cornerRadius: 20
        strokeWidth: area.targeted ? 1.7 : 1
        strokeColor: area.targeted ? Theme.faded(Theme.blush, 0.62) : Theme.faded(Theme.line, 0.72)
        dashLength: 7
        gapLength: 7
    }

    PressArea {
        objectName: "templateDropAreaClick"
        anchors.fill: parent
        accessibleName: area.presenter.dropExplanation
        focusRadius: 20
        focusGap: -Theme.focusRingWidth
        onClicked: area.presenter.startFolderChoice()
    }
    FolderDropArea {
        anchors.fill: parent
        appModel: area.appModel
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
            Accessible.role: Accessible.Heading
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
