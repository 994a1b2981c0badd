import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The "Shape" block of the Style Studio: the four shapes that carry text labels, each previewed with
// the current draft, two to a row.
Item {
    id: section
    required property QtObject appModel

    objectName: "studioShapeSection"
    implicitWidth: surface.implicitWidth
    implicitHeight: surface.implicitHeight

    StudioShapePresenter {
        id: presenter
        appModel: section.appModel
    }

    StudioSectionSurface {
        id: surface
        width: section.width
        padding: 16

        StudioSectionHeading {
            width: parent.width
            title: presenter.title
            overline: presenter.overline
            copy: presenter.copy
        }

        Grid {
            id: grid
            KeyGroup.isGroup: true
            width: parent.width
            columns: 2
            columnSpacing: 10
            rowSpacing: 10
            Repeater {
                model: presenter.shapes
                delegate: ShapeOptionCard {
                    required property var modelData
                    objectName: "studioShapeCard." + modelData.shape
                    width: (grid.width - grid.columnSpacing) / 2
                    title: modelData.title
                    isSelected: presenter.selectedShape === modelData.shape
                    KeyGroup.isCurrent: isSelected
                    accent: presenter.accent
                    icon: (presenter.previewRevision, presenter.preview(modelData.shape))
                    onClicked: presenter.choose(modelData.shape)
                }
            }
        }
    }
}
